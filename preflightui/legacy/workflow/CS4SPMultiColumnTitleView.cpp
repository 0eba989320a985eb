/*
 * Draws a list's column titles over a filled background with a rule along the bottom. The list is
 * reached in steps: the title attributes on this widget give an ID, the panel found through the
 * parent turns it into a view, and that view supplies the columns. This is done afresh on each
 * draw, and all the lookups come before any drawing, so a failed one paints nothing.
 */
#include "preflightui/legacy/workflow/CS4SPMultiColumnTitleView.h"

#include "host/core/DebugAssert.h"
#include "host/ui/DrawStringUtils.h"
#include "host/ui/IGraphicsContext.h"
#include "host/ui/IGraphicsPort.h"
#include "host/ui/IPanelControlData.h"
#include "host/ui/IWidgetParent.h"
#include "plugin/ImplementationRegistry.h"
#include "plugin/PrelumenImplIDs.h"
#include "preflightui/legacy/workflow/IS4SPMultiColumnAttr.h"
#include "preflightui/legacy/workflow/IS4SPMultiColumnTitleAttr.h"

CREATE_PERSIST_ZMINTERFACE(CS4SPMultiColumnTitleView, kCS4SPMultiColumnTitleViewImpl)

CS4SPMultiColumnTitleView::CS4SPMultiColumnTitleView(IZmUnknown* boss) : LMControlView(boss) {}
CS4SPMultiColumnTitleView::~CS4SPMultiColumnTitleView() = default;

void CS4SPMultiColumnTitleView::Draw(IGraphicsContext* context) {
  IGraphicsPort* port = context->GetPort();
  if (!IsVisible() || !port) return;
  InterfacePtr<IS4SPMultiColumnTitleAttr> titleAttr(this, IID_IS4SPMULTICOLUMNTITLEATTR);
  if (!titleAttr) {
    ZmAssertFail("IS4SPMultiColumnTitleAttr is Null at CS4SPMultiColumnTitleView::Draw");
    return;
  }
  InterfacePtr<IWidgetParent> parent(this, IID_IWIDGETPARENT);
  InterfacePtr<IPanelControlData> panel(parent ? parent->QueryParentFor<IPanelControlData>() : nullptr);
  if (!panel) {
    ZmAssertFail("IPanelControlData is Null at CS4SPMultiColumnTitleView::Draw");
    return;
  }
  IControlView* theList = panel->FindWidget(titleAttr->GetListWidgetID(), IPanelControlData::kSearchAllLevels);
  if (!theList) {
    ZmAssertFail("theList is Null at CS4SPMultiColumnTitleView::Draw");
    return;
  }
  InterfacePtr<IS4SPMultiColumnAttr> columns(theList, IID_IS4SPMULTICOLUMNATTR);
  if (!columns) {
    ZmAssertFail("IID_IS4SPMULTICOLUMNATTR is Null at CS4SPMultiColumnTitleView::Draw");
    return;
  }

  const ZmRect frame = GetLocalFrame();
  const RGBColor background = InterfaceColor(kInterfacePaletteBackground);
  const RGBColor rule = InterfaceColor(kInterfaceFrame);
  // Saved and restored around the background and rule, so their colours do not carry over to the
  // titles.
  port->gsave();
  port->setrgbcolor(background.Red(), background.Green(), background.Blue());
  port->rectfill(frame);
  port->setrgbcolor(rule.Red(), rule.Green(), rule.Blue());
  port->newpath();
  port->moveto(frame.Right() - 1.0, frame.Bottom() - 1.0);
  port->lineto(frame.Left() - 0.5, frame.Bottom() - 1.0);
  port->stroke();
  port->grestore();

  const RGBColor color = InterfaceColor(IsEnabled() ? kInterfaceText : kInterfaceDisabledText);
  // The left edge of the current column; it advances by the full column width, whatever the width
  // of the title.
  ZmReal x = columns->GetTextInset();
  for (const ColumnInfo& column : columns->GetColumns()) {
    const InterfaceFontInfo font = InterfaceFonts::GetFont(column.fTitleFont);
    // A size of 11 halves to 5, so in a frame 20 high the baseline is at 10 + 5 = 15.
    const int32 halfFontSize = font.GetFontSize() / 2;  // whole points
    const ZmReal baseline = frame.Height() * 0.5 + halfFontSize;
    // Translated in a copy, so the column keeps its own text; the width is measured afterwards, on
    // the text really drawn.
    ZmString title = column.fTitle;
    title.Translate();
    ZmReal at = x;
    if (column.fTitleJustification == kJustifyCenter || column.fTitleJustification == kJustifyRight) {
      const ZmReal width = DrawStringUtils::GetStringWidth(title, font);
      // For x 4, column width 100 and title width 40, centred text starts at 34 and
      // right-justified text at 64. A wider title starts left of the column.
      at = column.fTitleJustification == kJustifyCenter ? x + (column.fWidth - width) * 0.5 : x + column.fWidth - width;
    }
    DrawStringUtils::DrawString(port, title, at, baseline, font, color);
    x += column.fWidth;
  }
}
