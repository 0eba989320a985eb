/*
 * Draws a drop-down box and runs its open list. The closed box is painted by Draw inside the
 * view's frame, while the list is a window overlay in window coordinates, because it reaches
 * beyond that frame. OpenList sizes and places the overlay, the window calls back into DrawList
 * through it, and CloseList takes it down and reports through ListClosed. Item texts come from
 * IStringListControlData; the selection and the enabling of items come from
 * IDropDownListController.
 */
#include "host/ui/LMDropDownListView.h"

#include <algorithm>
#include <cmath>

#include "host/core/LocaleSetting.h"
#include "host/ui/DrawStringUtils.h"
#include "host/ui/IDropDownListController.h"
#include "host/ui/IGraphicsContext.h"
#include "host/ui/IGraphicsPort.h"
#include "host/ui/IStringListControlData.h"
#include "host/ui/IWindow.h"
#include "host/ui/WindowUtils.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/ui/WidgetDrawing.h"

using namespace layoria;

LAYORIA_REGISTER_PERSIST_IMPL(LMDropDownListView, kDropDownListViewImpl);

// The open list as the window's overlay.
class LMDropDownListView::ListOverlay final : public WindowOverlay {
public:
  explicit ListOverlay(LMDropDownListView* view, const ZmRect& bounds) : fView(view), fBounds(bounds) {}
  ZmRect GetOverlayBounds() const override { return fBounds; }
  void DrawOverlay(IGraphicsPort* port) override { fView->DrawList(port); }
  void OverlayDismissed() override { fDismissed = true; }
  bool IsDismissed() const { return fDismissed; }

private:
  LMDropDownListView* fView;
  ZmRect fBounds;
  bool fDismissed = false;
};

namespace {
WideString Shown(ZmString text) {
  text.Translate();
  return text;
}
}  // namespace

LMDropDownListView::LMDropDownListView(IZmUnknown* boss) : LMControlView(boss) {}
LMDropDownListView::~LMDropDownListView() = default;

// After a dismissal this is false although fOverlay still exists, which lets CloseList finish the
// clean-up.
bool LMDropDownListView::IsListOpen() const { return fOverlay && !fOverlay->IsDismissed(); }

ZmRect LMDropDownListView::GetListBounds() const { return IsListOpen() ? fOverlay->GetOverlayBounds() : ZmRect(); }

void LMDropDownListView::OpenList() {
  if (IsListOpen()) return;
  InterfacePtr<IWindow> window(WindowUtils::QueryWindowOf(this));
  InterfacePtr<IStringListControlData> items(this, IID_ISTRINGLISTCONTROLDATA);
  // An empty list is not opened, nor is one whose view has no window.
  if (!window || !items || items->Length() == 0) return;
  const InterfaceFontInfo font = GetInterfaceFont();
  ZmReal width = GetFrame().Width();
  // The list is as wide as the box or its widest item, whichever is more. The 2 * 8.0 matches the
  // text inset used by DrawList.
  for (int32 i = 0; i < items->Length(); ++i)
    width = std::max(width, DrawStringUtils::GetStringWidth(Shown(items->GetString(i)), font) + 2 * 8.0 + kArrowWidth);
  const ZmRect box = GetBBox();
  const ZmRect content = window->GetContentBounds();
  // The extra 4 points are a 2-point margin above and below the rows; DrawList and
  // ItemAtWindowPoint count on the same margin.
  const ZmReal height = items->Length() * kItemHeight + 4.0;
  width = std::min(width, content.Width());
  ZmReal left = LocaleSetting::IsRightToLeft() ? box.Right() - width : box.Left();
  // Pushes the list back inside the window: with the content ending at 300 and a width of 120, a
  // box at 250 gets its list at 180. The inner max keeps the upper bound from falling below 0, as
  // std::clamp requires.
  left = std::clamp(left, 0.0, std::max(0.0, content.Right() - width));
  ZmReal top = box.Bottom() + 1.0;
  // The list goes above the box only if it does not fit below and does fit above. For a box from
  // 200 to 220, a height of 100 and content ending at 300, below would end at 321, so the top
  // becomes 99. If neither side fits, it stays below.
  if (top + height > content.Bottom() && box.Top() - 1.0 - height >= 0.0) top = box.Top() - 1.0 - height;
  fOverlay = std::make_unique<ListOverlay>(this, ZmRect::FromOriginAndSize(left, top, width, height));
  InterfacePtr<IDropDownListController> controller(this, IID_IDROPDOWNLISTCONTROLLER);
  // Set before the overlay is handed over, so the list first appears with the current selection
  // hilited.
  fHilitedItem = controller ? controller->GetSelected() : -1;
  window->SetOverlay(fOverlay.get(), this);
  Invalidate();
}

