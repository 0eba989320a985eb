/*
 * Draws the rows of a multi-column list and ties its panorama to the scroll bars. Draw looks up
 * the list's parts once into fDrawing, fills the background, moves the origin by the scroll offset
 * and then works column by column and row by row down to each cell's text. The column, cell
 * content and separator steps return at once when fDrawing is empty, while CalculateCellRect then
 * looks up the parts itself and so also works between draws.
 */
#include "preflightui/legacy/workflow/CS4SPMultiColumnListView.h"

#include <algorithm>

#include "host/core/DebugAssert.h"
#include "host/core/LocaleSetting.h"
#include "host/ui/DrawStringUtils.h"
#include "host/ui/IGraphicsContext.h"
#include "host/ui/IGraphicsPort.h"
#include "host/ui/IPanelControlData.h"
#include "host/ui/IWidgetParent.h"
#include "host/ui/tree/IPanorama.h"
#include "host/ui/tree/IScrollBarPanoramaSync.h"
#include "plugin/ImplementationRegistry.h"
#include "plugin/PrelumenImplIDs.h"
#include "preflightui/legacy/workflow/IS4SPMultiColumnAttr.h"
#include "preflightui/legacy/workflow/IS4SPMultiColumnListAttr.h"
#include "preflightui/legacy/workflow/ITable.h"

// The class declares no ReadWrite of its own, so the persist function runs the inherited one.
CREATE_PERSIST_ZMINTERFACE(CS4SPMultiColumnListView, kCS4SPMultiColumnListViewImpl)

namespace {
// In a right-to-left interface the separators reach past the list's width
// by one horizontal step.
constexpr ZmReal kRightToLeftSeparatorOverhang = 15.0;

// Changes the port's current colour, so callers put it between gsave and grestore.
void SetColor(IGraphicsPort* port, const RGBColor& color) { port->setrgbcolor(color.Red(), color.Green(), color.Blue()); }
}  // namespace

CS4SPMultiColumnListView::CS4SPMultiColumnListView(IZmUnknown* boss) : LMControlView(boss) {}
CS4SPMultiColumnListView::~CS4SPMultiColumnListView() = default;

// Asks the widgets above this one for each part. A part not found stays null, so callers test
// before use, and the width falls back to this view's own when the list has no control view.
// Without a widget parent the width stays 0 and the direction left to right.
CS4SPMultiColumnListView::ListParts CS4SPMultiColumnListView::FindListParts() const {
  ListParts parts;
  InterfacePtr<IWidgetParent> parent(this, IID_IWIDGETPARENT);
  if (!parent) return parts;
  parts.fColumns.reset(parent->QueryParentFor<IS4SPMultiColumnAttr>());
  parts.fList.reset(parent->QueryParentFor<IS4SPMultiColumnListAttr>());
  parts.fTable.reset(parent->QueryParentFor<ITable>());
  InterfacePtr<IControlView> list(parts.fList, IID_ICONTROLVIEW);
  parts.fListWidth = list ? list->GetFrame().Width() : GetFrame().Width();
  parts.fRightToLeft = LocaleSetting::IsRightToLeft();
  return parts;
}

void CS4SPMultiColumnListView::DoPostCreate() {
  // Done here and not in the constructor, because the list and its scroll bars are found through
  // the widget tree.
  SetupScrollBarConnections();
  LMControlView::DoPostCreate();
}

void CS4SPMultiColumnListView::Draw(IGraphicsContext* context) {
  IGraphicsPort* port = context->GetPort();
  if (!IsVisible() || !port) return;
  fDrawing = FindListParts();
  fColors = CellColors{InterfaceColor(kInterfaceText), InterfaceColor(kInterfaceDisabledText),
                       InterfaceColor(kInterfaceSelectionBackground), InterfaceColor(kInterfaceSelectionText)};
  // Filled before the origin moves, so it covers the view's bounds at any scroll position, and
  // also when a part is missing and no rows follow.
  DrawBackground(context, port);
  if (fDrawing->IsComplete()) {
    // The rows are drawn in the content's coordinates, moved by the scroll
    // position.
    InterfacePtr<IPanorama> panorama(this, IID_IPANORAMA);
    // The offset is added as it stands: with rows 14 high, an offset of (0, -28) brings the top of
    // row 2 to y 0.
    const ZmPoint offset = panorama ? panorama->GetScrollOffset_neg() : ZmPoint();
    port->gsave();
    port->translate(offset.X(), offset.Y());
    DrawColumns(context, port);
    // Drawn after the cells, so that a selected cell's fill does not cover the lines.
    DrawRowSeparators(context, port);
    port->grestore();
  }
  // Emptied so that a later CalculateCellRect does not work from this draw's list width and
  // direction.
  fDrawing.reset();
}

