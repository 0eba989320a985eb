/*
 * Shows the rules tree in a window, drives it with clicks and keys, and reads back both its
 * widgets and the edit rule list behind them. HostStarted fetches the drivers and registers a
 * counting observer; a test may then choose a working profile before OpenTree builds the window.
 * OpenTree ends in UseTreeOf, which sets the panel and tree that the later lookups query for their
 * interfaces. Nodes are found by walking the adapter, and ShowRow turns a node into the row that
 * Find and Click work on. HostStopping closes the window and lets go of everything.
 */
#include "tests/profiles/RulesTreeFixture.h"

#include <map>

#include "host/core/CObserver.h"
#include "host/core/DebugAssert.h"
#include "host/core/LocaleSetting.h"
#include "host/core/MemoryStream.h"
#include "host/core/Utils.h"
#include "host/preflight/IPreflightManager.h"
#include "host/preflight/IPreflightOptions.h"
#include "host/preflight/IPreflightProfileList.h"
#include "host/preflight/IPreflightRuleInfo.h"
#include "host/preflight/IPreflightRuleList.h"
#include "host/preflight/PreflightCmdUtils.h"
#include "host/preflight/PreflightIDs.h"
#include "host/ui/IPanelControlData.h"
#include "host/ui/ITextControlData.h"
#include "host/ui/ITriStateControlData.h"
#include "host/ui/IWidgetParent.h"
#include "host/ui/WidgetUtils.h"
#include "host/ui/WindowUtils.h"
#include "host/ui/dialog/IDialogLayoutUtils.h"
#include "layoria/core/ClassDefinition.h"
#include "layoria/core/ObjectModel.h"
#include "layoria/ui/ViewFactory.h"
#include "plugin/PrelumenIDs.h"
#include "preflightui/source/profiles/RulesTreeIDs.h"
#include "tests/support/Install.h"

