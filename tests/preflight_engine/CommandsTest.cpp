// The engine's commands: what each refuses (and that a refusal changes
// nothing), several commands in one named sequence undone as one step, and
// a document's preflight data kept in the document.
#include "PreflightTestFixture.h"

#include <fstream>

#include "host/core/AutoUndoSequencePtr.h"
#include "host/core/CmdUtils.h"
#include "host/core/ErrorUtils.h"
#include "host/preflight/IPreflightRuleInfo.h"
#include "host/preflight/IPreflightRuleList.h"
#include "host/preflight/PreflightCmdUtils.h"

namespace preflight_engine_test {
namespace {

// Adds nothing to the shared fixture; it gives these tests a suite name of their own.
class CommandsTest : public PreflightEngineTest {};

// kNoTranslate marks the text as literal, so a profile name isn't taken for a string table key.
ZmString Text(const char* text) { return ZmString(text, ZmString::kNoTranslate); }

TEST_F(CommandsTest, RefusedCommandsReportTheirErrorAndChangeNothing) {
  // The first case needs a profile of this name to collide with.
  ASSERT_EQ(PreflightCmdUtils::CreateProfile(Text("Print"), ZmString()), kSuccess);
  OpenDocument& document = Open(ProblemDocument());
  // A database that belongs to no document, book or profile list, used wherever a case needs a
  // target that the engine doesn't know.
  layoria::DataBase stranger(WideString("not a document"));
  InterfacePtr<IPreflightProfile> builtIn(AppProfile(kDefaultProfileNameKey));
  const UIDRef builtInRef = GetUIDRef(builtIn.get());
  InterfacePtr<IPreflightOptions> options(CreateObject2<IPreflightOptions>(kPreflightOptionsBoss));

  struct Case {
    const char* fWhat;
    // std::function lets lambdas with different captures stand in one table. They capture local
    // objects by reference, so they must run before this test returns.
    std::function<ErrorCode()> fCommand;
    ErrorCode fExpected;
  };
  const Case cases[] = {
      {"a second profile of a name", [] { return PreflightCmdUtils::CreateProfile(Text("Print"), ZmString()); },
       kAlreadyExistsError},
      {"a blank name", [] { return PreflightCmdUtils::CreateProfile(Text(" "), ZmString()); }, kInvalidParameterError},
      {"a name like a path", [] { return PreflightCmdUtils::CreateProfile(Text("a/b"), ZmString()); },
       kInvalidParameterError},
      {"deleting the built-in profile", [&] { return PreflightCmdUtils::DeleteProfile(builtInRef); },
       kPreflightBuiltInProfileError},
      {"deleting a profile in no list", [&] { return PreflightCmdUtils::DeleteProfile(UIDRef(&stranger, 1)); },
       kNotFoundError},
      {"embedding into what is not a document",
       [&] { return PreflightCmdUtils::EmbedProfile(builtInRef, &stranger); }, kPreflightNoDocumentError},
      {"embedding nothing", [&] { return PreflightCmdUtils::EmbedProfile(UIDRef(), document.DB()); }, kNotFoundError},
      {"unembedding from a document without one",
       [&] { return PreflightCmdUtils::UnembedProfile(document.DB(), PreflightCmdUtils::kUnembedDiscard); },
       kPreflightNotEmbeddedError},
      {"switching what is not a document", [&] { return PreflightCmdUtils::SetPreflightOn(&stranger, false); },
       kPreflightNoDocumentError},
      {"options for what is not a document",
       [&] { return PreflightCmdUtils::SetDocumentOptions(&stranger, options.get()); }, kPreflightNoDocumentError},
      {"no options", [&] { return PreflightCmdUtils::SetApplicationOptions(nullptr); }, kInvalidParameterError},
      {"overwriting a profile in no list",
       [&] { return PreflightCmdUtils::OverwriteProfile(builtIn.get(), UIDRef(&stranger, 1)); }, kNotFoundError},
      {"book options for what is not a book",
       [&] { return PreflightCmdUtils::UpdateBookOptions(document.DB(), nullptr); }, kPreflightNoDocumentError},
  };
  // Taken once before the loop, so a change made by one refused command would also show in the
  // cases after it.
  const std::vector<std::string> names = AppProfileNames();
  for (const Case& test : cases) {
    // A refused command leaves its error in the global code. It is reset so that the check below
    // sees the error of this case and not that of the one before.
    ErrorUtils::ZmSetGlobalErrorCode(kSuccess);
    EXPECT_EQ(test.fCommand(), test.fExpected) << test.fWhat;
    EXPECT_EQ(ErrorUtils::ZmGetGlobalErrorCode(), test.fExpected) << test.fWhat;
    EXPECT_EQ(AppProfileNames(), names) << test.fWhat;
  }
  // The last case leaves its error behind as well, so it is cleared before the fixture is torn
  // down.
  ErrorUtils::ZmSetGlobalErrorCode(kSuccess);
}

TEST_F(CommandsTest, ANamedSequenceOfProfileCommandsIsOneUndoStep) {
  IDataBase* app = Manager()->GetApplicationDataBase();
  ICommandProcessor* processor = CmdUtils::GetCommandProcessor();
  UID old = kInvalidUID, created = kInvalidUID;
  // Created before the steps are counted, so this command is not part of the sequence's single
  // step.
  ASSERT_EQ(PreflightCmdUtils::CreateProfile(Text("Old"), ZmString(), &old), kSuccess);
  const int32 steps = processor->CountUndoSteps(app);
  {
    // What the profiles dialog's commit does: create, write into, delete.
    AutoUndoSequencePtr sequence(app);
    // The sequence lasts until the closing brace, where its destructor ends it; the undo steps are
    // therefore counted after the block.
    sequence->SetName(ZmString("kSaveProfilesCmdSequence"));
    ASSERT_EQ(PreflightCmdUtils::CreateProfile(Text("New"), Text("made in the dialog"), &created), kSuccess);
    InterfacePtr<IPreflightProfile> stored(AppProfile("Old"));
    // The first argument is the source and the second the target, so the new profile receives the
    // content of Old before Old is deleted.
    ASSERT_EQ(PreflightCmdUtils::OverwriteProfile(stored.get(), UIDRef(app, created)), kSuccess);
    ASSERT_EQ(PreflightCmdUtils::DeleteProfile(UIDRef(app, old)), kSuccess);
  }
  // Three commands add one step to the count, not three.
  EXPECT_EQ(processor->CountUndoSteps(app), steps + 1);
  EXPECT_EQ(processor->GetUndoName(app), WideString("kSaveProfilesCmdSequence"));
  // The built-in profile is at index 0 and the new one at index 1, in the place that Old had.
  ASSERT_EQ(AppProfiles()->GetProfileCount(), 2);
  EXPECT_EQ(AppProfiles()->GetNthProfileUID(1), created);

  ASSERT_EQ(processor->Undo(app), kSuccess);
  EXPECT_EQ(AppProfileNames(), (std::vector<std::string>{kDefaultProfileNameKey, "Old"}));
  // Undo brings the profile back under its former UID, so a UID saved before the deletion is valid
  // again.
  EXPECT_EQ(AppProfiles()->GetNthProfileUID(1), old) << "one undo takes back all three";
  // The stored file follows the undo.
  const nlohmann::json state = nlohmann::json::parse(std::ifstream(Engine().GetStateFilePath()));
  // Fatal, because the next line reads the second entry.
  ASSERT_EQ(state["profiles"].size(), 2u);
  EXPECT_EQ(state["profiles"][1]["name"], "Old");
  ASSERT_EQ(processor->Redo(app), kSuccess);
  // Redo restores the created profile under the same UID too, where a newly made profile might
  // have had another.
  EXPECT_EQ(AppProfiles()->GetNthProfileUID(1), created);
}

TEST_F(CommandsTest, ADocumentKeepsItsEmbeddedProfileAndOptionsInItsFile) {
  ASSERT_EQ(PreflightCmdUtils::CreateProfile(Text("Print"), Text("for press")), kSuccess);
  InterfacePtr<IPreflightProfile> print(AppProfile("Print"));
  InterfacePtr<IPreflightRuleInfo>(InterfacePtr<IPreflightRuleList>(print->QueryRuleList())
                                       ->QueryRule(WideString("LYPF_MissingFonts")))
      ->SetRuleState(kPreflightRuleOff);
  // The rule state was changed outside a command, so it is flushed before the profile is embedded.
  Engine().FlushChanges();

  OpenDocument& document = Open(ProblemDocument());
  ASSERT_EQ(PreflightCmdUtils::EmbedProfile(GetUIDRef(print.get()), document.DB()), kSuccess);
  InterfacePtr<IPreflightOptions> options(CreateObject2<IPreflightOptions>(kPreflightOptionsBoss));
  // Starts from the document's present options so that the command changes just the two settings
  // made below.
  options->CopyOptions(OptionsOf(document).get());
  options->SetUseEmbeddedProfile(true);
  options->SetProfileName(Text("Print"));
  ASSERT_EQ(PreflightCmdUtils::SetDocumentOptions(document.DB(), options.get()), kSuccess);
  Engine().RunUntilSettled();
  EXPECT_TRUE(ProcessOf(document)->IsEmbeddedProfileInUse());
  // The problem document has 4 errors with the built-in profile; with the font rule off, 3 remain.
  EXPECT_EQ(ResultsOf(document)->CountErrors(1), 3) << "the embedded profile does not look for fonts";

  // The document as saved and opened again (in another session).
  doc::Document saved = *document.fModel;
  Close(document);
  // With the application's copy deleted, the profile found after reopening can only have come from
  // the document.
  ASSERT_EQ(PreflightCmdUtils::DeleteProfile(GetUIDRef(print.get())), kSuccess);
  print.reset();
  // Embedding and setting options count as changes. The flag is cleared so that the check below
  // shows whether opening alone sets it.
  saved.modified = false;
  OpenDocument& reopened = Open(saved);
  EXPECT_FALSE(reopened.fModel->modified) << "opening is not a change";
  EXPECT_FALSE(reopened.DB()->IsModified());
  InterfacePtr<IPreflightProfileList> embedded(Manager()->QueryProfileList(reopened.DB()));
  ASSERT_EQ(embedded->GetProfileCount(), 1);
  InterfacePtr<IPreflightProfile> kept(embedded->QueryNthProfile(0));
  EXPECT_EQ(kept->GetName(), WideString("Print"));
  EXPECT_EQ(kept->GetDescription(), WideString("for press"));
  EXPECT_TRUE(OptionsOf(reopened)->GetUseEmbeddedProfile()) << "the policy says: use the embedded profile";
  Engine().RunUntilSettled();
  EXPECT_EQ(ResultsOf(reopened)->CountErrors(1), 3);

  // With the policy "use the working profile" the same file is checked with the built-in one.
  Close(reopened);
  InterfacePtr<IPreflightOptions> app(CreateObject2<IPreflightOptions>(kPreflightOptionsBoss));
  app->CopyOptions(AppOptions().get());
  // The policy is an application setting, and the document's data stays as it was; a different
  // result below is due to the policy alone.
  app->SetEmbeddedProfilePolicy(IPreflightOptions::kUseWorkingProfile);
  ASSERT_EQ(PreflightCmdUtils::SetApplicationOptions(app.get()), kSuccess);
  OpenDocument& working = Open(saved);
  EXPECT_FALSE(OptionsOf(working)->GetUseEmbeddedProfile());
  Engine().RunUntilSettled();
  EXPECT_FALSE(ProcessOf(working)->IsEmbeddedProfileInUse());
  // Back to 4 although the profile is still in the file, since the built-in profile looks for
  // fonts too.
  EXPECT_EQ(ResultsOf(working)->CountErrors(1), 4);
}

TEST_F(CommandsTest, ANewDocumentGetsTheWorkingProfileWhenTheApplicationSaysSo) {
  InterfacePtr<IPreflightOptions> app(CreateObject2<IPreflightOptions>(kPreflightOptionsBoss));
  app->CopyOptions(AppOptions().get());
  app->SetEmbedWorkingProfileInNewDocuments(true);
  ASSERT_EQ(PreflightCmdUtils::SetApplicationOptions(app.get()), kSuccess);
  // The second argument opens the document as a new one, which is the case that the application
  // setting applies to.
  OpenDocument& fresh = Open(doc::Document::NewDefault(), true);
  InterfacePtr<IPreflightProfileList> embedded(Manager()->QueryProfileList(fresh.DB()));
  ASSERT_EQ(embedded->GetProfileCount(), 1);
  EXPECT_TRUE(InterfacePtr<IPreflightProfile>(embedded->QueryNthProfile(0))->IsBuiltIn());
  EXPECT_TRUE(OptionsOf(fresh)->GetUseEmbeddedProfile());
  // The embedded profile is also written into the document's model, not just listed by the
  // manager.
  EXPECT_EQ(fresh.fModel->preflightProfiles.size(), 1u);

  // Unembedding keeps a copy among the application's profiles unless one has its name.
  UID kept = kInvalidUID;
  ASSERT_EQ(PreflightCmdUtils::UnembedProfile(fresh.DB(), PreflightCmdUtils::kUnembedKeep, &kept), kSuccess);
  // The output argument stays invalid because no copy was made: the application already has a
  // profile of that name.
  EXPECT_EQ(kept, kInvalidUID) << "the built-in profile is there already";
  // Unembedding also switches off the use of an embedded profile, so the options don't refer to
  // one that is gone.
  EXPECT_FALSE(OptionsOf(fresh)->GetUseEmbeddedProfile());
  EXPECT_TRUE(fresh.fModel->preflightProfiles.empty());
}

}  // namespace
}  // namespace preflight_engine_test
