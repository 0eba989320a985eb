// The host's column header (kColumnHeaderWidgetBoss): its columns
// (IColumnHeader, fed from interfaceData: column count, the widths, divider
// width, left offset, resize mode, minimum width, all int32), its look, its
// cells' look, the dragging of dividers and the resize cursor over them.
#include <algorithm>
#include <numeric>

#include "host/core/CZmUnknown.h"
#include "host/core/ISubject.h"
#include "host/core/IZmStream.h"
#include "host/ui/CCursorProvider.h"
#include "host/ui/EventUtils.h"
#include "host/ui/IGraphicsContext.h"
#include "host/ui/IPanelControlData.h"
#include "host/ui/LMControlEventHandler.h"
#include "host/ui/LMPanelView.h"
#include "host/ui/WidgetUtils.h"
#include "host/ui/XGMOwnerDrawnStaticTextView.h"
#include "host/ui/tree/IColumnHeader.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/ui/WidgetDrawing.h"

using namespace layoria;

namespace {
// Cell i of the header lies over column i; cells without a column are hidden.
void LayoutCells(const IColumnHeader* header) {
  // Runs after a change of the columns and after a change of the header's size, since the cells
  // take their height from the header's frame.
  InterfacePtr<IPanelControlData> cells(header, IID_IPANELCONTROLDATA);
  InterfacePtr<IControlView> view(header, IID_ICONTROLVIEW);
  if (!cells || !view) return;
  const ZmReal height = view->GetFrame().Height();
  for (int32 i = 0; i < cells->Length(); ++i) {
    IControlView* cell = cells->GetWidget(i);
    if (!cell) continue;
    if (i >= header->GetNumColumns()) {
      cell->Hide();
      continue;
    }
    const ZmReal left = header->GetColumnLeft(i);
    cell->SetFrame(ZmRect(left, 0.0, left + header->GetNthColumnWidth(i), height), false);
    cell->Show();
  }
}

// Holds the columns and answers questions about their geometry. Its setters pass through Changed,
// apart from those for the resize mode and the minimum width, which do not move any column.
class ColumnHeaderData final : public CZmUnknown<IColumnHeader> {
public:
  explicit ColumnHeaderData(IZmUnknown* boss) : CZmUnknown<IColumnHeader>(boss) {}

  // One routine reads and writes, so the order of the calls is the format of the data and must not
  // change.
  void ReadWrite(IZmStream* s, ImplementationID) {
    int32 count = GetNumColumns();
    s->XferInt32(count);
    // The clamp keeps a wrong count from asking for a huge or negative size.
    if (s->IsReading()) fWidths.assign(static_cast<std::size_t>(std::clamp(count, 0, 1000)), 0);
    for (int32& width : fWidths) s->XferInt32(width);
    s->XferInt32(fDivider);
    s->XferInt32(fLeftOffset);
    // The enum travels as a plain int32. On reading, a value that is not a known mode becomes
    // kResizeNeighbour.
    int32 mode = fMode;
    s->XferInt32(mode);
    s->XferInt32(fMinWidth);
    if (s->IsReading()) {
      fMode = mode == kResizeNone || mode == kResizeFollowing ? static_cast<ResizeMode>(mode) : kResizeNeighbour;
      fDivider = std::max(0, fDivider);
      fMinWidth = std::max(0, fMinWidth);
      // Done last because the minimum follows the widths in the stream.
      for (int32& width : fWidths) width = std::max(fMinWidth, width);
    }
  }

