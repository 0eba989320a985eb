/*
 * Draws a scrolling list of strings with one selected row and handles its mouse and keyboard
 * input. The strings come from IStringListControlData and the selection from
 * IDropDownListController on the same boss; the view itself keeps only the scroll state.
 * FirstShownRow is the meeting point: drawing, hit testing and scrolling all ask it for the top
 * row, and it first brings a changed selection into view. The event handler turns clicks and keys
 * into UserPicked calls or ScrollBy and ScrollTo, and announces an opened row through ISubject.
 */
#include "layoria/ui/dialog/SelectionListView.h"

#include <algorithm>
#include <cmath>

#include "host/core/ISubject.h"
#include "host/ui/EventUtils.h"
#include "host/ui/IDropDownListController.h"
#include "host/ui/IEvent.h"
#include "host/ui/dialog/DialogIDs.h"
#include "host/ui/IGraphicsContext.h"
#include "host/ui/IStringListControlData.h"
#include "host/ui/LMControlEventHandler.h"
#include "host/ui/WidgetUtils.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/ui/WidgetDrawing.h"

namespace layoria {

LAYORIA_REGISTER_PERSIST_IMPL(SelectionListView, kSelectionListViewImpl);

// The row counts from the top of the view, not from the first item, so callers subtract the first
// shown row. The right edge gives way to the scroll bar when there is one.
ZmRect SelectionListView::RowRect(int32 row) const {
  const ZmRect local = GetLocalFrame();
  const ZmReal top = 1.0 + row * kRowHeight;
  const std::optional<ScrollBarGeometry> bar = GetScrollBar();
  return ZmRect(1.0, top, bar ? bar->Bounds().Left() : local.Right() - 1.0, top + kRowHeight);
}

// Gives no bar when all items fit. The geometry is a snapshot of the present scroll position, so
// it has to be fetched again after scrolling.
std::optional<ScrollBarGeometry> SelectionListView::GetScrollBar() const {
  InterfacePtr<IStringListControlData> items(this, IID_ISTRINGLISTCONTROLDATA);
  const int32 count = items ? items->Length() : 0;
  const int32 shown = VisibleRows();
  if (count <= shown) return std::nullopt;
  const ZmRect local = GetLocalFrame();
  const ZmRect bounds(local.Right() - 1.0 - ScrollBarUtils::kDefaultScrollBarSize, 1.0, local.Right() - 1.0,
                      local.Bottom() - 1.0);
  return ScrollBarGeometry(bounds, 0, count, shown, FirstShownRow(this));
}

// Counts whole rows only, inside the one-unit border. At least 1 is returned, so that a very low
// view still scrolls and pages.
int32 SelectionListView::VisibleRows() const {
  return std::max<int32>(1, static_cast<int32>(std::floor((GetLocalFrame().Height() - 2.0) / kRowHeight)));
}

// The highest allowed top row leaves the last page full: 20 items with 6 visible rows allow 0 to
// 14. A list that fits, or has no items, allows only 0.
int32 SelectionListView::Clamped(int32 top) const {
  InterfacePtr<IStringListControlData> items(this, IID_ISTRINGLISTCONTROLDATA);
  const int32 count = items ? items->Length() : 0;
  return std::clamp<int32>(top, 0, std::max<int32>(0, count - VisibleRows()));
}

// Despite being a query, this updates fTop and fShownSelection. Other kinds of list view do not
// scroll here and answer 0.
int32 SelectionListView::FirstShownRow(const IControlView* list) {
  const auto* view = dynamic_cast<const SelectionListView*>(list);
  if (!view) return 0;
  InterfacePtr<IDropDownListController> selection(list, IID_IDROPDOWNLISTCONTROLLER);
  const int32 chosen = selection ? selection->GetSelected() : -1;
  // Acting only on a change lets the user scroll away from the selected row without being pulled
  // back. With 6 visible rows and top 0, choosing row 9 moves the top to 4, so rows 4 to 9 show.
  if (chosen != view->fShownSelection) {
    // A new selection is scrolled into view; none (new items) starts at the top.
    view->fShownSelection = chosen;
    const int32 shown = view->VisibleRows();
    if (chosen < 0) view->fTop = 0;
    else if (chosen < view->fTop) view->fTop = chosen;
    else if (chosen >= view->fTop + shown) view->fTop = chosen - shown + 1;
  }
  // The items or the height may have changed since the last call: a top of 14 drops to 2 when 8
  // items remain and 6 rows fit.
  view->fTop = view->Clamped(view->fTop);
  return view->fTop;
}

void SelectionListView::ScrollBy(int32 rows) { ScrollTo(FirstShownRow(this) + rows); }

void SelectionListView::ScrollTo(int32 row) {
  // Takes in a pending selection change first. Otherwise the next draw would notice it and scroll
  // back to the selection, undoing this move.
  FirstShownRow(this);
  const int32 top = Clamped(row);
  if (top == fTop) return;
  fTop = top;
  Invalidate();
}

// Turns a point into an item index, with -1 for a point outside the frame, on the scroll bar or
// below the last item.
int32 SelectionListView::RowAt(const IControlView* list, const ZmPoint& p) {
  InterfacePtr<IStringListControlData> items(list, IID_ISTRINGLISTCONTROLDATA);
  if (!items || !list->GetLocalFrame().Contains(p)) return -1;
  if (const auto* view = dynamic_cast<const SelectionListView*>(list))
    if (const std::optional<ScrollBarGeometry> bar = view->GetScrollBar(); bar && bar->Bounds().Contains(p)) return -1;
  const auto row = static_cast<int32>(std::floor((p.Y() - 1.0) / kRowHeight)) + FirstShownRow(list);
  return row >= 0 && row < items->Length() ? row : -1;
}

void SelectionListView::Draw(IGraphicsContext* context) {
  IGraphicsPort* port = context->GetPort();
  if (!port || !IsVisible()) return;
  const ZmRect local = GetLocalFrame();
  WidgetDrawing::FillRect(port, local, WidgetDrawing::Color(kInterfaceEditBackground));
  InterfacePtr<IEventHandler> handler(this, IID_IEVENTHANDLER);
  const bool focused = handler && EventUtils::HasKeyFocus(handler.get());
  WidgetDrawing::FrameRect(port, local, WidgetDrawing::Color(focused ? kInterfaceSelectionBackground : kInterfaceFrame));
  InterfacePtr<IStringListControlData> items(this, IID_ISTRINGLISTCONTROLDATA);
  InterfacePtr<IDropDownListController> selection(this, IID_IDROPDOWNLISTCONTROLLER);
  // A list without string data still gets its background and frame.
  if (!items) return;
  const InterfaceFontInfo font = GetInterfaceFont();
  const int32 first = FirstShownRow(this);
  for (int32 row = first; row < items->Length(); ++row) {
    ZmRect r = RowRect(row - first);
    // Stops at the first row that starts below the inner edge, so a partly visible last row is
    // still drawn although VisibleRows does not count it.
    if (r.Top() >= local.Bottom() - 1.0) break;
    const bool selected = selection && selection->GetSelected() == row;
    if (selected) WidgetDrawing::FillRect(port, r, WidgetDrawing::Color(kInterfaceSelectionBackground));
    ZmString text = items->GetString(row);
    text.Translate();
    // Insets only the text; the selection fill above has already used the full row width.
    r.Inset(6.0, 0.0);
    const RGBColor color = !IsEnabled() ? WidgetDrawing::Color(kInterfaceDisabledText)
                           : selected   ? WidgetDrawing::Color(kInterfaceSelectionText)
                                        : WidgetDrawing::Color(kInterfaceText);
    WidgetDrawing::DrawText(port, text, r, font, color, GetJustification());
  }
  if (const std::optional<ScrollBarGeometry> bar = GetScrollBar()) bar->Draw(port, IsEnabled(), fDraggingThumb);
}

namespace {
// Holds the state of a thumb drag between mouse events. List contents, selection and scroll
// position are read afresh from the boss and the view on each event.
class SelectionListEventHandler final : public LMControlEventHandler {
public:
  explicit SelectionListEventHandler(IZmUnknown* boss) : LMControlEventHandler(boss) {}

