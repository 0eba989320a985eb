// The profiles dialog's shared utilities: the dirty state and the change
// messages, the edit profile loaded and written back, the name fields, the
// profile list, the order of categories and rules, the category check box.
#include <gtest/gtest.h>

#include <functional>

#include "host/core/DebugAssert.h"
#include "host/core/IObjectModel.h"
#include "host/core/IObserver.h"
#include "host/core/ISubject.h"
#include "host/core/Utils.h"
#include "host/doc/ILayoutUIUtils.h"
#include "host/preflight/IPreflightManager.h"
#include "host/preflight/IPreflightRuleData.h"
#include "host/preflight/IPreflightRuleInfo.h"
#include "host/preflight/IPreflightRuleList.h"
#include "host/preflight/IPreflightRuleRegistry.h"
#include "host/ui/IBoolData.h"
#include "host/ui/IStringData.h"
#include "host/ui/IStringListControlData.h"
#include "host/ui/ITextControlData.h"
#include "host/ui/ITriStateControlData.h"
#include "host/ui/WidgetUtils.h"
#include "host/ui/tree/IListBoxController.h"
#include "preflightui/source/profiles/ProfileDlgRuleNodeID.h"
#include "tests/profiles/ProfilesFixture.h"

namespace profilestest {
namespace {

using Names = std::vector<std::string>;
// The default profile's stored name, which is a key and not the text people see.
constexpr const char* kBasic = "kDefaultProfileName";
// This rule is on in a newly added profile, so turning it off is a change the tests can see.
constexpr const char* kFonts = "LYPF_MissingFonts";
constexpr const char* kResolution = "LYPF_ImageResolution";

// Records what a subject announces.
class Recorder final : public IObserver {
public:
  struct Entry {
    ChangeID fChange;
    void* fChangedBy;
  };
  // The recorder lives on the test's stack, so reference counting does nothing and its lifetime is
  // that of the enclosing scope.
  IZmUnknown* QueryInterface(InterfaceID) const override { return nullptr; }
  void AddRef() const override {}
  void Release() const override {}
  void AutoAttach() override {}
  void AutoDetach() override {}
  void Update(ChangeID change, ISubject*, ProtocolID protocol, void* changedBy) override {
    // Messages on other protocols of the same subject are dropped. The changedBy pointer is kept
    // only to be compared, so it need not stay valid.
    if (protocol == fProtocol) fEntries.push_back({change, changedBy});
  }
  void LazyUpdate(ISubject*, ProtocolID, const LazyNotificationData*) override {}

