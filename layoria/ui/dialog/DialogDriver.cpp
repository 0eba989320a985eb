// The UI driver's dialog side (kDialogDriverImpl, IDialogDriver on the UI
// driver's boss). See host/ui/dialog/IDialogDriver.h.
#include <cmath>

#include "host/core/CZmUnknown.h"
#include "host/ui/IUIDriver.h"
#include "host/ui/IWindow.h"
#include "host/ui/dialog/IDialogDriver.h"
#include "host/ui/panel/IPanelMgr.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/ui/action/PopupMenu.h"
#include "layoria/ui/dialog/AlertPanel.h"
#include "layoria/ui/dialog/Dialog.h"
#include "layoria/ui/dialog/DialogDriverState.h"
#include "layoria/ui/dialog/DialogMgr.h"

using namespace layoria;

namespace {
// Takes the text by value, so that translating it leaves the menu item's own label unchanged.
WideString Shown(ZmString text) {
  text.Translate();
  return text;
}

// Lets a script work dialogs, alerts, file dialogs and menus without a person. Queued answers and
// records live in the run's DialogDriverState; this class passes them on, and itself keeps just
// the text of the last failure. The menu methods look items up in PopupMenu and pick them through
// Choose.
class DialogDriver final : public CZmUnknown<IDialogDriver> {
public:
  explicit DialogDriver(IZmUnknown* boss) : CZmUnknown<IDialogDriver>(boss) {}
  ~DialogDriver() override {
    // The session's UI ends with its driver.
    PopupMenu::Close();
    // Asks for the state directly, since State() would dereference null if the run's state were
    // already gone.
    if (DialogDriverState* state = DialogDriverState::Current()) state->Reset();
    AlertPanel::ResetSession();
  }

  void OnDialog(RsrcID rsrcID, DialogAction action, PluginID plugin) override {
    State().AddDialogAction(rsrcID, plugin, std::move(action));
  }
  int32 CountPendingDialogActions() const override { return State().CountDialogActions(); }

  void ServiceOpenDialogs() override {
    // Runs one action per pass and then starts over with a fresh list, until a pass finds nothing
    // to run. With one action each for two dialogs, the first two passes run them and the third
    // ends the loop.
    for (bool ran = true; ran;) {
      ran = false;
      const std::vector<IDialog*> open = OpenDialogs::All();
      for (IDialog* dialog : open) {
        Dialog* host = Dialog::From(dialog);
        // A dialog in a modal wait runs its actions from its own loop, so it is passed over here.
        if (!host || host->IsWaiting() || !State().HasDialogActionFor(dialog)) continue;
        // The action may close the dialog, so a reference is held until it returns.
        InterfacePtr<IDialog> keep(dialog, IID_IDIALOG);
        State().RunDialogActionFor(dialog);
        ran = true;
        break;  // the list may have changed
      }
    }
  }

  // True means that there was a dialog to close; an observer may still have kept it open.
  bool CloseFrontDialog() override {
    if (OpenDialogs::All().empty()) return Fail("no dialog is open");
    InterfacePtr<IDialog> front(OpenDialogs::All().front(), IID_IDIALOG);
    if (Dialog* host = Dialog::From(front.get()))
      host->CloseBox();
    else
      front->Close();
    return true;
  }

  std::vector<RsrcID> GetOpenedDialogs() const override { return State().GetOpenedDialogs(); }

  void QueueAlertAnswer(const AlertAnswer& answer) override { State().QueueAlertAnswer(answer); }
  int32 CountQueuedAlertAnswers() const override { return State().CountAlertAnswers(); }
  std::vector<AlertRecord> GetAlertRecords() const override { return State().GetAlertRecords(); }

  void QueueFileAnswer(const FileAnswer& answer) override { State().QueueFileAnswer(answer); }
  int32 CountQueuedFileAnswers() const override { return State().CountFileAnswers(); }
  std::vector<FileDialogRecord> GetFileDialogRecords() const override { return State().GetFileDialogRecords(); }

  std::vector<ProgressRecord> GetProgressRecords() const override { return State().GetProgressRecords(); }

  bool OpenApplicationMenu(const WideString& menuName) override {
    std::string failure;
    if (PopupMenu::Open(menuName, nullptr, nullptr, ZmPoint(), &failure)) return true;
    return Fail(failure);
  }

  bool OpenPopupMenu(WidgetID menuButton) override {
    InterfacePtr<IUIDriver> driver(QueryUIDriver());
    if (!driver->Click(menuButton)) return Fail(driver->GetLastFailure());
    // A click that succeeds but leaves no menu open counts as a failure too.
    if (!PopupMenu::IsOpen()) return Fail("widget " + std::to_string(menuButton) + " opened no menu");
    return true;
  }