void LMDropDownListView::CloseList(bool mouseStillDown) {
  // Tests the pointer, not IsListOpen(), so a list that was already dismissed still gets its state
  // cleared and its ListClosed call.
  if (!fOverlay) return;
  InterfacePtr<IWindow> window(WindowUtils::QueryWindowOf(this));
  // The window must let go of the overlay before reset() destroys it. An overlay set by someone
  // else in the meantime is left alone.
  if (window && window->GetOverlay() == fOverlay.get()) window->SetOverlay(nullptr, nullptr);
  fOverlay.reset();
  fHilitedItem = -1;
  Invalidate();
  // Comes last, when the list is fully closed, so an override may open it again.
  ListClosed(mouseStillDown);
}

void LMDropDownListView::SetHilitedItem(int32 index) {
  if (index == fHilitedItem) return;
  fHilitedItem = index;
  InterfacePtr<IWindow> window(WindowUtils::QueryWindowOf(this));
  // The list lies outside the view's frame, so the window is given its bounds directly instead of
  // going through Invalidate().
  if (window && IsListOpen()) window->Invalidate(GetListBounds());
}

int32 LMDropDownListView::ItemAtWindowPoint(const ZmPoint& windowPoint) const {
  if (!IsListOpen()) return -1;
  const ZmRect bounds = GetListBounds();
  if (!bounds.Contains(windowPoint)) return -1;
  InterfacePtr<IStringListControlData> items(this, IID_ISTRINGLISTCONTROLDATA);
  // Floor matters in the top margin: one point below the top edge gives a small negative number,
  // which floor turns into -1 while a bare cast would give item 0. Separators and disabled items
  // are returned like others; the caller has to check.
  const auto index = static_cast<int32>(std::floor((windowPoint.Y() - bounds.Top() - 2.0) / kItemHeight));
  return items && index >= 0 && index < items->Length() ? index : -1;
}

void LMDropDownListView::ListClosed(bool) {}

void LMDropDownListView::DrawDropDownButton(IGraphicsContext* context) {
  IGraphicsPort* port = context->GetPort();
  const ZmRect r = GetLocalFrame();
  const RGBColor face = WidgetDrawing::Color(kInterfaceButtonFace);
  ZmRect body = r;
  body.Inset(0.5, 0.5);
  WidgetDrawing::SetColor(port, IsEnabled() ? WidgetDrawing::Mix(face, WidgetDrawing::Color(kInterfaceWhite), 0.6) : face);
  WidgetDrawing::RoundedRectPath(port, body, 3.0);
  port->fill();
  WidgetDrawing::SetColor(port, WidgetDrawing::Color(IsEnabled() ? kInterfaceFrame : kInterfaceShadow));
  port->setlinewidth(1.0);
  WidgetDrawing::RoundedRectPath(port, body, 3.0);
  port->stroke();
  // The arrow, in its own part of the box.
  const bool rtl = LocaleSetting::IsRightToLeft();
  // The arrow's part is on the right, or on the left for right-to-left locales; Draw leaves out
  // the same kArrowWidth when it places the text.
  const ZmReal divider = rtl ? r.Left() + kArrowWidth : r.Right() - kArrowWidth;
  WidgetDrawing::Line(port, divider + 0.5, r.Top() + 4.0, divider + 0.5, r.Bottom() - 4.0,
                      WidgetDrawing::Color(kInterfaceShadow));
  const ZmReal cx = rtl ? r.Left() + kArrowWidth / 2.0 : r.Right() - kArrowWidth / 2.0;
  const ZmReal cy = r.CenterY();
  WidgetDrawing::SetColor(port, WidgetDrawing::Color(IsEnabled() ? kInterfaceText : kInterfaceDisabledText));
  port->newpath();
  port->moveto(cx - 4.0, cy - 2.0);
  port->lineto(cx + 4.0, cy - 2.0);
  port->lineto(cx, cy + 3.0);
  port->closepath();
  port->fill();
}