  bool LButtonDn(IEvent* e) override {
    IControlView* view = GetView();
    if (!view || !IsViewActive()) return LMControlEventHandler::LButtonDn(e);
    if (!EventUtils::HasKeyFocus(this)) EventUtils::SetKeyFocus(this);  // a click gives the list the keys
    // The bar is tried before the rows, so that a click on it scrolls and leaves the selection
    // alone.
    if (ScrollBarClick(e)) return true;
    const int32 row = SelectionListView::RowAt(view, ViewPoint(e));
    InterfacePtr<IDropDownListController> selection(this, IID_IDROPDOWNLISTCONTROLLER);
    // Empty space and disabled rows keep the current selection, yet the click still counts as
    // handled.
    if (row >= 0 && selection && selection->IsItemEnabled(row)) selection->UserPicked(row);
    return true;
  }
  bool LButtonDblClk(IEvent* e) override {
    // The second press acts as an ordinary click first, so an enabled row is selected before it is
    // announced as opened, and quick clicks on a scroll arrow each scroll.
    LButtonDn(e);
    if (fDragging || OnScrollBar(e)) return true;
    IControlView* view = GetView();
    if (view && IsViewActive() && SelectionListView::RowAt(view, ViewPoint(e)) >= 0) Opened();
    return true;
  }
  bool LButtonUp(IEvent* e) override {
    if (fDragging) {
      // Applies the release position before the drag ends, since the last move may not have
      // reached MouseDrag.
      Follow(e);
      fDragging = false;
      if (auto* view = dynamic_cast<SelectionListView*>(GetView())) view->SetDraggingThumb(false);
    }
    return true;
  }
  bool MouseDrag(IEvent* e) override {
    if (!fDragging) return LMControlEventHandler::MouseDrag(e);
    Follow(e);
    return true;
  }

