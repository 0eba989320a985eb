// Drop-down lists (kDropDownListEventHandlerImpl): a click opens the list
// and captures the mouse; a click on an item (or releasing the button over
// one after dragging into the list) picks it; a click elsewhere closes the
// list and goes on to whatever is under it. With the keyboard focus the
// arrow keys (and their keypad twins), Home and End choose items; Return
// or Enter picks the hilited item of the open list, Escape closes it.
#include "host/ui/EventUtils.h"
#include "host/ui/IDropDownListController.h"
#include "host/ui/IStringListControlData.h"
#include "host/ui/IWindow.h"
#include "host/ui/LMControlEventHandler.h"
#include "host/ui/LMDropDownListView.h"
#include "host/ui/WindowUtils.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/ui/Window.h"

using namespace layoria;

namespace {
class DropDownListEventHandler final : public LMControlEventHandler {
public:
  explicit DropDownListEventHandler(IZmUnknown* boss) : LMControlEventHandler(boss) {}

  bool LButtonDn(IEvent* e) override {
    LMDropDownListView* view = View();
    if (!view) return LMControlEventHandler::LButtonDn(e);
    if (view->IsListOpen()) {
      const int32 item = view->ItemAtWindowPoint(e->GetWindowPosition());
      if (item >= 0) {
        Close(false);
        Pick(item);
        return true;
      }
      const bool onBox = view->HitTest(ViewPoint(e));
      Close(!onBox);
      if (!onBox) {
        // The click that closed the list is the window's to handle.
        InterfacePtr<IWindow> window(WindowUtils::QueryWindowOf(this));
        if (Window* w = Window::From(window.get())) w->DispatchEvent(*e);
      }
      return true;
    }
    if (!IsViewActive()) return LMControlEventHandler::LButtonDn(e);
    EventUtils::SetKeyFocus(this);
    view->OpenList();
    if (view->IsListOpen()) {
      fJustOpened = true;
      EventUtils::BeginMouseTracking(this);
    }
    return true;
  }
  bool LButtonDblClk(IEvent* e) override { return LButtonDn(e); }

  bool MouseMove(IEvent* e) override { return Track(e); }
  bool MouseDrag(IEvent* e) override { return Track(e); }

  bool LButtonUp(IEvent* e) override {
    LMDropDownListView* view = View();
    if (!view || !view->IsListOpen()) return true;
    const bool dragged = fJustOpened;
    fJustOpened = false;
    const int32 item = view->ItemAtWindowPoint(e->GetWindowPosition());
    if (dragged && item >= 0 && fEnteredList) {
      Close(false);
      Pick(item);
    }
    return true;
  }

  bool KeyDown(IEvent* e) override {
    LMDropDownListView* view = View();
    InterfacePtr<IDropDownListController> controller(this, IID_IDROPDOWNLISTCONTROLLER);
    if (!view || !controller || !IsViewActive()) return false;
    const bool open = view->IsListOpen();
    const int32 current = open ? view->GetHilitedItem() : controller->GetSelected();
    int32 next = -2;
    if (e->IsKey(kVirtualUpArrowKey)) next = Step(current, -1);
    else if (e->IsKey(kVirtualDownArrowKey)) next = Step(current, +1);
    else if (e->IsKey(kVirtualHomeKey)) next = Step(-1, +1);
    else if (e->IsKey(kVirtualEndKey)) next = Step(Count(), -1);
    else if (open && e->IsKey(kVirtualReturnKey)) {
      Close(false);
      if (current >= 0) Pick(current);
      return true;
    } else if (open && e->GetVirtualKey() == kVirtualEscapeKey) {
      Close(false);
      return true;
    }
    if (next == -2) return false;
    if (next >= 0) {
      if (open) view->SetHilitedItem(next);
      else Pick(next);
    }
    return true;
  }

  bool CanHaveKeyFocus() const override { return IsViewActive(); }
  void GiveUpKeyFocus() override {
    if (LMDropDownListView* view = View(); view && view->IsListOpen()) Close(false);
  }

private:
  // The open list is an overlay of the drop-down's own view class; with a
  // view of another class the keys still choose items.
  LMDropDownListView* View() const { return dynamic_cast<LMDropDownListView*>(GetView()); }

  int32 Count() const {
    InterfacePtr<IStringListControlData> items(this, IID_ISTRINGLISTCONTROLDATA);
    return items ? items->Length() : 0;
  }

  // The next item from |from| in |direction| that can be chosen, or -1.
  int32 Step(int32 from, int32 direction) const {
    InterfacePtr<IStringListControlData> items(this, IID_ISTRINGLISTCONTROLDATA);
    InterfacePtr<IDropDownListController> controller(this, IID_IDROPDOWNLISTCONTROLLER);
    for (int32 i = from + direction; items && i >= 0 && i < items->Length(); i += direction)
      if (!items->IsSeparator(i) && controller->IsItemEnabled(i)) return i;
    return -1;
  }

  bool Track(IEvent* e) {
    LMDropDownListView* view = View();
    if (!view || !view->IsListOpen()) return false;
    const int32 item = view->ItemAtWindowPoint(e->GetWindowPosition());
    if (item >= 0) fEnteredList = true;
    view->SetHilitedItem(item);
    return true;
  }

  void Close(bool mouseStillDown) {
    fJustOpened = false;
    fEnteredList = false;
    EventUtils::EndMouseTracking(this);
    if (LMDropDownListView* view = View()) view->CloseList(mouseStillDown);
  }

  void Pick(int32 item) {
    InterfacePtr<IDropDownListController> controller(this, IID_IDROPDOWNLISTCONTROLLER);
    if (controller) controller->UserPicked(item);
  }

  bool fJustOpened = false;
  bool fEnteredList = false;
};
}  // namespace

LAYORIA_REGISTER_IMPL(DropDownListEventHandler, kDropDownListEventHandlerImpl);