  bool OpenPanelMenu(WidgetID panelWidgetID) override {
    InterfacePtr<IPanelMgr> panels(PanelUtils::QueryPanelMgr());
    IWindow* window = panels && panels->IsPanelWithWidgetIDShown(panelWidgetID) ? panels->GetPanelWindow(panelWidgetID) : nullptr;
    if (!window) return Fail("panel " + std::to_string(panelWidgetID) + " is not shown");
    InterfacePtr<IUIDriver> driver(QueryUIDriver());
    // The menu button's ID is the same whichever panel is asked for, so the panel is made active
    // first for the click to reach its own button.
    panels->MakePanelActive(panelWidgetID);
    return OpenPopupMenu(kPanelMenuButtonWidgetID);
  }

  bool IsMenuOpen() const override { return PopupMenu::IsOpen(); }

  std::vector<MenuItemReading> ReadOpenMenu() const override {
    std::vector<MenuItemReading> items;
    for (const auto& item : PopupMenu::GetItems())
      items.push_back(MenuItemReading{item.fAction, item.IsSeparator() ? WideString() : Shown(item.fLabel),
                                      item.fState, item.IsSeparator()});
    return items;
  }

  bool ChooseMenuItem(const WideString& label) override {
    const auto& items = PopupMenu::GetItems();
    // Compares with the translated label, so the caller must give the text as it is shown. The
    // first match wins, and separators are passed over.
    for (std::size_t i = 0; i < items.size(); ++i)
      if (!items[i].IsSeparator() && Shown(items[i].fLabel) == label) return Choose(static_cast<int32>(i));
    return Fail(PopupMenu::IsOpen() ? "the open menu has no item \"" + label.GetUTF8String() + "\"" : "no menu is open");
  }

  bool ChooseMenuAction(ActionID action) override {
    const auto& items = PopupMenu::GetItems();
    // Looking up by action ID works whatever language the labels are shown in.
    for (std::size_t i = 0; i < items.size(); ++i)
      if (items[i].fAction == action) return Choose(static_cast<int32>(i));
    return Fail(PopupMenu::IsOpen() ? "the open menu has no action " + std::to_string(action) : "no menu is open");
  }

  void CloseMenu() override { PopupMenu::Close(); }

  std::vector<std::string> GetFailures() const override { return State().GetFailures(); }
  void ClearRecords() override { State().Reset(); }
  const std::string& GetLastFailure() const override { return fFailure; }

private:
  // The driver's boss is the run's (UIRuntime): the run's state is there
  // while the driver is.
  static DialogDriverState& State() { return *DialogDriverState::Current(); }

  // Returns false so that a method can record the reason and leave in one statement. Success does
  // not clear the text, so it should be read just after a call that returned false.
  bool Fail(const std::string& why) {
    fFailure = why;
    return false;
  }
  std::string fFailure;

  bool Choose(int32 index) {
    // There are two ways to pick an item: a menu with a window gets a real click at the item's
    // place, and one without is told the index directly.
    if (IWindow* window = PopupMenu::GetWindow()) {
      // Drawn in a window: the item is clicked as a person would.
      const ZmRect r = PopupMenu::ItemRect(index);
      const auto& item = PopupMenu::GetItems()[index];
      // Checked before the click, so that a disabled item gives a clear reason.
      if ((item.fState & kEnabledAction) == 0) return Fail("the menu item \"" + Shown(item.fLabel).GetUTF8String() + "\" is disabled");
      InterfacePtr<IUIDriver> driver(QueryUIDriver());
      InterfacePtr<IWindow> front(driver->QueryFrontWindow());
      // The click goes to a point on the screen, so another window in front could receive it in
      // the menu's place.
      if (front.get() != window) return Fail("the menu's window is not in front");
      // The centre is rounded down to whole coordinates: an item from 10 to 31 has its centre at
      // 20.5 and is clicked at 20. If the click fails, the UI driver's reason becomes this
      // driver's last failure.
      return driver->ClickAt(ZmPoint(std::floor(r.CenterX()), std::floor(r.CenterY()))) || Fail(driver->GetLastFailure());
    }
    std::string failure;
    return PopupMenu::Choose(index, &failure) || Fail(failure);
  }
};
}  // namespace

LAYORIA_REGISTER_IMPL(DialogDriver, kDialogDriverImpl);

// Finds the dialog driver through the UI driver, as both are interfaces of one boss. Gives null
// when there is no UI driver.
IDialogDriver* DialogDriverUtils::QueryDialogDriver() {
  InterfacePtr<IUIDriver> driver(QueryUIDriver());
  return driver ? static_cast<IDialogDriver*>(driver->QueryInterface(IID_IDIALOGDRIVER)) : nullptr;
}