void LMDropDownListView::Draw(IGraphicsContext* context) {
  if (!context->GetPort() || !IsVisible()) return;
  DrawDropDownButton(context);
  InterfacePtr<IDropDownListController> controller(this, IID_IDROPDOWNLISTCONTROLLER);
  InterfacePtr<IStringListControlData> items(this, IID_ISTRINGLISTCONTROLDATA);
  // With nothing selected (a negative index) only the empty box is shown.
  if (!controller || !items || controller->GetSelected() < 0) return;
  const ZmRect r = GetLocalFrame();
  const bool rtl = LocaleSetting::IsRightToLeft();
  const ZmRect text = rtl ? ZmRect(r.Left() + kArrowWidth + 6.0, r.Top(), r.Right() - 6.0, r.Bottom())
                          : ZmRect(r.Left() + 6.0, r.Top(), r.Right() - kArrowWidth - 6.0, r.Bottom());
  WidgetDrawing::DrawText(context->GetPort(), Shown(items->GetString(controller->GetSelected())), text,
                          GetInterfaceFont(), GetTextColor(), rtl ? kJustifyRight : kJustifyLeft);
}

void LMDropDownListView::DrawList(IGraphicsPort* port) {
  InterfacePtr<IStringListControlData> items(this, IID_ISTRINGLISTCONTROLDATA);
  InterfacePtr<IDropDownListController> controller(this, IID_IDROPDOWNLISTCONTROLLER);
  if (!port || !items || !IsListOpen()) return;
  const ZmRect bounds = GetListBounds();
  // A soft shadow, the list, its frame.
  port->gsave();
  port->setopacity(0.18);
  WidgetDrawing::FillRect(port, ZmRect(bounds.Left() + 2, bounds.Top() + 2, bounds.Right() + 2, bounds.Bottom() + 2),
                          WidgetDrawing::Color(kInterfaceBlack));
  port->grestore();
  WidgetDrawing::FillRect(port, bounds, WidgetDrawing::Color(kInterfacePaletteBackground));
  WidgetDrawing::FrameRect(port, bounds, WidgetDrawing::Color(kInterfaceFrame));
  const InterfaceFontInfo font = GetInterfaceFont();
  const bool rtl = LocaleSetting::IsRightToLeft();
  for (int32 i = 0; i < items->Length(); ++i) {
    const ZmRect row = ZmRect::FromOriginAndSize(bounds.Left() + 1.0, bounds.Top() + 2.0 + i * kItemHeight,
                                                 bounds.Width() - 2.0, kItemHeight);
    // A separator takes a full row, so row positions stay a plain multiple of kItemHeight.
    if (items->IsSeparator(i)) {
      WidgetDrawing::Line(port, row.Left() + 4.0, std::floor(row.CenterY()) + 0.5, row.Right() - 4.0,
                          std::floor(row.CenterY()) + 0.5, WidgetDrawing::Color(kInterfaceShadow));
      continue;
    }
    // Without a controller all rows count as enabled. A disabled row keeps its grey text and gets
    // no selection background even when it is the hilited one.
    const bool enabled = !controller || controller->IsItemEnabled(i);
    if (i == fHilitedItem && enabled) WidgetDrawing::FillRect(port, row, WidgetDrawing::Color(kInterfaceSelectionBackground));
    ZmRect text = row;
    text.Inset(8.0, 0.0);
    const RGBColor color = WidgetDrawing::Color(!enabled ? kInterfaceDisabledText
                                                : i == fHilitedItem ? kInterfaceSelectionText
                                                                    : kInterfaceText);
    WidgetDrawing::DrawText(port, Shown(items->GetString(i)), text, font, color, rtl ? kJustifyRight : kJustifyLeft);
  }
}