  bool KeyDown(IEvent* e) override {
    IControlView* view = GetView();
    InterfacePtr<IStringListControlData> items(this, IID_ISTRINGLISTCONTROLDATA);
    InterfacePtr<IDropDownListController> selection(this, IID_IDROPDOWNLISTCONTROLLER);
    // Keys pressed with a modifier are left to the base class.
    if (!view || !IsViewActive() || !items || !selection || e->GetModifiers() != kNoModifiers)
      return LMControlEventHandler::KeyDown(e);
    const int32 count = items->Length(), now = selection->GetSelected();
    // The key is used up only when a row is selected and an observer acted on it; otherwise the
    // base class gets it.
    if (e->IsKey(kVirtualReturnKey) || e->IsKey(kVirtualEnterKey))
      return now >= 0 && Opened() ? true : LMControlEventHandler::KeyDown(e);
    int32 step = 0, target = -1;
    if (e->IsKey(kVirtualDownArrowKey)) step = 1;
    else if (e->IsKey(kVirtualUpArrowKey)) step = -1;
    else if (e->IsKey(kVirtualHomeKey)) target = 0;
    else if (e->IsKey(kVirtualEndKey)) target = count - 1;
    else return LMControlEventHandler::KeyDown(e);
    if (count == 0) return true;
    // With nothing selected, Down starts at the first row and Up at the last. At either end the
    // clamp keeps the target on the current row, so nothing is picked.
    if (step != 0) target = now < 0 ? (step > 0 ? 0 : count - 1) : std::clamp(now + step, 0, count - 1);
    // Disabled rows are passed over in the direction of travel.
    const int32 direction = step != 0 ? step : (target == 0 ? 1 : -1);
    while (target >= 0 && target < count && !selection->IsItemEnabled(target)) target += direction;
    // The search leaves the range when no enabled row lies that way, and the selection then stays.
    // With row 0 disabled, Home picks row 1 if that is enabled.
    if (target >= 0 && target < count && target != now) {
      selection->UserPicked(target);
      view->Invalidate();
    }
    return true;
  }
  bool MouseWheel(IEvent* e) override {
    auto* view = dynamic_cast<SelectionListView*>(GetView());
    if (!view || !IsViewActive()) return LMControlEventHandler::MouseWheel(e);
    // The sign is turned round: a positive delta moves towards the first row, so 1 scrolls by -3.
    view->ScrollBy(-3 * e->GetWheelDelta());  // three rows a notch
    return true;
  }
  bool CanHaveKeyFocus() const override { return true; }
  void BecomeKeyFocus() override { Redraw(); }
  void GiveUpKeyFocus() override { Redraw(); }

private:
  bool OnScrollBar(IEvent* e) const {
    const auto* view = dynamic_cast<const SelectionListView*>(GetView());
    const std::optional<ScrollBarGeometry> bar = view ? view->GetScrollBar() : std::nullopt;
    return bar && bar->Bounds().Contains(ViewPoint(e));
  }
  // A click on the scroll bar: its arrows go a row, its track a page, its
  // thumb starts a drag. False when the click is not on the bar.
  bool ScrollBarClick(IEvent* e) {
    auto* view = dynamic_cast<SelectionListView*>(GetView());
    const std::optional<ScrollBarGeometry> bar = view ? view->GetScrollBar() : std::nullopt;
    const ZmPoint p = ViewPoint(e);
    if (!bar || !bar->Bounds().Contains(p)) return false;
    // A page keeps one row of the old view for orientation: 6 visible rows scroll by 5.
    const int32 page = std::max<int32>(1, view->VisibleRows() - 1);
    if (bar->LessArrow().Contains(p)) {
      view->ScrollBy(-1);
    } else if (bar->MoreArrow().Contains(p)) {
      view->ScrollBy(1);
    } else if (bar->Thumb().Contains(p)) {
      fDragging = true;
      fDragStart = p.Y();
      // Remembers where the drag began, because Follow measures the whole distance from here.
      fDragTop = SelectionListView::FirstShownRow(view);
      view->SetDraggingThumb(true);
    } else if (bar->Track().Contains(p)) {
      view->ScrollBy(p.Y() < bar->Thumb().Top() ? -page : page);
    }
    return true;
  }
  // The thumb follows the mouse: the rows it stands for are shown.
  void Follow(IEvent* e) {
    auto* view = dynamic_cast<SelectionListView*>(GetView());
    const std::optional<ScrollBarGeometry> bar = view ? view->GetScrollBar() : std::nullopt;
    // Adding the total distance to the starting row, not to the current one, keeps rounding from
    // building up over many moves. ScrollTo holds the result in range.
    if (bar) view->ScrollTo(fDragTop + bar->ValueForDistance(ViewPoint(e).Y() - fDragStart));
  }

  bool fDragging = false;
  ZmReal fDragStart = 0.0;
  int32 fDragTop = 0;

  // Announces that the selected row was opened; true when an observer acted.
  bool Opened() {
    // Observers get the address of this flag and set it when they act; without a subject or a
    // taker it stays false.
    bool taken = false;
    InterfacePtr<ISubject> subject(this, IID_ISUBJECT);
    if (subject) subject->Change(kSelectionListOpenedMessage, IID_ISTRINGLISTCONTROLDATA, &taken);
    return taken;
  }
  void Redraw() {
    if (IControlView* view = GetView()) view->Invalidate();
  }
};
}  // namespace

LAYORIA_REGISTER_IMPL(SelectionListEventHandler, kSelectionListEventHandlerImpl);

}  // namespace layoria