void CS4SPMultiColumnListView::DrawBackground(IGraphicsContext* context, IGraphicsPort* port) {
  port->gsave();
  SetColor(port, InterfaceColor(kInterfacePaletteBackground));
  port->rectfill(context->GetViewBounds());
  port->grestore();
}

void CS4SPMultiColumnListView::DrawColumns(IGraphicsContext* context, IGraphicsPort* port) {
  if (!fDrawing || !fDrawing->IsComplete()) return;
  const int32 count = static_cast<int32>(fDrawing->fColumns->GetColumns().size());
  for (int32 column = 0; column < count; ++column) DrawColumn(context, port, column);
}

void CS4SPMultiColumnListView::DrawColumn(IGraphicsContext* context, IGraphicsPort* port, int32 column) {
  if (!fDrawing || !fDrawing->IsComplete()) return;
  // Looked up once for the whole column. The index is not checked here and must be that of an
  // existing column.
  const InterfaceFontInfo font = InterfaceFonts::GetFont(fDrawing->fColumns->GetColumns()[column].fCellFont);
  const int32 rows = fDrawing->fTable->GetRowCount();
  // Visits each row of the table, including those scrolled out of sight, so the time taken grows
  // with the table and not with the view.
  for (int32 row = 0; row < rows; ++row) DrawCell(context, port, column, row, font);
}

void CS4SPMultiColumnListView::DrawCell(IGraphicsContext* context, IGraphicsPort* port, int32 column, int32 row,
                                        const InterfaceFontInfo& cellFont) {
  port->gsave();
  const ZmRect cell = CalculateCellRect(column, row);
  // Keeps text from running into the next cell; the grestore below lifts the clip again.
  port->rectclip(cell);
  DrawCellContent(context, port, column, row, cellFont, cell);
  port->grestore();
}

ZmRect CS4SPMultiColumnListView::CalculateCellRect(int32 column, int32 row) const {
  if (fDrawing) return CellRect(*fDrawing, column, row);
  return CellRect(FindListParts(), column, row);
}

ZmRect CS4SPMultiColumnListView::CellRect(const ListParts& parts, int32 column, int32 row) {
  // The table is not needed for geometry, so only the columns and the list are tested; without
  // them the rectangle is a default one.
  if (!parts.fColumns || !parts.fList) return ZmRect();
  const std::vector<ColumnInfo>& columns = parts.fColumns->GetColumns();
  const ZmReal height = parts.fList->GetRowHeight();
  ZmReal left = 0.0;
  // Widths below 0 count as 0: with widths 100, -20 and 60, column 2 starts at 100.
  for (int32 c = 0; c < column && c < static_cast<int32>(columns.size()); ++c) left += std::max(0, columns[c].fWidth);
  const ZmReal width = column >= 0 && column < static_cast<int32>(columns.size()) ? std::max(0, columns[column].fWidth) : 0;
  ZmReal right = left + width;
  // The last column takes the rest of the list's width; when the columns are
  // wider than the list it keeps its own width.
  if (column == static_cast<int32>(columns.size()) - 1) right = std::max(right, parts.fListWidth);
  return ZmRect(left, row * height, right, (row + 1) * height);
}

void CS4SPMultiColumnListView::DrawCellContent(IGraphicsContext*, IGraphicsPort* port, int32 column, int32 row,
                                               const InterfaceFontInfo& cellFont, const ZmRect& cellRect) {
  if (!fDrawing || !fDrawing->IsComplete()) return;
  const TableCell& cell = fDrawing->fTable->GetCell(column, row);
  RGBColor color = cell.fEnabled ? fColors.fText : fColors.fDisabledText;
  if (cell.fSelected) {
    port->gsave();
    SetColor(port, fColors.fSelection);
    port->rectfill(cellRect);
    port->grestore();
    // Selection wins over the disabled state: a disabled cell that is selected takes this colour
    // too.
    color = fColors.fSelectedText;
  }
  WideString translated;
  // Points at the table's own string unless a translation is needed, which saves a copy. The
  // translated string is declared outside the branch so that it lives until the text is drawn.
  const WideString* text = &cell.fText;
  if (cell.fText.IsKey() && !cell.fText.empty()) {
    translated = ZmString::Translated(cell.fText);
    text = &translated;
  }
  const int32 inset = fDrawing->fColumns->GetTextInset();
  const int32 halfFontSize = cellFont.GetFontSize() / 2;  // whole points
  // Places the text about the middle of the row: for row 0 with height 14 and font size 11, this
  // is 0 + 7 + 5 = 12.
  const ZmReal baseline = cellRect.Top() + cellRect.Height() * 0.5 + halfFontSize;
  if (fDrawing->fRightToLeft) {
    // Right-aligned at the inset: the room from the text's start to the
    // cell's right edge is its own width and the inset, so it always fits
    // and is never shortened.
    DrawStringUtils::DrawStringEndingAt(port, *text, cellRect.Right() - inset, baseline, cellFont, color);
  } else {
    const ZmReal x = cellRect.Left() + inset;
    // The room runs to the cell's right edge with no inset there: a cell from 100 to 160 with an
    // inset of 5 leaves 55, and longer text is shortened at its end.
    DrawStringUtils::DrawShortenedString(port, *text, x, baseline, cellRect.Right() - x, cellFont, color,
                                         kEllipsizeEnd);
  }
}