  // Call it once for each recorder: the destructor detaches only from the subject followed last.
  // The object must offer ISubject, as the result is used without a check.
  void Follow(const IZmUnknown* object, ProtocolID protocol) {
    // reset takes over the reference from QueryInterface, so the subject stays alive until the
    // destructor has detached from it.
    fSubject.reset(static_cast<ISubject*>(object->QueryInterface(IID_ISUBJECT)));
    fProtocol = protocol;
    fSubject->AttachObserver(this, protocol);
  }
  // Detaching here keeps the subject from calling a recorder that has gone out of scope.
  ~Recorder() {
    if (fSubject) fSubject->DetachObserver(this, fProtocol);
  }
  std::vector<Entry> fEntries;

private:
  InterfacePtr<ISubject> fSubject;
  ProtocolID fProtocol = 0;
};

// Short cuts to the dialog's parts. The tests first call Initialize on the manager, which sets up
// the working copies, and then SelectProfile, which loads one of them into the edit profile.
// Indexes refer to the working set, where a document's embedded profile comes first.
class UtilsTest : public ProfilesTest {
protected:
  IDocument* Front() const { return Utils<ILayoutUIUtils>()->GetFrontDocument(); }
  // Embedded entries are skipped by default, so a name that is both embedded and stored finds the
  // application's entry. With an embedded "Print" at 0, IndexOf("Print") still gives the later
  // one.
  int32 IndexOf(const std::string& name, bool skipEmbedded = true) const {
    return Manager()->FindProfileIndex(ZmString(name, ZmString::kNoTranslate), skipEmbedded);
  }
  // T must be the interface that iid names; the cast cannot check it.
  template <class T>
  InterfacePtr<T> Widget(WidgetID id, InterfaceID iid) const {
    return InterfacePtr<T>(static_cast<T*>(WidgetUtils::QueryNestedWidget(DialogPanel(), id, iid)));
  }
  // Queried afresh at each call, and the returned pointer holds the reference.
  InterfacePtr<IPreflightProfile> Edit() const {
    return InterfacePtr<IPreflightProfile>(DlgUtils()->QueryEditProfile());
  }
  InterfacePtr<IPreflightRuleRegistry> Registry() const {
    InterfacePtr<IPreflightManager> engine(QueryPreflightManager());
    return InterfacePtr<IPreflightRuleRegistry>(engine->QueryRuleRegistry());
  }
};

TEST_F(UtilsTest, MessagesAreBroadcastOnTheDialogsProtocolAndTheEditingOnesMarkItDirty) {
  Manager()->Initialize(nullptr);
  auto utils = DlgUtils();
  Recorder recorder;
  recorder.Follow(DialogPanel(), IID_IPROFILEDLGUTILS);
  // fDirties is true for the messages that stand for an edit of the profile; the others only
  // report or ask for something.
  struct Case {
    ChangeID fMessage;
    bool fDirties;
  };
  const Case cases[] = {
      {kProfileDlgDescriptionChangedMsg, true},  {kProfileDlgRuleDataChangedMsg, true},
      {kProfileDlgProfilesSavedMsg, false},      {kProfileDlgRuleStateChangedMsg, true},
      {kProfileDlgProfileListChangedMsg, false}, {kProfileDlgEditBasicProfileMsg, false},
      {kProfileDlgRuleUIChangedMsg, false},
  };
  WideString data("changed by");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fMessage);
    // The dirty state outlasts a message, so it is cleared for each case; otherwise the first
    // editing message would make all later ones look dirty.
    utils->ClearDirty();
    recorder.fEntries.clear();
    utils->BroadcastChange(c.fMessage, &data);
    ASSERT_EQ(recorder.fEntries.size(), 1u);
    EXPECT_EQ(recorder.fEntries[0].fChange, c.fMessage);
    // The caller's pointer has to arrive unchanged, as observers are given it to see who made the
    // change.
    EXPECT_EQ(recorder.fEntries[0].fChangedBy, &data);
    EXPECT_EQ(utils->IsDirty(), c.fDirties);
    // The manager's own modified flag for the selected profile must move together with the
    // dialog's dirty state.
    EXPECT_EQ(Manager()->IsSelectedModified(), c.fDirties);
  }
  for (bool on : {true, false}) {
    utils->ClearDirty();
    recorder.fEntries.clear();
    utils->BroadcastRuleStateChange(&data, on);
    ASSERT_EQ(recorder.fEntries.size(), 1u);
    // The direction is carried by the message itself, since changedBy is the same in both rounds.
    // Both directions count as edits.
    EXPECT_EQ(recorder.fEntries[0].fChange, on ? kProfileDlgCategoryRulesOnMsg : kProfileDlgCategoryRulesOffMsg);
    EXPECT_TRUE(utils->IsDirty());
  }
}

TEST_F(UtilsTest, TheSelectedCopyIsLoadedIntoTheEditProfileWithEveryRegisteredRule) {
  AddProfile("Print", "For the printer");
  auto manager = Manager();
  manager->Initialize(nullptr);
  InterfacePtr<IPreflightProfile> print(Working(IndexOf("Print")));
  // The working copy is changed before it is selected, so the edit profile must take both the
  // rule's state and its parameter from the copy.
  SetRuleOn(print.get(), kResolution, true);
  {
    InterfacePtr<IPreflightRuleList> rules(print->QueryRuleList());
    InterfacePtr<IPreflightRuleInfo> rule(rules->QueryRule(PreflightRuleID(kResolution)));
    InterfacePtr<IPreflightRuleData>(rule->QueryRuleData())
        ->SetData(WideString("color_min_res"), ScriptData(int32(300)));
  }
  DlgUtils()->SelectProfile(print.get(), true);

  EXPECT_EQ(InterfacePtr<IPreflightProfile>(manager->QuerySelectedProfile()), print);
  auto edit = Edit();
  EXPECT_EQ(Text(edit->GetName()), "Print");
  EXPECT_EQ(Text(edit->GetDescription()), "For the printer");
  InterfacePtr<IPreflightRuleList> editRules(DlgUtils()->QueryEditRuleList());
  // The edit profile lists every registered rule, whatever the copy itself holds, so the tree can
  // show a row for each.
  EXPECT_EQ(editRules->GetRuleCount(), Registry()->GetRuleCount());
  EXPECT_TRUE(RuleIsOn(edit.get(), kResolution));
  InterfacePtr<IPreflightRuleInfo> rule(DlgUtils()->QueryRuleInfo(PreflightRuleID(kResolution)));
  ASSERT_TRUE(rule);
  EXPECT_EQ(InterfacePtr<IPreflightRuleData>(rule->QueryRuleData())->GetData(WideString("color_min_res"), ScriptData()),
            ScriptData(int32(300)));
  // An unknown rule ID gives null, so callers have to check the result.
  EXPECT_EQ(DlgUtils()->QueryRuleInfo(PreflightRuleID("LYPF_NoSuchRule")), nullptr);
}

