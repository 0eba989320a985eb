/*
 * Makes or takes over a dialog, opens it and lets a test act on it while it waits. Run is the main
 * path: it hands the steps to the dialog driver, opens the dialog and waits, and the steps come
 * back into the harness, where input goes to the UI driver through Done and reading goes through
 * Read. The three pointers may be null, so the methods test the ones they use and answer with a
 * failure or a default value.
 */
#include "tests/support/DialogHarness.h"

#include <utility>

#include "host/ui/IBoolData.h"
#include "host/ui/IControlView.h"
#include "host/ui/IWindow.h"
#include "host/ui/dialog/IDialogMgr.h"

namespace testsupport {

namespace {
IDialog* MakeDialog(PluginID plugin, RsrcID view, IDialog::DialogType type) {
  InterfacePtr<IDialogMgr> manager(DialogMgrUtils::QueryDialogMgr());
  return manager ? manager->CreateNewDialog(RsrcSpec::View(plugin, view), type) : nullptr;
}
}  // namespace

DialogHarness::DialogHarness(PluginID plugin, RsrcID view, IDialog::DialogType type)
    : DialogHarness(InterfacePtr<IDialog>(MakeDialog(plugin, view, type))) {
  // The delegated constructor has finished by now, so fDialog is settled here. An EXPECT records
  // the failure and goes on, which leaves a harness that tests false and whose Run and Open do
  // nothing.
  EXPECT_TRUE(fDialog) << "no dialog of view " << view << " of plug-in 0x" << std::hex << std::uppercase << plugin;
}

DialogHarness::DialogHarness(InterfacePtr<IDialog> dialog)
    : fDialog(std::move(dialog)), fDriver(QueryUIDriver()), fDialogs(DialogDriverUtils::QueryDialogDriver()) {
  EXPECT_TRUE(fDriver && fDialogs) << "the host does not run";
}

DialogHarness::~DialogHarness() {
  if (IsOpen()) fDialog->Close();
}

void DialogHarness::Run(const Steps& steps) {
  if (!fDialog || !fDialogs) return;
  // The handler has to be registered before Open and WaitForDialog, since Run does not return
  // until the wait is over. It holds its own copy of the steps but only a pointer to this harness.
  // Empty steps register nothing.
  if (steps)
    fDialogs->OnDialog(fDialog->GetRsrcID(), [this, steps](IDialog*) { steps(*this); }, fDialog->GetRsrcPluginID());
  fDialog->Open();
  fDialog->WaitForDialog();
}

void DialogHarness::Open() {
  if (fDialog) fDialog->Open();
}

::testing::AssertionResult DialogHarness::Done(bool worked) const {
  if (worked) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << (fDriver ? fDriver->GetLastFailure() : std::string("the host does not run"));
}

::testing::AssertionResult DialogHarness::Click(WidgetID widget) { return Done(fDriver && fDriver->Click(widget)); }

::testing::AssertionResult DialogHarness::Type(const std::string& text) {
  return Done(fDriver && fDriver->TypeText(WideString(text)));
}

::testing::AssertionResult DialogHarness::Key(VirtualKey key, EventModifiers modifiers, UTF32TextChar character) {
  return Done(fDriver && fDriver->PressKey(key, modifiers, character));
}

::testing::AssertionResult DialogHarness::Pick(WidgetID widget, const std::string& item) {
  return Done(fDriver && fDriver->PickListItem(widget, WideString(item)));
}

WidgetReading DialogHarness::Read(WidgetID widget) const { return fDriver ? fDriver->ReadWidget(widget) : WidgetReading(); }

std::string DialogHarness::Text(WidgetID widget) const { return Read(widget).fText.GetUTF8String(); }
int32 DialogHarness::State(WidgetID widget) const { return Read(widget).fTriState; }
bool DialogHarness::Enabled(WidgetID widget) const { return Read(widget).fEnabled; }
bool DialogHarness::Visible(WidgetID widget) const { return Read(widget).fVisible; }
bool DialogHarness::Focused(WidgetID widget) const { return Read(widget).fHasKeyFocus; }
int32 DialogHarness::SelectedIndex(WidgetID widget) const { return Read(widget).fSelectedIndex; }

std::vector<std::string> DialogHarness::Items(WidgetID widget) const {
  std::vector<std::string> items;
  // The loop keeps the whole WidgetReading alive, as fItems is a member of the temporary that Read
  // returns.
  for (const WideString& item : Read(widget).fItems) items.push_back(item.GetUTF8String());
  return items;
}

::testing::AssertionResult DialogHarness::SavePicture(const std::string& pngPath) const {
  IWindow* window = fDialog ? fDialog->GetWindow() : nullptr;
  if (!window) return ::testing::AssertionFailure() << "the dialog has no window";
  std::string error;
  if (!window->WritePNG(pngPath, &error)) return ::testing::AssertionFailure() << error;
  return ::testing::AssertionSuccess();
}

bool DialogHarness::IsOpen() const { return fDialog && fDialog->IsOpen(); }

// A harness without a dialog answers kStillOpen, though IsOpen is false then.
IDialog::Dismissal DialogHarness::Dismissal() const { return fDialog ? fDialog->GetDismissal() : IDialog::kStillOpen; }

bool DialogHarness::OKFlag() const {
  // The flag is looked up on the dialog's panel. No dialog, or a panel without this interface,
  // reads as false, just as a flag that is not set does.
  InterfacePtr<IBoolData> flag(fDialog ? fDialog->GetDialogPanel() : nullptr, IID_IDIALOGOKFLAG);
  return flag && flag->GetBool();
}

std::vector<std::string> DialogHarness::Failures() const {
  return fDialogs ? fDialogs->GetFailures() : std::vector<std::string>();
}

}  // namespace testsupport