namespace rulestreetest {
namespace {
// IDs for the test's own observer: HostStarted registers MessageCounter under kCounterImpl and
// names it in kCounterBoss, which UseTreeOf then creates.
constexpr PluginID kTestPlugIn = 0x7E00;
constexpr ImplementationID kCounterImpl = 0x7E10;
constexpr ClassID kCounterBoss = 0x7E20;

// Counts the dialog's change messages.
class MessageCounter : public CObserver {
 public:
  explicit MessageCounter(IZmUnknown* boss) : CObserver(boss) {}
  void Update(ChangeID change, ISubject*, ProtocolID protocol, void*) override {
    // Changes that arrive under another protocol are left out; a message seen for the first time
    // starts from 0.
    if (protocol == IID_IPROFILEDLGUTILS) ++fCounts[change];
  }
  std::map<ChangeID, int32> fCounts;
};

// Visits every widget below the view, parents before their children, but not the view itself. A
// widget without panel data ends its branch.
void Collect(const IControlView* view, const std::function<void(IControlView*)>& visit) {
  InterfacePtr<IPanelControlData> children(view, IID_IPANELCONTROLDATA);
  for (int32 i = 0; children && i < children->Length(); ++i) {
    IControlView* child = children->GetWidget(i);
    visit(child);
    Collect(child, visit);
  }
}
}  // namespace

NodeFields FieldsOf(const NodeID& node) {
  NodeFields fields;
  // A null node keeps the defaults: no hierarchy, number -1 and empty strings, so it matches no
  // rule or category that is looked for.
  if (!node) return fields;
  MemoryStream out;
  node.Get()->Write(&out);
  MemoryStream in(out.TakeBuffer());
  int32 hierarchy = 0;
  WideString ruleID;
  ZmString category;
  // The stream carries no field names, so these reads must keep the order and types in which the
  // node writes itself: hierarchy, number, rule ID, category.
  in.XferInt32(hierarchy);
  in.XferInt32(fields.fNumber);
  in.XferWideString(ruleID);
  in.XferZmString(category);
  fields.fHierarchy = hierarchy != 0;
  fields.fRuleID = ruleID.GetUTF8String();
  fields.fCategory = category.GetUTF8String();
  return fields;
}

void RulesTreeTest::HostStarted() {
  fDriver.reset(QueryUIDriver());
  fDialogs.reset(DialogDriverUtils::QueryDialogDriver());
  layoria::ObjectModel& model = App().GetObjectModel();
  testsupport::Install<MessageCounter>(model, kTestPlugIn, kCounterImpl);
  layoria::ClassDefinition counter;
  counter.fID = kCounterBoss;
  counter.fName = "kRulesTreeTestCounterBoss";
  // Ties the observer interface to MessageCounter, so that asking a kCounterBoss object for
  // IID_IOBSERVER reaches the counts.
  counter.fInterfaces.push_back({IID_IOBSERVER, kCounterImpl});
  std::string error;
  ASSERT_TRUE(model.GetClasses().Define(counter, &error)) << error;
}

void RulesTreeTest::HostStopping() {
  // The window closes while the counter and drivers are still held. It is null when a test never
  // opened the tree.
  if (fWindow) fWindow->Close();
  fWindow.reset();
  fCounter.reset();
  // Plain pointers that hold no reference: they point into the window's content and must not
  // outlive it.
  fTree = fPanel = nullptr;
  fDialogs.reset();
  fDriver.reset();
}

void RulesTreeTest::UseWorkingProfile(const std::string& name) {
  // The profile is created first, so that the options set below name one that exists. A failed
  // ASSERT here leaves only this helper; the calling test runs on.
  ASSERT_EQ(PreflightCmdUtils::CreateProfile(ZmString(name, ZmString::kNoTranslate), ZmString()), kSuccess) << name;
  InterfacePtr<IPreflightManager> engine(QueryPreflightManager());
  InterfacePtr<IPreflightOptions> current(engine->QueryApplicationOptions());
  InterfacePtr<IPreflightOptions> options(CreateObject2<IPreflightOptions>(kPreflightOptionsBoss));
  ASSERT_TRUE(current && options);
  // Starting from a copy of the current options means that only the profile name changes.
  options->CopyOptions(current.get());
  options->SetProfileName(ZmString(name, ZmString::kNoTranslate));
  ASSERT_EQ(PreflightCmdUtils::SetApplicationOptions(options.get()), kSuccess);
}

void RulesTreeTest::OpenTree() {
  std::string error;
  InterfacePtr<IControlView> content = layoria::ViewFactory::CreateView(
      kPrelumenPluginID, kProfileDlgRulesTreePreviewRsrcID, LocaleSetting::GetLocale().GetCode(), &error);
  ASSERT_TRUE(content) << error;
  Utils<IDialogLayoutUtils> layout;  // mirrored right to left, as the profiles dialog is
  // Done before the window is created, so that it is built around the adjusted layout.
  if (layout && layout->NeedsLayoutAdjustment(content.get())) layout->AdjustLayout(content.get());
  fWindow.reset(WindowUtils::CreateWindowForView(content.get(), ZmString("Rules", ZmString::kNoTranslate)));
  ASSERT_TRUE(fWindow);
  fWindow->Open();
  UseTreeOf(content.get());  // held by the window
}

// Counting starts here: messages sent before the observer is attached are not in Broadcasts. The
// panel must stay open while the test uses it, as only plain pointers to it are kept.
void RulesTreeTest::UseTreeOf(IControlView* panel) {
  fPanel = panel;
  fTree = Find(fPanel, kProfileDlgRulesTreeWID);
  ASSERT_TRUE(fTree);
  InterfacePtr<IObserver> counter(CreateObject2<IObserver>(kCounterBoss));
  InterfacePtr<ISubject> subject(DlgUtils()->QuerySubject());
  ASSERT_TRUE(counter && subject);
  subject->AttachObserver(counter.get(), IID_IPROFILEDLGUTILS);
  // Hands the reference over to fCounter, which keeps the counter alive after this function so
  // that Broadcasts can read it.
  fCounter.reset(counter.forget());
}

InterfacePtr<ITreeViewMgr> RulesTreeTest::TreeMgr() const {
  return InterfacePtr<ITreeViewMgr>(fTree, IID_ITREEVIEWMGR);
}

InterfacePtr<ITreeViewHierarchyAdapter> RulesTreeTest::Adapter() const {
  return InterfacePtr<ITreeViewHierarchyAdapter>(fTree, IID_ITREEVIEWHIERARCHYADAPTER);
}

// The dialog's interfaces are on the panel, while the tree's manager and adapter are on the tree
// widget.
InterfacePtr<IProfileDlgUtils> RulesTreeTest::DlgUtils() const {
  return InterfacePtr<IProfileDlgUtils>(fPanel, IID_IPROFILEDLGUTILS);
}

InterfacePtr<IPreflightDlgProfileManager> RulesTreeTest::Manager() const {
  return InterfacePtr<IPreflightDlgProfileManager>(fPanel, IID_IPREFLIGHTDLGPROFILEMANAGER);
}

NodeID RulesTreeTest::CategoryNode(const std::string& category) const {
  InterfacePtr<ITreeViewHierarchyAdapter> adapter = Adapter();
  const NodeID root = adapter->GetRootNode();
  for (int32 i = 0; i < adapter->GetNumChildren(root); ++i) {
    NodeID child = adapter->GetNthChild(root, i);
    if (FieldsOf(child).fCategory == category) return child;
  }
  // Records a failure but lets the test go on: the null node gives a null row in ShowRow, and a
  // null widget makes Click return false.
  ADD_FAILURE() << "no category " << category;
  return NodeID();
}

NodeID RulesTreeTest::RuleNode(const std::string& ruleID) const {
  InterfacePtr<ITreeViewHierarchyAdapter> adapter = Adapter();
  const NodeID root = adapter->GetRootNode();
  // Starts at the second child of the root; the first is not searched for rules.
  for (int32 i = 1; i < adapter->GetNumChildren(root); ++i) {
    const NodeID category = adapter->GetNthChild(root, i);
    for (int32 r = 0; r < adapter->GetNumChildren(category); ++r) {
      NodeID rule = adapter->GetNthChild(category, r);
      if (FieldsOf(rule).fRuleID == ruleID) return rule;
    }
  }
  ADD_FAILURE() << "no rule " << ruleID;
  return NodeID();
}

NodeID RulesTreeTest::RuleDataNode(const std::string& ruleID) const {
  const NodeID rule = RuleNode(ruleID);
  // A rule's parameters sit in one row, the first child of the rule's node.
  return rule ? Adapter()->GetNthChild(rule, 0) : NodeID();
}

IControlView* RulesTreeTest::ShowRow(const NodeID& node) {
  InterfacePtr<ITreeViewMgr> mgr = TreeMgr();
  if (!node || !mgr) return nullptr;
  // Scrolling comes before the lookup, so that the node has a row to return and a click can reach
  // it.
  mgr->ScrollToNode(node, ITreeViewMgr::kScrollIntoView);
  return mgr->GetNodeWidget(node);
}

IControlView* RulesTreeTest::ParamRow(const std::string& ruleID, const std::string& key) {
  IControlView* found = nullptr;
  Collect(ShowRow(RuleDataNode(ruleID)), [&](IControlView* view) {
    InterfacePtr<IProfileDlgRuleDataPanelHandler> handler(view, IID_IPROFILEDLGRULEDATAPANELHANDLER);
    // The first match wins. Collect cannot stop early, so the test of found keeps later widgets
    // from replacing it.
    if (!found && handler && handler->GetDataKey() == WideString(key)) found = view;
  });
  return found;
}

InterfacePtr<IProfileDlgRuleDataPanelHandler> RulesTreeTest::ParamHandler(const std::string& ruleID,
                                                                          const std::string& key) {
  return InterfacePtr<IProfileDlgRuleDataPanelHandler>(ParamRow(ruleID, key), IID_IPROFILEDLGRULEDATAPANELHANDLER);
}

IControlView* RulesTreeTest::Find(const IControlView* row, WidgetID widgetID) {
  InterfacePtr<IPanelControlData> panel(row, IID_IPANELCONTROLDATA);
  return panel ? panel->FindWidget(widgetID) : nullptr;
}

bool RulesTreeTest::EditRuleOn(const std::string& ruleID) const {
  InterfacePtr<IPreflightRuleInfo> rule(DlgUtils()->QueryRuleInfo(PreflightRuleID(ruleID)));
  // A rule that is not in the list reads as off, just like one that is switched off.
  return rule && rule->IsOn();
}

void RulesTreeTest::SetEditRuleOn(const std::string& ruleID, bool on) const {
  InterfacePtr<IPreflightRuleInfo> rule(DlgUtils()->QueryRuleInfo(PreflightRuleID(ruleID)));
  ASSERT_TRUE(rule) << ruleID;
  // Changes the list only; a test that has the tree open must call NodeChanged before it reads the
  // boxes.
  rule->SetRuleState(on ? kPreflightRuleOn : kPreflightRuleOff);
}

InterfacePtr<IPreflightRuleData> RulesTreeTest::EditRuleData(const std::string& ruleID) const {
  InterfacePtr<IPreflightRuleInfo> rule(DlgUtils()->QueryRuleInfo(PreflightRuleID(ruleID)));
  return InterfacePtr<IPreflightRuleData>(rule ? rule->QueryRuleData() : nullptr);
}

ScriptData RulesTreeTest::EditValue(const std::string& ruleID, const std::string& key) const {
  InterfacePtr<IPreflightRuleData> data = EditRuleData(ruleID);
  return data ? data->GetData(WideString(key), ScriptData()) : ScriptData();
}

InterfacePtr<IPreflightProfile> RulesTreeTest::Stored(const std::string& name) const {
  // Reads the application's own list and not the dialog's edit rule list, which EditValue reads.
  InterfacePtr<IPreflightManager> engine(QueryPreflightManager());
  InterfacePtr<IPreflightProfileList> list(engine->QueryApplicationProfileList());
  return InterfacePtr<IPreflightProfile>(list->QueryProfileByName(WideString(name)));
}

ScriptData RulesTreeTest::ValueIn(const IPreflightProfile* profile, const std::string& ruleID, const std::string& key) {
  // Each link of the chain is checked, so a missing profile, rule or rule data gives an empty
  // ScriptData and no crash.
  InterfacePtr<IPreflightRuleList> rules(profile ? profile->QueryRuleList() : nullptr);
  InterfacePtr<IPreflightRuleInfo> rule(rules ? rules->QueryRule(PreflightRuleID(ruleID)) : nullptr);
  InterfacePtr<IPreflightRuleData> data(rule ? rule->QueryRuleData() : nullptr);
  return data ? data->GetData(WideString(key), ScriptData()) : ScriptData();
}

bool RulesTreeTest::Click(const IControlView* widget) {
  if (!widget) return false;
  // The centre of the whole widget could lie outside the view: if only the top 8 of 20 units show,
  // the click goes to 4, not 10. With nothing visible no click is sent.
  const ZmRect visible = WidgetUtils::GetVisibleBBox(widget);
  return !visible.IsEmpty() && fDriver->ClickAt(visible.GetCenter());
}

bool RulesTreeTest::TypeInto(const IControlView* box, const std::string& text) {
  // Stops at the first step that fails. The order matters: the click gives focus, Ctrl+A selects
  // the old text so that typing replaces it, and Tab leaves the field.
  return Click(box) && fDriver->PressKey(kVirtualCharKey, kControlModifier, U'a') &&
         fDriver->TypeText(WideString(text)) && fDriver->PressKey(kVirtualTabKey);
}

void RulesTreeTest::SwitchRuleOn(const std::string& ruleID) {
  // A click on a rule that is already on would switch it off.
  if (EditRuleOn(ruleID)) return;
  ASSERT_TRUE(Click(Find(ShowRow(RuleNode(ruleID)), kProfileDlgRuleCheckBoxWID))) << fDriver->GetLastFailure();
  // Checked in the rule list as well, because a click can be delivered and still be refused by the
  // dialog.
  ASSERT_TRUE(EditRuleOn(ruleID)) << ruleID;
}

int32 RulesTreeTest::TriState(const IControlView* box) {
  InterfacePtr<ITriStateControlData> state(box, IID_ITRISTATECONTROLDATA);
  return state ? state->GetState() : -1;
}

std::string RulesTreeTest::Text(const IControlView* widget) {
  InterfacePtr<ITextControlData> text(widget, IID_ITEXTCONTROLDATA);
  // Tells a widget that has no text data from one whose text is empty.
  if (!text) return "?";
  ZmString shown = text->GetString();
  shown.Translate();
  return shown.GetUTF8String();
}

int32 RulesTreeTest::Broadcasts(ChangeID message) const {
  // The temporary interface pointer is gone after this line, but fCounter still holds the object,
  // so the plain pointer stays good.
  auto* counter = dynamic_cast<MessageCounter*>(InterfacePtr<IObserver>(fCounter.get(), IID_IOBSERVER).get());
  // -1 means that no counter is attached yet, which is different from 0 for a message that was
  // never sent.
  if (!counter) return -1;
  auto found = counter->fCounts.find(message);
  return found == counter->fCounts.end() ? 0 : found->second;
}

std::string RulesTreeTest::Assertions() {
  std::string all;
  for (const DebugAssertions::Record& record : DebugAssertions::Recorded())
    all += record.fFile + ":" + std::to_string(record.fLine) + ": " + record.fText + "\n";
  return all;
}

// Call this before the click that raises the alert, so that the answer is already waiting.
void RulesTreeTest::AnswerAlert(int16 button) { fDialogs->QueueAlertAnswer(AlertAnswer::Button(button)); }

std::vector<std::string> RulesTreeTest::AlertMessages() const {
  std::vector<std::string> messages;
  for (const AlertRecord& alert : fDialogs->GetAlertRecords()) messages.push_back(alert.fMessage.GetUTF8String());
  return messages;
}

}  // namespace rulestreetest
