/*
 * Supplies the dialogs, panels and menus of the UI tests with small implementations, and installs
 * them in the host's object model each time the host starts. What they show, apply and count is
 * kept in the one TestState that State() hands out: a test sets it up, drives the user interface,
 * and reads back what the implementations recorded. SetUp renews that state before the host
 * starts, so a restart within a test keeps it. HostStarted installs everything before the base
 * class goes on, then registers the services and takes the dialog driver, which HostStopping lets
 * go first.
 */
#include "tests/ui_dialogs/DialogsFixture.h"

#include <sstream>

#include "host/core/CObserver.h"
#include "host/core/CServiceProvider.h"
#include "host/core/DebugAssert.h"
#include "host/ui/IWidgetParent.h"
#include "host/ui/LMPanelView.h"
#include "host/ui/WindowUtils.h"
#include "host/ui/action/CActionComponent.h"
#include "host/ui/action/IActionFilter.h"
#include "host/ui/dialog/CAlert.h"
#include "host/ui/dialog/CDialogController.h"
#include "host/ui/dialog/CDialogCreator.h"
#include "host/ui/dialog/CDialogObserver.h"
#include "host/ui/dialog/CPanelCreator.h"
#include "host/ui/dialog/IDialogMgr.h"
#include "host/ui/panel/IPanelMgr.h"
#include "layoria/core/ObjectModel.h"
#include "layoria/core/ServiceRegistry.h"
#include "tests/support/Install.h"