TEST_F(UtilsTest, LeavingACopyWritesTheEditProfileBackOnlyOnceTheDialogIsDirty) {
  AddProfile("Print");
  auto manager = Manager();
  auto utils = DlgUtils();
  manager->Initialize(nullptr);
  const int32 print = IndexOf("Print");
  const int32 basic = IndexOf(kBasic);
  utils->ClearDirty();
  utils->SelectProfile(Working(print).get(), true);
  // The edit is made straight on the edit profile, with no message sent, so the dialog does not
  // learn of it.
  SetRuleOn(Edit().get(), kFonts, false);
  utils->SelectProfile(Working(basic).get(), false);
  // Without the dirty state the edit is dropped on leaving, so code that changes the edit profile
  // must also mark the dialog dirty.
  EXPECT_TRUE(RuleIsOn(Working(print).get(), kFonts));
  EXPECT_FALSE(manager->IsProfileChanged(print));

  utils->SelectProfile(Working(print).get(), false);
  // The same edit as before; the only difference is the SetDirty that follows.
  SetRuleOn(Edit().get(), kFonts, false);
  utils->SetDirty();
  utils->SelectProfile(Working(basic).get(), false);
  EXPECT_FALSE(RuleIsOn(Working(print).get(), kFonts));
  EXPECT_TRUE(manager->IsProfileChanged(print));
  // Still dirty: the copy visited next is written back on leaving it too.
  utils->SelectProfile(Working(print).get(), false);
  // The dirty state belongs to the dialog and not to one profile. Leaving "Print" did not clear
  // it, so the default profile counts as changed after a visit in which nothing was edited.
  EXPECT_TRUE(manager->IsProfileChanged(basic));
}

TEST_F(UtilsTest, TheNameFieldsShowTheProfileAndWhetherItIsTheEmbeddedOne) {
  AddProfile("Print");
  // The document embeds a profile with the same name as a stored one, so the name alone cannot
  // tell the two entries apart.
  OpenDocument("brochure", "Print");
  Manager()->Initialize(Front());
  struct Case {
    const char* fWhat;
    int32 fIndex;
    const char* fName;
    bool fEnabled;
    bool fEmbedded;
  };
  // The embedded profile is at 0. The default profile is the one whose name box is disabled, as
  // its name is not to be edited.
  const Case cases[] = {
      {"the embedded profile", 0, "Print", true, true},
      {"the application profile of the same name", IndexOf("Print"), "Print", true, false},
      {"the default profile", IndexOf(kBasic), kBasic, false, false},
  };
  auto nameBox = Widget<IControlView>(kProfileDlgNameWidgetID, IID_ICONTROLVIEW);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fWhat);
    DlgUtils()->SelectProfile(Working(c.fIndex).get(), false);
    EXPECT_EQ(Text(Widget<ITextControlData>(kProfileDlgNameWidgetID, IID_ITEXTCONTROLDATA)->GetString()), c.fName);
    EXPECT_EQ(nameBox->IsEnabled(), c.fEnabled);
    // Besides its visible text, the name box keeps the profile's name and an embedded flag as
    // data. Together they identify the shown profile even when two share a name or the text is
    // being edited.
    EXPECT_EQ(Text(Widget<IStringData>(kProfileDlgNameWidgetID, IID_ISTRINGDATA)->GetString()), c.fName);
    EXPECT_EQ(Widget<IBoolData>(kProfileDlgNameWidgetID, IID_IBOOLDATA)->GetBool(), c.fEmbedded);
    // The label is emptied again for the other profiles, so it does not linger after the embedded
    // one is left.
    EXPECT_EQ(Text(Widget<ITextControlData>(kProfileDlgEmbeddedSelectedLabelWID, IID_ITEXTCONTROLDATA)->GetString()),
              c.fEmbedded ? "kEmbeddedSelectedLabel" : "");
  }
}

