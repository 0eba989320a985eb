// The commit of the profiles dialog's working set: one undo step when it
// works; when any part fails, the stored profiles, the document and the
// state file are as they were, the user is told which profile failed, and
// the edits stay in the working set.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>

#include "host/core/CmdUtils.h"
#include "host/core/Utils.h"
#include "host/doc/ILayoutUIUtils.h"
#include "host/preflight/IPreflightManager.h"
#include "host/preflight/PreflightCmdUtils.h"
#include "tests/profiles/ProfilesFixture.h"
#include "tests/support/TempFolder.h"

namespace profilestest {
namespace {

using Names = std::vector<std::string>;
constexpr const char* kBasic = "kDefaultProfileName";
constexpr const char* kFonts = "LYPF_MissingFonts";  // on in the built-in profile and in new profiles

class CommitTest : public ProfilesTest {
protected:
  // Stored: the built-in profile, Print, Proof and Old; the front document
  // has a copy of Print embedded. The working set is made for it.
  void MakeWorkingSet() {
    AddProfile("Print", "For the printer");
    AddProfile("Proof");
    AddProfile("Old");
    fDocument = OpenDocument("brochure", "Print");
    ASSERT_NE(fDocument, nullptr);
    CmdUtils::GetCommandProcessor()->ClearHistory(AppDB());
    Manager()->Initialize(Utils<ILayoutUIUtils>()->GetFrontDocument());
    DlgUtils()->ClearDirty();
  }
  IDataBase* AppDB() const { return AppProfiles()->GetProfileDataBase(); }
  int32 UndoSteps() const {
    ICommandProcessor* processor = CmdUtils::GetCommandProcessor();
    return processor->CountUndoSteps(AppDB()) + processor->CountUndoSteps(fDocument);
  }
  int32 IndexOf(const std::string& name) const {
    return Manager()->FindProfileIndex(ZmString(name, ZmString::kNoTranslate), true);
  }
  InterfacePtr<IPreflightProfile> Embedded() const {
    InterfacePtr<IPreflightManager> engine(QueryPreflightManager());
    InterfacePtr<IPreflightProfileList> list(engine->QueryProfileList(fDocument));
    return InterfacePtr<IPreflightProfile>(list->QueryNthProfile(0));
  }
  std::string StateFile() const { return testsupport::TempFolder::Read(StateFolder() / "preflight.json"); }
  // A new profile in the working set (a duplicate of the built-in one) named |name|.
  void AddNewProfile(const std::string& name) {
    InterfacePtr<IPreflightProfile> copy(Manager()->DuplicateProfile(IndexOf(kBasic), nullptr));
    ASSERT_TRUE(copy);
    copy->SetName(ZmString(name, ZmString::kNoTranslate));
  }
  // The edits every commit below makes: the embedded copy's fonts rule
  // off, Old deleted, Proof's description changed through the edit profile.
  void Edit() {
    auto manager = Manager();
    auto utils = DlgUtils();
    SetRuleOn(Working(0).get(), kFonts, false);
    manager->DeleteProfile(IndexOf("Old"));
    utils->SelectProfile(Working(IndexOf("Proof")).get(), true);
    InterfacePtr<IPreflightProfile>(utils->QueryEditProfile())
        ->SetDescription(ZmString("Checked", ZmString::kNoTranslate));
    utils->SetDirty();
  }