void CS4SPMultiColumnListView::DrawRowSeparators(IGraphicsContext*, IGraphicsPort* port) {
  if (!fDrawing || !fDrawing->IsComplete()) return;
  RGBColor color;
  // The button face colour stands in when the theme gives no separator colour.
  if (!InterfaceColors::GetThemeColor(kThemeListRowSeparator, color)) color = InterfaceColor(kInterfaceButtonFace);
  const ZmReal height = fDrawing->fList->GetRowHeight();
  const ZmReal end = fDrawing->fListWidth + (fDrawing->fRightToLeft ? kRightToLeftSeparatorOverhang : 0.0);
  const int32 rows = fDrawing->fTable->GetRowCount();
  port->gsave();
  SetColor(port, color);
  port->setlinewidth(0.0);
  for (int32 row = 0; row < rows; ++row) {
    // The lower edge of the row, so with height 14 the first line is at 14 and none is drawn at
    // the top of the list.
    const ZmReal y = (row + 1) * height;
    port->newpath();
    port->moveto(0.0, y);
    port->lineto(end, y);
    port->stroke();
  }
  port->grestore();
}

// Needs the panorama, the list attributes, the enclosing panel and the sync object, in that order;
// the first one missing raises an assertion and leaves the scroll bars unconnected.
void CS4SPMultiColumnListView::SetupScrollBarConnections() {
  InterfacePtr<IPanorama> panorama(this, IID_IPANORAMA);
  if (!panorama) {
    ZmAssertFail("IPanorama is Null at CS4SPMultiColumnListView::SetupScrollBarConnections");
    return;
  }
  InterfacePtr<IWidgetParent> parent(this, IID_IWIDGETPARENT);
  InterfacePtr<IS4SPMultiColumnListAttr> list(parent ? parent->QueryParentFor<IS4SPMultiColumnListAttr>() : nullptr);
  if (!list) {
    ZmAssertFail("IS4SPMultiColumnListAttr is Null at CS4SPMultiColumnListView::SetupScrollBarConnections");
    return;
  }
  // The scroll bars sit in the panel that encloses the list widget.
  InterfacePtr<IWidgetParent> listParent(list, IID_IWIDGETPARENT);
  InterfacePtr<IPanelControlData> panel(listParent ? listParent->QueryParentFor<IPanelControlData>() : nullptr);
  if (!panel) {
    ZmAssertFail("IPanelControlData is Null at CS4SPMultiColumnListView::SetupScrollBarConnections");
    return;
  }
  // Null when the list has no such bar, and the ID is then not looked up.
  IControlView* horizontal = list->GetHasHorizontalScrollBar()
                                 ? panel->FindWidget(list->GetHorizontalScrollBarID(), IPanelControlData::kSearchAllLevels)
                                 : nullptr;
  IControlView* vertical = list->GetHasVerticalScrollBar()
                               ? panel->FindWidget(list->GetVerticalScrollBarID(), IPanelControlData::kSearchAllLevels)
                               : nullptr;
  InterfacePtr<IScrollBarPanoramaSync> sync(this, IID_ISCROLLBARPANORAMASYNC);
  if (!sync) {
    ZmAssertFail("IScrollBarPanoramaSync is Null at CS4SPMultiColumnListView::SetupScrollBarConnections");
    return;
  }
  // An absent bar is passed as null. The panorama is the one Draw takes its offset from, which is
  // how scrolling reaches the drawn rows.
  sync->ConnectScrollBars(horizontal, vertical, panorama.get(), 0);
}