  int32 GetNumColumns() const override { return static_cast<int32>(fWidths.size()); }
  std::vector<int32> GetColumnWidths() const override { return fWidths; }
  int32 GetNthColumnWidth(int32 column) const override {
    return column >= 0 && column < GetNumColumns() ? fWidths[column] : 0;
  }
  // Stores the widths as given; the minimum is applied in ResizeColumn, not here.
  void SetColumnWidths(const std::vector<int32>& widths, bool invalidate, bool notify) override {
    fWidths = widths;
    Changed(invalidate, notify);
  }
  int32 GetDividerWidth() const override { return fDivider; }
  void SetDividerWidth(int32 width, bool invalidate, bool notify) override {
    fDivider = std::max(0, width);
    Changed(invalidate, notify);
  }
  int32 GetLeftOffset() const override { return fLeftOffset; }
  void SetLeftOffset(int32 offset, bool invalidate, bool notify) override {
    fLeftOffset = offset;
    Changed(invalidate, notify);
  }
  ResizeMode GetResizeMode() const override { return fMode; }
  void SetResizeMode(ResizeMode mode) override { fMode = mode; }
  int32 GetMinColumnWidth() const override { return fMinWidth; }
  void SetMinColumnWidth(int32 width) override { fMinWidth = std::max(0, width); }
  int32 GetHilitedColumn() const override { return fHilited; }
  void SetHilitedColumn(int32 column, bool invalidate, bool notify) override {
    fHilited = column;
    Changed(invalidate, notify);
  }

  // With offset 0, widths 100 and 80 and a divider of 6, column 1 starts at 106. A column past the
  // end gives the place after the last divider, here 192.
  ZmReal GetColumnLeft(int32 column) const override {
    ZmReal x = fLeftOffset;
    for (int32 i = 0; i < column && i < GetNumColumns(); ++i) x += fWidths[i] + fDivider;
    return x;
  }
  // Returns the column before the divider at x, or -1. Where the zones of neighbouring dividers
  // overlap, the left one wins.
  int32 GetDividerAt(ZmReal x) const override {
    ZmReal at = fLeftOffset;
    for (int32 i = 0; i < GetNumColumns(); ++i) {
      at += fWidths[i];
      // A thin divider still gets a zone the mouse can hit.
      const ZmReal slack = fDivider < 6 ? (6 - fDivider) / 2.0 : 0.0;
      if (x >= at - slack && x < at + fDivider + slack) return i;
      at += fDivider;
    }
    return -1;
  }

  // Works out the new widths without storing them. In neighbour mode the pair keeps its sum: with
  // widths 100 and 80 and a minimum of 20, asking for 200 gives 160 and 20. In the other resizing
  // mode the later columns keep their widths and shift along, because their places are sums of the
  // widths before them.
  std::vector<int32> ResizeColumn(int32 column, int32 newWidth) const override {
    std::vector<int32> widths = fWidths;
    const int32 count = GetNumColumns();
    if (column < 0 || column >= count || fMode == kResizeNone) return widths;
    const int32 old = widths[column];
    int32 wanted = std::max(fMinWidth, newWidth);
    if (fMode == kResizeNeighbour) {
      if (column + 1 >= count) return widths;  // the last column has no neighbour to trade with
      const int32 pair = old + widths[column + 1];
      // The neighbour never falls below the minimum: the dragged column gives
      // up what it would take beyond that.
      wanted = std::min(wanted, std::max(fMinWidth, pair - fMinWidth));
      widths[column + 1] = pair - wanted;
    }
    widths[column] = wanted;
    return widths;
  }

private:
  // The cells are laid out before the subject is told, so observers already see them in their new
  // places, and this happens even when both flags are false.
  void Changed(bool invalidate, bool notify) {
    LayoutCells(this);
    InterfacePtr<IControlView> view(this, IID_ICONTROLVIEW);
    if (invalidate && view) view->Invalidate();
    if (!notify) return;
    InterfacePtr<ISubject> subject(this, IID_ISUBJECT);
    if (subject) subject->Change(kColumnHeaderChangedMessage, IID_ICOLUMNHEADER, static_cast<IColumnHeader*>(this));
  }