  IDataBase* fDocument = nullptr;
};

TEST_F(CommitTest, NothingIsWrittenWhileTheDialogIsClean) {
  MakeWorkingSet();
  Manager()->DeleteProfile(IndexOf("Old"));
  EXPECT_EQ(DlgUtils()->SaveProfiles(), kSuccess);
  EXPECT_EQ(StoredNames(), (Names{kBasic, "Print", "Proof", "Old"}));
  EXPECT_EQ(UndoSteps(), 0);
}

TEST_F(CommitTest, TheWholeWorkingSetIsWrittenAsOneUndoStep) {
  MakeWorkingSet();
  Edit();
  AddNewProfile("Press");  // never edited: made in the dialog, so written all the same
  EXPECT_EQ(DlgUtils()->SaveProfiles(), kSuccess);

  EXPECT_EQ(StoredNames(), (Names{kBasic, "Print", "Proof", "Press"}));
  EXPECT_EQ(Text(StoredProfile("Proof")->GetDescription()), "Checked");
  EXPECT_EQ(Text(StoredProfile("Press")->GetDescription()), "A copy of the basic profile, to change as you need.");
  EXPECT_TRUE(RuleIsOn(StoredProfile("Press").get(), kFonts));
  EXPECT_FALSE(RuleIsOn(Embedded().get(), kFonts));
  EXPECT_TRUE(RuleIsOn(StoredProfile("Print").get(), kFonts));  // the application's Print was not touched
  EXPECT_TRUE(AlertMessages().empty());

  ASSERT_EQ(UndoSteps(), 1);
  ICommandProcessor* processor = CmdUtils::GetCommandProcessor();
  IDataBase* undone = processor->CountUndoSteps(fDocument) == 1 ? fDocument : AppDB();
  EXPECT_EQ(Text(ZmString::Translated(processor->GetUndoName(undone))), "Save Preflight Profiles");
  ASSERT_EQ(processor->Undo(undone), kSuccess);
  EXPECT_EQ(StoredNames(), (Names{kBasic, "Print", "Proof", "Old"}));
  EXPECT_EQ(Text(StoredProfile("Proof")->GetDescription()), "");
  EXPECT_TRUE(RuleIsOn(Embedded().get(), kFonts));
}

TEST_F(CommitTest, DeletingTheEmbeddedCopyRemovesTheDocumentsProfile) {
  MakeWorkingSet();
  Manager()->DeleteProfile(0);
  DlgUtils()->SetDirty();
  EXPECT_EQ(DlgUtils()->SaveProfiles(), kSuccess);
  EXPECT_TRUE(EmbeddedNames(fDocument).empty());
  EXPECT_EQ(StoredNames(), (Names{kBasic, "Print", "Proof", "Old"}));
}

TEST_F(CommitTest, ASecondSaveWritesTheLaterEditsOfAProfileTheFirstCreated) {
  MakeWorkingSet();
  AddNewProfile("Press");
  DlgUtils()->SetDirty();
  ASSERT_EQ(DlgUtils()->SaveProfiles(), kSuccess);
  DlgUtils()->ClearDirty();
  SetRuleOn(Working(IndexOf("Press")).get(), kFonts, false);
  DlgUtils()->SetDirty();
  EXPECT_EQ(DlgUtils()->SaveProfiles(), kSuccess);
  EXPECT_EQ(StoredNames(), (Names{kBasic, "Print", "Proof", "Old", "Press"}));
  EXPECT_FALSE(RuleIsOn(StoredProfile("Press").get(), kFonts));
  EXPECT_TRUE(AlertMessages().empty());
}

class FailingCommitTest;

// A commit that fails part of the way: what makes it fail, and what the user reads.
struct FailingCommit {
  const char* fName;
  std::function<void(FailingCommitTest&)> fBreak;
  const char* fReason;
};

void PrintTo(const FailingCommit& commit, std::ostream* os) { *os << commit.fName; }

class FailingCommitTest : public CommitTest, public ::testing::WithParamInterface<FailingCommit> {
public:
  void DeleteCopy(const std::string& name) { Manager()->DeleteProfile(IndexOf(name)); }
  void NewProfile(const std::string& name) { AddNewProfile(name); }
  // Proof, whose copy is to be written, is no longer stored when the commit
  // comes; it is put back as it was, to be found after the rollback.
  void ProofGoneMeanwhile() {
    InterfacePtr<IPreflightProfile> proof(StoredProfile("Proof"));
    ASSERT_EQ(PreflightCmdUtils::DeleteProfile(::GetUIDRef(proof.get())), kSuccess);
    fRestoreProof = true;
  }
  bool fRestoreProof = false;
};

TEST_P(FailingCommitTest, LeavesEverythingAsItWasAndSaysWhy) {
  MakeWorkingSet();
  const std::string stateBefore = StateFile();
  Edit();
  GetParam().fBreak(*this);
  const Names workingBefore = WorkingNames();
  AnswerAlert(1);

  EXPECT_NE(DlgUtils()->SaveProfiles(), kSuccess);
  if (fRestoreProof) {
    ASSERT_EQ(CmdUtils::GetCommandProcessor()->Undo(AppDB()), kSuccess);
  }

  EXPECT_EQ(StoredNames(), (Names{kBasic, "Print", "Proof", "Old"}));
  EXPECT_EQ(Text(StoredProfile("Proof")->GetDescription()), "");
  EXPECT_TRUE(RuleIsOn(Embedded().get(), kFonts));
  EXPECT_EQ(UndoSteps(), 0);
  EXPECT_EQ(StateFile(), stateBefore);
  EXPECT_EQ(AlertMessages(), (Names{std::string("The profiles could not be saved: ") + GetParam().fReason +
                                    " Nothing has been changed, and your edits are still here."}));
  // The edits are kept: the dialog can be saved again once they are put right.
  EXPECT_EQ(WorkingNames(), workingBefore);
  EXPECT_TRUE(DlgUtils()->IsDirty());
}

INSTANTIATE_TEST_SUITE_P(
    Commit, FailingCommitTest,
    ::testing::Values(
        // The document's profile is written first, then the deletions fail at the built-in profile.
        FailingCommit{"DeletingTheBuiltInProfile", [](FailingCommitTest& t) { t.DeleteCopy(kBasic); },
                      "the profile \"[Basic]\" could not be deleted."},
        // Document and deletions are done when a new profile's name is refused.
        FailingCommit{"ANameTheEngineRefuses", [](FailingCommitTest& t) { t.NewProfile("a/b"); },
                      "the profile \"a/b\" could not be written."},
        FailingCommit{"ANewProfileUnderAStoredName", [](FailingCommitTest& t) { t.NewProfile("Print"); },
                      "the profile \"Print\" could not be written."},
        // No command fails here: the profile to write is simply not there.
        FailingCommit{"AProfileNoLongerStored", [](FailingCommitTest& t) { t.ProofGoneMeanwhile(); },
                      "the profile \"Proof\" could not be written."}),
    [](const ::testing::TestParamInfo<FailingCommit>& info) { return std::string(info.param.fName); });

}  // namespace
}  // namespace profilestest
