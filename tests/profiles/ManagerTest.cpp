// The profiles dialog's working set: copies of the stored profiles in the
// dialog's database, mapped back to them, named uniquely, tracked.
#include <gtest/gtest.h>

#include <functional>

#include "host/core/DebugAssert.h"
#include "host/core/IDataBase.h"
#include "host/core/Utils.h"
#include "host/doc/ILayoutUIUtils.h"
#include "host/preflight/IPreflightManager.h"
#include "host/preflight/PreflightCmdUtils.h"
#include "host/ui/dialog/IDialogDataBase.h"
#include "tests/profiles/ProfilesFixture.h"
#include "tests/profiles/RefusedCalls.h"

namespace profilestest {
namespace {

using Names = std::vector<std::string>;
// Tests the set of profile copies that the dialog works on in its own database. Initialize fills
// it with the document's embedded profile, if there is one, followed by the application's
// profiles, and each test calls it before anything else on the manager. Edits go to the copies,
// and a source UID links a copy to its stored profile, or is kInvalidUID for one made in the
// dialog. AddOrUpdateProfile brings later changes of stored profiles back in. Positions shift when
// an entry is added in front or removed, so the tests mostly look entries up by name.
constexpr const char* kBasic = "kDefaultProfileName";
constexpr const char* kFonts = "LYPF_MissingFonts";  // on in the built-in profile

class ManagerTest : public ProfilesTest {
protected:
  IDocument* Front() const { return Utils<ILayoutUIUtils>()->GetFrontDocument(); }
  // Null when the dialog panel has no database of its own.
  IDataBase* DialogDataBase() const {
    InterfacePtr<IDialogDataBase> own(DialogPanel(), IID_IDIALOGDATABASE);
    return own ? own->GetDataBase() : nullptr;
  }
  // Embedded entries are skipped unless asked for, so a name shared by both kinds leads to the
  // application's copy. The name is taken literally, so the built-in profile is found by its key
  // and not by the name shown to users.
  int32 IndexOf(const std::string& name, bool skipEmbedded = true) const {
    return Manager()->FindProfileIndex(ZmString(name, ZmString::kNoTranslate), skipEmbedded);
  }
  // Gives the UID in the application's list, not that of the working copy. The name must exist
  // there, as the index is used unchecked.
  UID StoredUID(const std::string& name) const {
    return AppProfiles()->GetNthProfileUID(AppProfiles()->GetProfileIndex(WideString(name)));
  }
};

TEST_F(ManagerTest, CopiesTheEmbeddedProfileFirstThenTheApplicationProfilesInTheirOrder) {
  AddProfile("Print");
  AddProfile("Proof");
  IDataBase* document = OpenDocument("brochure", "Print");
  ASSERT_NE(document, nullptr);
  auto manager = Manager();
  // The profiles and the document have to be in place by now, since this call makes the copies.
  manager->Initialize(Front());

  // Position 0 is the embedded Print, 1 the built-in profile, 2 the application's Print and 3
  // Proof; the index checks below rest on this order.
  EXPECT_EQ(WorkingNames(), (Names{"Print", kBasic, "Print", "Proof"}));
  EXPECT_EQ(manager->GetEmbeddedProfileCount(), 1);
  EXPECT_EQ(manager->GetEmbeddedProfileIndex(), 0);
  // An embedded profile may share an application profile's name; each is found among its own kind.
  EXPECT_EQ(IndexOf("Print"), 2);
  EXPECT_EQ(IndexOf("Print", false), 0);
  EXPECT_EQ(manager->FindEmbeddedProfileIndex(ZmString("Print", ZmString::kNoTranslate)), 0);
  EXPECT_EQ(manager->FindEmbeddedProfileIndex(ZmString("Proof", ZmString::kNoTranslate)), -1);

  // Each copy knows its stored profile, and lives in the dialog's database.
  InterfacePtr<IPreflightManager> engine(QueryPreflightManager());
  InterfacePtr<IPreflightProfileList> embedded(engine->QueryProfileList(document));
  EXPECT_EQ(manager->GetNthSourceUID(0), embedded->GetNthProfileUID(0));
  for (const char* name : {kBasic, "Print", "Proof"}) {
    const int32 n = IndexOf(name);
    EXPECT_EQ(manager->GetNthSourceUID(n), StoredUID(name)) << name;
    EXPECT_FALSE(manager->IsProfileChanged(n)) << name;
  }
  for (int32 n = 0; n < manager->GetProfileCount(); ++n) EXPECT_EQ(::GetDataBase(Working(n).get()), DialogDataBase());
  // A UID is unique only within its database, so a document's profile and an application's profile
  // can have the same number. Each kind therefore has its own lookup.
  InterfacePtr<IPreflightProfile> embeddedCopy(manager->QueryEmbeddedProfileBySourceUID(embedded->GetNthProfileUID(0)));
  EXPECT_EQ(manager->GetProfileIndex(embeddedCopy.get()), 0);
  InterfacePtr<IPreflightProfile> printCopy(manager->QueryProfileBySourceUID(StoredUID("Print"), true));
  EXPECT_EQ(manager->GetProfileIndex(printCopy.get()), 2);
}

// With a null document there is nothing embedded, so the built-in profile moves up to position 0
// and the embedded index is -1.
TEST_F(ManagerTest, WithoutADocumentEveryEntryIsAnApplicationEntry) {
  AddProfile("Print");
  auto manager = Manager();
  manager->Initialize(nullptr);
  EXPECT_EQ(WorkingNames(), (Names{kBasic, "Print"}));
  EXPECT_EQ(manager->GetEmbeddedProfileCount(), 0);
  EXPECT_EQ(manager->GetEmbeddedProfileIndex(), -1);
  EXPECT_EQ(manager->QueryEmbeddedProfileByName(ZmString("Print", ZmString::kNoTranslate)), nullptr);
}

TEST_F(ManagerTest, BadIndexesAreRefusedWithTheirAssertionAndChangeNothing) {
  AddProfile("Print");
  auto manager = Manager();
  manager->Initialize(nullptr);
  // Valid positions run from 0 to count - 1. With two entries here, 2 is the first one past the
  // end, and -1 tests the other side.
  const int32 count = manager->GetProfileCount();
  // Each entry pairs a call, which returns true when it gave its refusal value, with the assertion
  // text it must raise. The last function checks that the set is still the same.
  ExpectRefused(
      {{"QueryNthProfile(-1)", [&] { return !InterfacePtr<IPreflightProfile>(manager->QueryNthProfile(-1)); },
        "PreflightDlgProfileManager: Invalid profile index."},
       {"QueryNthProfile(count)", [&] { return !InterfacePtr<IPreflightProfile>(manager->QueryNthProfile(count)); },
        "PreflightDlgProfileManager: Invalid profile index."},
       {"QueryNthEmbeddedProfile(0) without one",
        [&] { return !InterfacePtr<IPreflightProfile>(manager->QueryNthEmbeddedProfile(0)); },
        "PreflightDlgProfileManager: Invalid embedded profile index."},
       {"GetNthSourceUID(count)", [&] { return manager->GetNthSourceUID(count) == kInvalidUID; },
        "n >= 0 && n < GetProfileCount()"},
       {"DuplicateProfile(count)",
        [&] { return !InterfacePtr<IPreflightProfile>(manager->DuplicateProfile(count, nullptr)); },
        "n >= 0 && n < fProfiles.size ()"},
       {"DeleteProfile(-1)",
        [&] {
          // There is no result to look at here, so the assertion and the unchanged names have to
          // show the refusal.
          manager->DeleteProfile(-1);
          return true;
        },
        "PreflightDlgProfileManager: Invalid profile index."}},
      [&] {
        EXPECT_EQ(WorkingNames(), (Names{kBasic, "Print"}));
      });
}

TEST_F(ManagerTest, ChangingACopyLeavesTheStoredProfileAsItWas) {
  AddProfile("Print");
  auto manager = Manager();
  manager->Initialize(nullptr);
  InterfacePtr<IPreflightProfile> copy(Working(IndexOf("Print")));
  const bool storedOn = RuleIsOn(StoredProfile("Print").get(), kFonts);
  // Uses the opposite of the stored state, so the copy really differs whichever way the rule was
  // set to begin with.
  SetRuleOn(copy.get(), kFonts, !storedOn);
  copy->SetDescription(ZmString("changed", ZmString::kNoTranslate));
  EXPECT_EQ(RuleIsOn(StoredProfile("Print").get(), kFonts), storedOn);
  EXPECT_EQ(Text(StoredProfile("Print")->GetDescription()), "");
}

TEST_F(ManagerTest, TheDefaultProfileIsDuplicatedUnderTheNewProfileName) {
  auto manager = Manager();
  manager->Initialize(nullptr);
  const int32 basic = IndexOf(kBasic);
  for (const char* expected : {"New Profile", "New Profile 1"}) {
    // A null name asks for the standard new-profile name. The first round takes it, so the second
    // gets the number 1.
    InterfacePtr<IPreflightProfile> copy(manager->DuplicateProfile(basic, nullptr));
    ASSERT_TRUE(copy);
    EXPECT_EQ(Text(copy->GetName()), expected);
    // The name has become plain text and no longer changes with the interface language, unlike the
    // built-in profile's key.
    EXPECT_FALSE(copy->GetName().IsTranslatable());
    EXPECT_EQ(Text(copy->GetDescription()), "A copy of the basic profile, to change as you need.");
    const int32 n = manager->GetProfileIndex(copy.get());
    // A duplicate goes to the end, so the index of the built-in profile stays good for the second
    // round.
    EXPECT_EQ(n, manager->GetProfileCount() - 1);
    // Nothing is stored for the duplicate yet, so it has no source, and being new does not count
    // as being changed.
    EXPECT_EQ(manager->GetNthSourceUID(n), kInvalidUID);
    EXPECT_FALSE(manager->IsProfileChanged(n));
    EXPECT_EQ(RuleIsOn(copy.get(), kFonts), true);
  }
  EXPECT_EQ(WorkingNames(), (Names{kBasic, "New Profile", "New Profile 1"}));
}

TEST_F(ManagerTest, AGivenNameIsMadeUniqueAndAnEmbeddedOriginalGivesAnApplicationEntry) {
  AddProfile("Print");
  OpenDocument("brochure", "Print");
  auto manager = Manager();
  manager->Initialize(Front());
  const ZmString print("Print", ZmString::kNoTranslate);
  // Index 0 is the embedded Print. Its copy becomes an application entry, where Print is already
  // taken, hence Print 1 and an embedded count that stays at 1.
  InterfacePtr<IPreflightProfile> copy(manager->DuplicateProfile(0, &print));
  ASSERT_TRUE(copy);
  EXPECT_EQ(Text(copy->GetName()), "Print 1");
  EXPECT_EQ(manager->GetEmbeddedProfileCount(), 1);
  EXPECT_EQ(manager->GetProfileIndex(copy.get()), manager->GetProfileCount() - 1);
  EXPECT_EQ(IndexOf("Print 1", true), manager->GetProfileCount() - 1);
}

TEST_F(ManagerTest, NewContentMarksTheCopyChangedWhileTheDefaultProfileKeepsItsKeys) {
  AddProfile("Print", "For the printer");
  auto manager = Manager();
  manager->Initialize(nullptr);
  InterfacePtr<IPreflightProfile> print(Working(IndexOf("Print")));
  SetRuleOn(print.get(), kFonts, false);
  const int32 basic = IndexOf(kBasic);
  // Only the rules come over: the built-in profile keeps its name and description keys, while the
  // font rule follows the source and goes off.
  manager->SetProfileContent(basic, print.get());
  InterfacePtr<IPreflightProfile> basicCopy(Working(basic));
  EXPECT_EQ(Text(basicCopy->GetName()), kBasic);
  EXPECT_EQ(Text(basicCopy->GetDescription()), "kDefaultProfileDescription");
  EXPECT_FALSE(RuleIsOn(basicCopy.get(), kFonts));
  EXPECT_TRUE(manager->IsProfileChanged(basic));
  // The rule was switched directly on this copy, and it still does not count as changed. The mark
  // comes from the manager's own calls, not from comparing the copy with its stored profile.
  EXPECT_FALSE(manager->IsProfileChanged(IndexOf("Print")));

  // Another profile takes the source's name, which is then in use.
  AddProfile("Proof");
  // Starts again with fresh copies that include Proof. The names below show that the old entries
  // are replaced and not added to, so indexes and pointers taken before this call must not be used
  // any more.
  manager->Initialize(nullptr);
  InterfacePtr<IPreflightProfile> proof(Working(IndexOf("Proof")));
  // The content brings its name along, and no number is added even though two entries are then
  // called Proof. Whoever wants a free name has to ask GetUniqueProfileName, which sees both and
  // answers Proof 1.
  manager->SetProfileContent(IndexOf("Print"), proof.get());
  EXPECT_EQ(WorkingNames(), (Names{kBasic, "Proof", "Proof"}));
  EXPECT_EQ(Text(manager->GetUniqueProfileName(ZmString("Proof", ZmString::kNoTranslate))), "Proof 1");
}

TEST_F(ManagerTest, DeletingTheSelectedCopyClearsTheSelectionAndFreesItsName) {
  AddProfile("Print");
  auto manager = Manager();
  manager->Initialize(nullptr);
  const int32 print = IndexOf("Print");
  manager->SetSelectedProfile(Working(print).get());
  EXPECT_EQ(InterfacePtr<IPreflightProfile>(manager->QuerySelectedProfile()), Working(print));
  // Deleting must also drop the selection, which would otherwise refer to a copy that is gone. The
  // name Print is free again at once, without a number.
  manager->DeleteProfile(print);
  EXPECT_EQ(manager->QuerySelectedProfile(), nullptr);
  EXPECT_EQ(WorkingNames(), (Names{kBasic}));
  EXPECT_EQ(Text(manager->GetUniqueProfileName(ZmString("Print", ZmString::kNoTranslate))), "Print");
}

TEST_F(ManagerTest, OnlyACopyOfTheWorkingSetCanBeSelected) {
  AddProfile("Print");
  auto manager = Manager();
  manager->Initialize(nullptr);
  // The stored profile may have the same UID number as a copy; it is still no copy.
  manager->SetSelectedProfile(StoredProfile("Print").get());
  EXPECT_EQ(manager->QuerySelectedProfile(), nullptr);
  // A valid selection is made first, so that the null which follows has something to clear.
  manager->SetSelectedProfile(Working(0).get());
  manager->SetSelectedProfile(nullptr);
  EXPECT_EQ(manager->QuerySelectedProfile(), nullptr);
}

TEST_F(ManagerTest, ThrowingTheWorkingSetAwayEmptiesTheDialogsDatabase) {
  AddProfile("Print");
  OpenDocument("brochure", "Print");
  auto manager = Manager();
  manager->Initialize(Front());
  // Makes sure there is something to remove; otherwise the check for an empty database would prove
  // nothing.
  ASSERT_FALSE(DialogDataBase()->GetAllUIDs().empty());
  manager->DeleteAllProfiles();
  EXPECT_EQ(manager->GetProfileCount(), 0);
  EXPECT_EQ(manager->GetEmbeddedProfileCount(), 0);
  EXPECT_TRUE(DialogDataBase()->GetAllUIDs().empty());
  // Initializing again makes new copies of the same profiles.
  manager->Initialize(Front());
  EXPECT_EQ(WorkingNames(), (Names{"Print", kBasic, "Print"}));
}

TEST_F(ManagerTest, StoredProfilesChangedOutsideTheDialogComeIntoTheWorkingSet) {
  AddProfile("Print");
  IDataBase* document = OpenDocument("brochure", "Print");
  auto manager = Manager();
  manager->Initialize(Front());

  // A changed application profile replaces its copy's content.
  InterfacePtr<IPreflightProfile> stored(StoredProfile("Print"));
  // The working copy doubles as the source of the stored change. The rule goes off in the copy, is
  // written to the stored profile, and is then switched on again in the copy alone. When it reads
  // off at the end, that state can only have come from the stored profile.
  InterfacePtr<IPreflightProfile> changed(Working(IndexOf("Print")));
  SetRuleOn(changed.get(), kFonts, false);
  ASSERT_EQ(PreflightCmdUtils::OverwriteProfile(changed.get(), ::GetUIDRef(stored.get())), kSuccess);
  SetRuleOn(changed.get(), kFonts, true);
  manager->AddOrUpdateProfile(::GetUIDRef(stored.get()));
  EXPECT_FALSE(RuleIsOn(Working(IndexOf("Print")).get(), kFonts));
  EXPECT_TRUE(manager->IsProfileChanged(IndexOf("Print")));
  // Still the embedded profile, the built-in one and Print: the known source UID led to an update,
  // not to a second entry.
  EXPECT_EQ(manager->GetProfileCount(), 3);

  // A new application profile is appended.
  const UID proof = AddProfile("Proof");
  // The database in the reference tells the kinds apart: the application's database leads to an
  // application entry, a document's to the embedded one.
  manager->AddOrUpdateProfile(UIDRef(AppProfiles()->GetProfileDataBase(), proof));
  EXPECT_EQ(WorkingNames(), (Names{"Print", kBasic, "Print", "Proof"}));
  EXPECT_EQ(manager->GetNthSourceUID(3), proof);

  // A newly embedded profile replaces the embedded entry; UID 0 only removes it.
  ASSERT_EQ(PreflightCmdUtils::EmbedProfile(UIDRef(AppProfiles()->GetProfileDataBase(), proof), document), kSuccess);
  InterfacePtr<IPreflightManager> engine(QueryPreflightManager());
  InterfacePtr<IPreflightProfileList> embedded(engine->QueryProfileList(document));
  manager->AddOrUpdateProfile(UIDRef(document, embedded->GetNthProfileUID(0)));
  EXPECT_EQ(WorkingNames(), (Names{"Proof", kBasic, "Print", "Proof"}));
  EXPECT_EQ(manager->GetEmbeddedProfileCount(), 1);
  // The document's database without a profile means that nothing is embedded any more, so the
  // entry goes and the others move up by one.
  manager->AddOrUpdateProfile(UIDRef(document, kInvalidUID));
  EXPECT_EQ(WorkingNames(), (Names{kBasic, "Print", "Proof"}));
  EXPECT_EQ(manager->GetEmbeddedProfileCount(), 0);
}

// Names taken here: the built-in profile, Print, Print 1, Print2, 2008, A 12,
// Proof 1, Proof 2; the document's embedded profile is Embedded.
TEST_F(ManagerTest, UniqueNamesNumberTakenNamesAsStated) {
  for (const char* name : {"Print", "Print 1", "Print2", "2008", "A 12", "Proof 1", "Proof 2", "Embedded"})
    AddProfile(name);
  OpenDocument("brochure", "Embedded");
  // Embedded was added to the application so that the document could take it. Removing it there
  // leaves the name in use only by the embedded copy, which is what its case in the table needs.
  ASSERT_EQ(PreflightCmdUtils::DeleteProfile(::GetUIDRef(StoredProfile("Embedded").get())), kSuccess);
  auto manager = Manager();
  manager->Initialize(Front());
  ASSERT_EQ(manager->GetEmbeddedProfileCount(), 1);

  struct Case {
    const char* fName;
    ZmString::TranslationFlag fFlag;
    const char* fUnique;
  };
  // A taken name loses a trailing number that follows a blank, then gets the lowest free one from
  // 1 up. Print 1 becomes Print, where 1 is taken and 2 is free; Proof skips 1 and 2 and ends at
  // 3. A 12 becomes A, and as A 1 is free it does not go on to 13.
  const Case cases[] = {
      {"Fresh", ZmString::kNoTranslate, "Fresh"},        // free: unchanged
      {"Print 12", ZmString::kNoTranslate, "Print 12"},  // free, though it looks numbered
      {"Embedded", ZmString::kNoTranslate, "Embedded"},  // embedded names do not count
      {"Print", ZmString::kNoTranslate, "Print 2"},      // the next free number
      {"Print 1", ZmString::kNoTranslate, "Print 2"},    // its number replaced
      {"Proof 1", ZmString::kNoTranslate, "Proof 3"},
      {"Print2", ZmString::kNoTranslate, "Print2 1"},  // digits without a blank stay
      {"2008", ZmString::kNoTranslate, "2008 1"},      // a number stays whole
      {"A 12", ZmString::kNoTranslate, "A 1"},         // every trailing digit goes
      {"", ZmString::kNoTranslate, "New Profile 1"},   // always numbered
      {kBasic, ZmString::kTranslate, "[Basic] 1"},     // numbered as shown
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fName);
    const ZmString unique = manager->GetUniqueProfileName(ZmString(c.fName, c.fFlag));
    EXPECT_EQ(Text(unique), c.fUnique);
    // Only a name that was altered has to be plain text; one handed back as it came is not checked
    // for its flag.
    if (Text(unique) != c.fName) {
      EXPECT_FALSE(unique.IsTranslatable());
    }
  }
}

TEST_F(ManagerTest, UniqueNamesFollowTheInterfaceLanguage) {
  // The host is started in the other language before the manager is fetched, so the copies and
  // names are made under it.
  StartHost("he_IL");
  auto manager = Manager();
  manager->Initialize(nullptr);
  // An empty name stands for the new-profile name and gets a number even when nothing has taken
  // it, here in the interface language.
  EXPECT_EQ(Text(manager->GetUniqueProfileName(ZmString())), "פרופיל חדש 1");
  // The key is translated before it is numbered, so the result is built on the name users see and
  // not on the key.
  EXPECT_EQ(Text(manager->GetUniqueProfileName(ZmString(kBasic))), "[בסיסי] 1");
}

}  // namespace
}  // namespace profilestest