namespace ui_dialogs_test {

// One object is made at the first call and serves every test in the process. SetUp assigns a new
// value into it and does not replace it, so references to it stay good.
TestState& State() {
  static TestState state;
  return state;
}

namespace {
// The prefix is written by hand because std::uppercase would turn one made by the stream into
// "0X"; 31 becomes "0x1F".
std::string Hex(uint32 id) {
  std::ostringstream out;
  out << "0x" << std::hex << std::uppercase << id;
  return out.str();
}

// A widget without a control view is told as "none", so the records have an entry for actions that
// came from no widget.
std::string WidgetName(IZmUnknown* widget) {
  InterfacePtr<IControlView> view(widget, IID_ICONTROLVIEW);
  return view ? Hex(view->GetWidgetID()) : std::string("none");
}

// Carries the name, the copies and the check box from the shared state into the dialog when it
// opens and back when it is applied, and counts how the dialog ended.
class TestNameController final : public CDialogController {
public:
  explicit TestNameController(IZmUnknown* boss) : CDialogController(boss) {}
  void InitializeDialogFields(IActiveContext*) override {
    SetTextControlData(kNameWID, ZmString(State().fName, ZmString::kNoTranslate));
    SetTextValue(kCopiesWID, State().fCopies);
    SetTriStateControlData(kEmbedWID, State().fEmbed);
  }
  // Returns the first widget at fault, or kInvalidWidgetID when the fields may be applied. The
  // name is looked at first, so with both fields wrong it is the name that is returned.
  WidgetID ValidateDialogFields(IActiveContext*) override {
    const std::string name = GetTextControlData(kNameWID).GetUTF8String();
    if (name.empty()) return kNameWID;
    // The alert comes up in the middle of validation, so a test that enters this name needs an
    // answer ready for it.
    if (name == "Default") {
      CAlert::ErrorAlert(ZmString("The name Default is taken.", ZmString::kNoTranslate));
      return kNameWID;
    }
    bool ok = false;
    const double copies = GetTextValue(kCopiesWID, &ok);
    // Text that is no number clears ok. Both ends are allowed, so 1 and 99 pass while 0 and 100 do
    // not. A fraction such as 1.5 passes too, and is cut to 1 when it is applied.
    if (!ok || copies < 1 || copies > 99) return kCopiesWID;
    return kInvalidWidgetID;
  }
  // The copies are read without asking whether they parsed, which rests on ValidateDialogFields
  // having accepted them first.
  void ApplyDialogFields(IActiveContext*, WidgetID widgetID) override {
    State().fName = GetTextControlData(kNameWID).GetUTF8String();
    State().fCopies = static_cast<int32>(GetTextValue(kCopiesWID));
    // Any state other than selected, a mixed one included, is stored as false.
    State().fEmbed = GetTriStateControlData(kEmbedWID) == ITriStateControlData::kSelected;
    ++State().fApplied;
    State().fAppliedBy = widgetID;
  }
  void UserCancelled() override { ++State().fCancelled; }
  void ClosingDialog() override {
    // The base class has its own work to do at closing, so the override must pass the call on as
    // well as count it.
    CDialogController::ClosingDialog();
    ++State().fClosing;
  }
};

// Asks before Cancel discards the dialog's edits, when the test wants it.
class TestConfirmingObserver final : public CDialogObserver {
public:
  explicit TestConfirmingObserver(IZmUnknown* boss) : CDialogObserver(boss) {}
  void Update(ChangeID change, ISubject* subject, ProtocolID protocol, void* data) override {
    // Every change the observer is told of comes through here, so the test narrows it to the
    // Cancel button being pressed. OK in the alert returns 1 and lets the dialog close; Cancel
    // returns 2 and keeps it open with its edits.
    if (protocol == IID_IBOOLEANCONTROLDATA && change == kTrueStateMessage &&
        WidgetIDOf(subject) == kCancelButtonWidgetID && State().fAskBeforeCancel)
      GetDialog()->SetCloseOnCancel(CAlert::ModalAlert(ZmString("Discard your changes?", ZmString::kNoTranslate),
                                                       ZmString("OK"), ZmString("Cancel"), ZmString(), 1, 2) == 1);
    // The base class gets every change, the Cancel press included, and gets it after the question,
    // so the answer is already set when it acts on the press.
    CDialogObserver::Update(change, subject, protocol, data);
  }
};

// One class serves several panels and tells them apart by the panel's widget ID. The lists keep
// the order of the calls and any repeats, so a test can see which panels were set up or applied,
// and when.
class TestPanelController final : public CDialogController {
public:
  explicit TestPanelController(IZmUnknown* boss) : CDialogController(boss) {}
  void InitializeDialogFields(IActiveContext*) override { State().fPanelsInitialized.push_back(GetPanel()->GetWidgetID()); }
  WidgetID ValidateDialogFields(IActiveContext*) override {
    // The fonts panel alone can refuse, and then only while the test asks for a font name and the
    // field is empty.
    if (GetPanel()->GetWidgetID() == kFontsPanelWID && State().fFontNameRequired && GetTextControlData(kFontNameWID).empty())
      return kFontNameWID;
    return kInvalidWidgetID;
  }
  void ApplyDialogFields(IActiveContext*, WidgetID) override { State().fPanelsApplied.push_back(GetPanel()->GetWidgetID()); }
};

// The view is a template argument because the panel creators are installed by class: each view
// needs a class, and an implementation ID, of its own.
template <RsrcID kView>
class TestPanelCreator final : public CPanelCreator {
public:
  explicit TestPanelCreator(IZmUnknown* boss) : CPanelCreator(boss) {}
  RsrcID GetPanelRsrcID() const override { return kView; }
};

template <ServiceID kService>
class TestServiceProvider final : public CServiceProvider {
public:
  explicit TestServiceProvider(IZmUnknown* boss) : CServiceProvider(boss) {}
  ~TestServiceProvider() override = default;
  ServiceID GetServiceID() override { return kService; }
};

class TestDialogCreator final : public CDialogCreator {
public:
  explicit TestDialogCreator(IZmUnknown* boss) : CDialogCreator(boss) {}
  // The dialog is made and handed back unopened; opening it is left to the caller.
  IDialog* CreateDialog() override {
    return CreateNewDialog(RsrcSpec::View(kTestPluginID, kSelectableDialogView), IDialog::kMovableModal);
  }
  RsrcID GetOrderedPanelsRsrcID() const override { return 230; }
};

// Shows the shared state in the menus and changes it when an action is performed, so the next
// update shows the result of the last action.
class TestMenuComponent final : public CActionComponent {
public:
  explicit TestMenuComponent(IZmUnknown* boss) : CActionComponent(boss) {}
  ~TestMenuComponent() override = default;
  void UpdateActionStates(IActiveContext*, ActionStateList* list, IZmUnknown* widget) override {
    // One entry is added for each update, not for each action in the list.
    State().fUpdated.push_back(WidgetName(widget));
    InterfacePtr<IControlView> view(widget, IID_ICONTROLVIEW);
    for (int32 n = 0; n < list->Length(); ++n) {
      switch (list->GetNthAction(n)) {
        case kShowChecksAction:
          list->SetNthActionState(n, State().fChecksShown ? kEnabledAndChecked : kEnabledAction);
          // The name depends on where the menu is shown: the menu button says "Open Checks", and
          // any other widget, or none, "Show Checks".
          list->SetNthActionName(n, ZmString(view && view->GetWidgetID() == kMenuButtonWID ? "Open Checks" : "Show Checks",
                                             ZmString::kNoTranslate));
          break;
        case kPackageAction:
          list->SetNthActionState(n, State().fPackagingForbidden ? kDisabled_Unselected : kEnabledAction);
          break;
        case kRowsAction:
          // The name is built afresh on each update, so after the action has set the rows to 50
          // the item reads "Rows: 50". Its state is left as it came.
          list->SetNthActionName(n, ZmString("Rows: " + std::to_string(State().fRows), ZmString::kNoTranslate));
          break;
        case kTogglePanelAction: {
          InterfacePtr<IPanelMgr> panels(PanelUtils::QueryPanelMgr());
          // The check mark comes from the panel manager and not from the shared state, so it is
          // right even when the panel was shown or hidden by other means.
          list->SetNthActionState(n, panels->IsPanelWithWidgetIDShown(kChecksPanelWID) ? kEnabledAndChecked : kEnabledAction);
          break;
        }
        default:
          break;
      }
    }
  }
  void DoAction(IActiveContext*, ActionID action, IZmUnknown* widget) override {
    // Action and widget go into one string: action 0x1A performed from no widget is kept as
    // "0x1A@none".
    State().fPerformed.push_back(Hex(action) + "@" + WidgetName(widget));
    if (action == kShowChecksAction) State().fChecksShown = !State().fChecksShown;
    if (action == kRowsAction) State().fRows = 50;
    if (action == kTogglePanelAction) {
      InterfacePtr<IPanelMgr> panels(PanelUtils::QueryPanelMgr());
      // Asks the same question as the update above, so the action does the opposite of what the
      // check mark shows.
      if (panels->IsPanelWithWidgetIDShown(kChecksPanelWID)) panels->HidePanelByWidgetID(kChecksPanelWID);
      else panels->MakePanelActive(kChecksPanelWID);
    }
    if (action == kPackageAction) {
      // Opens a dialog and returns, as a menu action that opens a dialog does.
      InterfacePtr<IDialogMgr> mgr(DialogMgrUtils::QueryDialogMgr());
      InterfacePtr<IDialog> dialog(mgr->CreateNewDialog(RsrcSpec::View(kTestPluginID, kNameDialogView), IDialog::kMovableModal));
      dialog->Open();
    }
  }
};

// The component the menus name for the panel toggle; the filter hands the
// action to TestMenuComponent, so it is never asked.
class TestRetiredComponent final : public CActionComponent {
public:
  explicit TestRetiredComponent(IZmUnknown* boss) : CActionComponent(boss) {}
  ~TestRetiredComponent() override = default;
  void UpdateActionStates(IActiveContext*, ActionStateList* list, IZmUnknown*) override {
    // The count should stay at zero. If the component is asked after all, its items are disabled
    // too, so the mistake shows in the menu as well.
    ++State().fRetiredComponentAsked;
    for (int32 n = 0; n < list->Length(); ++n) list->SetNthActionState(n, kDisabled_Unselected);
  }
};

class TestFilter final : public CZmUnknown<IActionFilter> {
public:
  explicit TestFilter(IZmUnknown* boss) : CZmUnknown<IActionFilter>(boss) {}
  // The component's class is changed in place and the action ID is left alone, so the new
  // component is asked for the same action. Other actions pass through unchanged.
  void FilterAction(ClassID* componentClass, ActionID* action) override {
    if (*action == kTogglePanelAction) *componentClass = 0x7D07;
  }
};

// A panel that is at least 325 wide and 200 high.
class TestConstrainedPanelView final : public LMPanelView {
public:
  explicit TestConstrainedPanelView(IZmUnknown* boss) : LMPanelView(boss) {}
  // Each side is raised on its own and nothing is made smaller: a wish of 300 by 400 becomes 325
  // by 400.
  ZmPoint ConstrainDimensions(const ZmPoint& desired) const override {
    return ZmPoint(std::max<ZmReal>(desired.X(), 325.0), std::max<ZmReal>(desired.Y(), 200.0));
  }
};

// Counts attaching and detaching and does nothing else. The two counts should agree once the
// panels it belongs to are gone.
class TestCountingObserver final : public CObserver {
public:
  explicit TestCountingObserver(IZmUnknown* boss) : CObserver(boss) {}
  void AutoAttach() override { ++State().fPanelAttached; }
  void AutoDetach() override { ++State().fPanelDetached; }
};

}  // namespace

void DialogsTest::SetUp() {
  // The state is renewed before the base class starts the host, because the start may already call
  // the implementations. The other way round, what they recorded would be wiped.
  State() = TestState();
  HostTest::SetUp();
}

// Runs at every start of the host, so a test that stops and starts it finds the implementations
// installed in the new session too.
void DialogsTest::HostStarted() {
  layoria::ObjectModel& model = App().GetObjectModel();
  testsupport::Install<TestNameController>(model, kTestPluginID, 0x7D81);
  testsupport::Install<TestConfirmingObserver>(model, kTestPluginID, 0x7D82);
  testsupport::Install<TestPanelController>(model, kTestPluginID, 0x7D83);
  // The template argument is the panel's view and the last number the implementation ID; each pair
  // must stay distinct.
  testsupport::Install<TestPanelCreator<220>>(model, kTestPluginID, 0x7D84);
  testsupport::Install<TestPanelCreator<221>>(model, kTestPluginID, 0x7D85);
  testsupport::Install<TestPanelCreator<222>>(model, kTestPluginID, 0x7D86);
  testsupport::Install<TestServiceProvider<kTestDialogService>>(model, kTestPluginID, 0x7D87);
  testsupport::Install<TestDialogCreator>(model, kTestPluginID, 0x7D88);
  testsupport::Install<TestMenuComponent>(model, kTestPluginID, 0x7D89);
  testsupport::Install<TestFilter>(model, kTestPluginID, 0x7D8A);
  testsupport::Install<TestServiceProvider<kActionFilterService>>(model, kTestPluginID, 0x7D8B);
  testsupport::Install<TestConstrainedPanelView>(model, kTestPluginID, 0x7D8C);
  testsupport::Install<TestCountingObserver>(model, kTestPluginID, 0x7D8D);
  testsupport::Install<TestRetiredComponent>(model, kTestPluginID, 0x7D8E);
  ViewsTest::HostStarted();
  // Services are registered from the classes the model holds at this moment, so this comes after
  // the installs and the base class's start.
  layoria::ServiceRegistry::Current()->RegisterServicesOf(model.GetClasses());
  fDialogs.reset(DialogDriverUtils::QueryDialogDriver());
  ASSERT_TRUE(fDialogs);
}

void DialogsTest::HostStopping() {
  // The driver belongs to the running host, so the fixture lets go of it before the base class
  // does its part of the stop. The next start asks for a new one.
  fDialogs.reset();
  ViewsTest::HostStopping();
}

}  // namespace ui_dialogs_test