TEST_F(UtilsTest, TheProfileListShowsTheWorkingSetAndSelectsTheNamedEntryWithNotice) {
  AddProfile("Print");
  AddProfile("Proof");
  OpenDocument("brochure", "Proof");
  Manager()->Initialize(Front());
  auto utils = DlgUtils();
  auto list = Widget<IControlView>(kProfileDlgProfileListWID, IID_ICONTROLVIEW);
  auto selection = Widget<IListBoxController>(kProfileDlgProfileListWID, IID_ILISTBOXCONTROLLER);
  Recorder recorder;
  recorder.Follow(list.get(), IID_ISTRINGLISTCONTROLDATA);
  struct Case {
    const char* fName;
    bool fEmbedded;
    int32 fSelected;
  };
  // The list is the embedded "Proof" at 0, the default profile at 1, "Print" at 2 and the stored
  // "Proof" at 3. Name and embedded flag must both match; when no entry does, the first one is
  // selected.
  const Case cases[] = {
      {"Proof", true, 0},   {"Proof", false, 3},
      {"Print", false, 2},  {"Print", true, 0},  // only an application entry has that name
      {"Nobody", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.fName) + (c.fEmbedded ? " embedded" : ""));
    // The list is rebuilt for each case, so the notices of the one before must go first.
    recorder.fEntries.clear();
    utils->BuildProfileList(list.get(), ZmString(c.fName, ZmString::kNoTranslate), c.fEmbedded);
    InterfacePtr<IStringListControlData> items(list, IID_ISTRINGLISTCONTROLDATA);
    Names shown;
    for (int32 n = 0; n < items->Length(); ++n) shown.push_back(Text(items->GetString(n)));
    EXPECT_EQ(shown, (Names{"Proof", kBasic, "Print", "Proof"}));
    EXPECT_EQ(selection->GetSelected(), c.fSelected);
    EXPECT_FALSE(recorder.fEntries.empty());
    ZmString name;
    // Starts at -2, which is neither a list index nor the -1 used for no entry, so a value that
    // was never written would show.
    int32 index = -2;
    // The result tells whether the selected entry is the embedded one, which here is true only at
    // index 0.
    EXPECT_EQ(utils->GetSelectedProfileName(name, &index), c.fSelected == 0);
    EXPECT_EQ(index, c.fSelected);
  }
  // Nothing selected: the first item is taken, and selected without notice.
  selection->DeselectAll(false, false);
  // Clears what the deselecting may have announced, so the check below sees only what
  // GetSelectedProfileName does.
  recorder.fEntries.clear();
  ZmString name;
  int32 index = -2;
  // A query with a side effect: when nothing is selected it selects item 0. Here that is the
  // embedded "Proof", hence the true result.
  EXPECT_TRUE(utils->GetSelectedProfileName(name, &index));
  EXPECT_EQ(Text(name), "Proof");
  EXPECT_EQ(index, 0);
  EXPECT_EQ(selection->GetSelected(), 0);
  EXPECT_TRUE(recorder.fEntries.empty());
  // The name still holds "Proof", so an index of -1 must empty it and not leave it as it was.
  utils->GetListProfileName(-1, name);
  EXPECT_TRUE(name.empty());
}

TEST_F(UtilsTest, TheRulesTreeShowsTheFixedCategoriesAndEachCategorysRulesByName) {
  Manager()->Initialize(nullptr);
  auto utils = DlgUtils();
  utils->SelectProfile(Working(0).get(), true);
  Names categories;
  for (int32 n = 0; n < utils->GetCategoryCount(); ++n) categories.push_back(Text(utils->GetNthCategorySorted(n)));
  // This order is fixed and not alphabetical. The tree numbers its category nodes by it.
  EXPECT_EQ(categories, (Names{"kLinksRuleCategory", "kColorRuleCategory", "kObjectsRuleCategory", "kTextRuleCategory",
                               "kDocumentRuleCategory"}));
  auto registry = Registry();
  int32 total = 0;
  for (int32 i = 0; i < static_cast<int32>(categories.size()); ++i) {
    const ZmString category(categories[static_cast<std::size_t>(i)]);
    SCOPED_TRACE(Text(category));
    // Looking up the index must undo looking up the nth entry, as the tree goes both ways between
    // nodes and positions.
    EXPECT_EQ(utils->GetCategoryIndexSorted(category), i);
    ZmString previous;
    for (int32 n = 0; n < utils->GetRuleCount(category); ++n) {
      const PreflightRuleID rule = utils->GetNthRuleSorted(category, n);
      EXPECT_EQ(utils->GetRuleIndexSorted(category, rule), n);
      ZmString shown = registry->GetRuleDisplayName(rule);
      // Translated before comparing, because the rules are sorted by the name shown and not by
      // their keys.
      shown.Translate();
      // Two equal names in a row are allowed. The empty string at the start sorts before any name,
      // so the first rule passes.
      EXPECT_LE(previous.Compare(shown), 0) << Text(shown);
      previous = shown;
      ++total;
    }
  }
  // A rule whose category is not among the five would never be shown, and the total would fall
  // short of the registry's count.
  EXPECT_EQ(total, registry->GetRuleCount());
}