  std::vector<int32> fWidths;
  int32 fDivider = 6;
  int32 fLeftOffset = 0;
  ResizeMode fMode = kResizeNeighbour;
  int32 fMinWidth = 20;
  // -1 for none. The value is stored unchecked, and the drawing ignores one outside the columns.
  int32 fHilited = -1;
};

class LMColumnHeaderView final : public LMPanelView {
public:
  explicit LMColumnHeaderView(IZmUnknown* boss) : LMPanelView(boss) {}

  // Reading the columns does not lay out the cells, so it is done once here when the header has
  // been created.
  void DoPostCreate() override {
    LMPanelView::DoPostCreate();
    Relayout();
  }

protected:
  void FrameSizeChanged(ZmReal oldWidth, ZmReal oldHeight) override {
    LMPanelView::FrameSizeChanged(oldWidth, oldHeight);
    Relayout();
  }

  // Painted from back to front: the background, the hilited column over it, then the dividers and
  // the bottom line.
  void LM_Draw(IGraphicsContext* context) override {
    IGraphicsPort* port = context->GetPort();
    InterfacePtr<IColumnHeader> header(this, IID_ICOLUMNHEADER);
    if (!port || !header) return;
    const ZmRect r = GetLocalFrame();
    const RGBColor face = WidgetDrawing::Color(kInterfaceButtonFace);
    WidgetDrawing::FillRect(port, r, WidgetDrawing::Mix(face, WidgetDrawing::Color(kInterfaceWhite), 0.55));
    if (int32 hilited = header->GetHilitedColumn(); hilited >= 0 && hilited < header->GetNumColumns()) {
      const ZmReal left = header->GetColumnLeft(hilited);
      WidgetDrawing::FillRect(port, ZmRect(left, r.Top(), left + header->GetNthColumnWidth(hilited), r.Bottom()), face);
    }
    const RGBColor line = WidgetDrawing::Color(kInterfaceShadow);
    for (int32 i = 0; i < header->GetNumColumns(); ++i) {
      // The middle of the divider, moved to the centre of a pixel so that the line does not spread
      // over two. A column ending at 100 with a divider of 6 gives 103.5.
      const ZmReal x = std::floor(header->GetColumnLeft(i) + header->GetNthColumnWidth(i) + header->GetDividerWidth() / 2.0) + 0.5;
      WidgetDrawing::Line(port, x, r.Top() + 4.0, x, r.Bottom() - 4.0, line);
    }
    WidgetDrawing::Line(port, r.Left(), r.Bottom() - 0.5, r.Right(), r.Bottom() - 0.5, line);
  }

private:
  void Relayout() {
    InterfacePtr<IColumnHeader> header(this, IID_ICOLUMNHEADER);
    if (header) LayoutCells(header.get());
  }
};

// A header cell: its text, a little inside the column, shortened to fit.
class LMColumnHeaderCellView final : public XGMOwnerDrawnStaticTextView {
public:
  explicit LMColumnHeaderCellView(IZmUnknown* boss) : XGMOwnerDrawnStaticTextView(boss) {}
  void Draw(IGraphicsContext* context) override {
    if (!context->GetPort() || !IsVisible()) return;
    ZmRect r = GetLocalFrame();
    r.Inset(4.0, 0.0);
    WidgetDrawing::DrawText(context->GetPort(), GetDisplayText(), r, GetInterfaceFont(), GetTextColor(), GetJustification());
  }
};

// Dragging a divider resizes the column before it.
class ColumnHeaderEventHandler final : public LMControlEventHandler {
public:
  explicit ColumnHeaderEventHandler(IZmUnknown* boss) : LMControlEventHandler(boss) {}