TEST_F(UtilsTest, ACategorysBoxShowsWhetherAllNoneOrSomeOfItsRulesAreOn) {
  Manager()->Initialize(nullptr);
  auto utils = DlgUtils();
  utils->SelectProfile(Working(0).get(), true);
  const ZmString links(PreflightCategory::kLinks);
  std::vector<PreflightRuleID> rules;
  Registry()->GetCategoryRuleIDs(links, rules);
  // With a single rule there could be no mixed state, and the last two cases would mean nothing.
  ASSERT_GE(rules.size(), 2u);
  // A check box made for this test, outside the dialog, so that nothing but UpdateCategoryCheckBox
  // sets it.
  InterfacePtr<IControlView> box(CreateObject2<IControlView>(kCheckBoxWidgetBoss));
  InterfacePtr<ITriStateControlData> state(box, IID_ITRISTATECONTROLDATA);
  Recorder recorder;
  recorder.Follow(box.get(), IID_ITRISTATECONTROLDATA);
  const NodeID node = ProfileDlgRuleNodeID::Category(links, 2);
  // Sets the first rule apart from the others, which is enough to make all, none and both kinds of
  // mixture.
  auto setRules = [&](bool firstOn, bool othersOn) {
    for (std::size_t i = 0; i < rules.size(); ++i)
      InterfacePtr<IPreflightRuleInfo>(utils->QueryRuleInfo(rules[i]))
          ->SetRuleState((i == 0 ? firstOn : othersOn) ? kPreflightRuleOn : kPreflightRuleOff);
  };
  struct Case {
    bool fFirstOn, fOthersOn;
    ITriStateControlData::TriState fShown;
  };
  // The mixture is tried both ways round, so looking at the first rule alone would not pass. The
  // list ends on a mixed case, which leaves the box at kUnknown for the check after the loop.
  const Case cases[] = {{true, true, ITriStateControlData::kSelected},
                        {false, false, ITriStateControlData::kUnselected},
                        {false, true, ITriStateControlData::kUnknown},
                        {true, false, ITriStateControlData::kUnknown}};
  for (const Case& c : cases) {
    setRules(c.fFirstOn, c.fOthersOn);
    utils->UpdateCategoryCheckBox(node, box.get());
    EXPECT_EQ(state->GetState(), c.fShown);
  }
  EXPECT_TRUE(recorder.fEntries.empty());  // set without notice

  // Only a category's node has a box.
  DebugAssertions::Clear();
  utils->UpdateCategoryCheckBox(ProfileDlgRuleNodeID::BaseCategory(), box.get());
  EXPECT_TRUE(DebugAssertions::WasRaised("ruleNode->IsCategoryNode ()"));
  // Still the state from the last case: a node that is no category raises the assertion and leaves
  // the box as it was.
  EXPECT_EQ(state->GetState(), ITriStateControlData::kUnknown);
}

TEST_F(UtilsTest, TheDefaultProfileIsKnownByItsStoredName) {
  AddProfile("Print");
  Manager()->Initialize(nullptr);
  auto utils = DlgUtils();
  EXPECT_TRUE(utils->IsDefaultProfileName(ZmString(kBasic)));
  // The text shown for the default profile is not its name, so a profile that someone calls
  // "[Basic]" is not taken for it.
  EXPECT_FALSE(utils->IsDefaultProfileName(ZmString("[Basic]", ZmString::kNoTranslate)));
  // Initialize alone does not make the default profile the selected one here.
  EXPECT_FALSE(utils->SelectedIsDefaultProfile());
  utils->SelectProfile(Working(IndexOf(kBasic)).get(), false);
  EXPECT_TRUE(utils->SelectedIsDefaultProfile());
  utils->SelectProfile(Working(IndexOf("Print")).get(), false);
  EXPECT_FALSE(utils->SelectedIsDefaultProfile());
}

}  // namespace
}  // namespace profilestest