  // Starts a drag if the press hits a divider that can move; otherwise it returns false and leaves
  // no state behind. GetCursor tests the same conditions, and the two should be changed together.
  bool LButtonDn(IEvent* e) override {
    InterfacePtr<IColumnHeader> header(this, IID_ICOLUMNHEADER);
    if (!IsViewActive() || !header || header->GetResizeMode() == IColumnHeader::kResizeNone) return false;
    const ZmPoint p = ViewPoint(e);
    const int32 column = header->GetDividerAt(p.X());
    if (column < 0) return false;
    // In neighbour mode the last column has nothing to trade with, so its divider cannot be
    // dragged.
    if (header->GetResizeMode() == IColumnHeader::kResizeNeighbour && column + 1 >= header->GetNumColumns()) return false;
    fColumn = column;
    fStartWidth = header->GetNthColumnWidth(column);
    fStartWidths = header->GetColumnWidths();
    fStartX = p.X();
    EventUtils::BeginMouseTracking(this);
    return true;
  }
  bool MouseDrag(IEvent* e) override {
    if (fColumn < 0) return false;
    Resize(e, false);
    return true;
  }
  bool LButtonUp(IEvent* e) override {
    if (fColumn < 0) return false;
    // The last step notifies the observers; the steps during the drag just redraw the header, so a
    // drag is reported once.
    Resize(e, true);
    fColumn = -1;
    EventUtils::EndMouseTracking(this);
    return true;
  }

private:
  void Resize(IEvent* e, bool done) {
    InterfacePtr<IColumnHeader> header(this, IID_ICOLUMNHEADER);
    if (!header) return;
    // Every step starts from the widths the drag began with, so that the
    // minimum clamps never accumulate.
    header->SetColumnWidths(fStartWidths, false, false);
    // The distance is taken from where the drag began. A column of 100 dragged 90 to the left
    // stops at a minimum of 20, and brought back to 10 right of the start it is asked for 110.
    const int32 wanted = fStartWidth + static_cast<int32>(std::lround(ViewPoint(e).X() - fStartX));
    header->SetColumnWidths(header->ResizeColumn(fColumn, wanted), true, done);
  }

  // The column being resized, or -1 when no drag is under way; the handlers for moving and
  // releasing the mouse depend on it.
  int32 fColumn = -1;
  int32 fStartWidth = 0;
  // A copy from the start of the drag, from which each step is worked out anew.
  std::vector<int32> fStartWidths;
  ZmReal fStartX = 0.0;
};

// The resize cursor over the dividers that can be dragged.
class ColumnHeaderCursorProvider final : public CCursorProvider {
public:
  explicit ColumnHeaderCursorProvider(IZmUnknown* boss) : CCursorProvider(boss) {}
  CursorSpec GetCursor(const ZmPoint& mouse, EventModifiers modifiers) override {
    InterfacePtr<IColumnHeader> header(this, IID_ICOLUMNHEADER);
    InterfacePtr<IControlView> view(this, IID_ICONTROLVIEW);
    if (header && view && header->GetResizeMode() != IColumnHeader::kResizeNone) {
      // The mouse arrives in window coordinates, while the dividers are measured in those of the
      // header.
      const int32 column = header->GetDividerAt(WidgetUtils::WindowToView(view.get(), mouse).X());
      const bool draggable = column >= 0 && (header->GetResizeMode() != IColumnHeader::kResizeNeighbour ||
                                             column + 1 < header->GetNumColumns());
      if (draggable) return CursorSpec{kResizeColumnCursorID, kHostCursorPluginID, {}, 8, 8};
    }
    // Anywhere else the inherited cursor applies.
    return CCursorProvider::GetCursor(mouse, modifiers);
  }
};
}  // namespace

LAYORIA_REGISTER_PERSIST_IMPL(ColumnHeaderData, kColumnHeaderDataImpl);
LAYORIA_REGISTER_PERSIST_IMPL(LMColumnHeaderView, kColumnHeaderViewImpl);
LAYORIA_REGISTER_PERSIST_IMPL(LMColumnHeaderCellView, kColumnHeaderCellViewImpl);
LAYORIA_REGISTER_IMPL(ColumnHeaderEventHandler, kColumnHeaderEventHandlerImpl);
LAYORIA_REGISTER_IMPL(ColumnHeaderCursorProvider, kColumnHeaderCursorProviderImpl);
