// What the engine announces: options changes on the options protocol,
// profile-list additions and removals on 0x13A22, profile content changes on
// 0x13A18, and a document's embedded-profile change; nothing for changes
// that change nothing.
#include "PreflightTestFixture.h"

#include "host/core/CmdUtils.h"
#include "host/preflight/IPreflightRuleData.h"
#include "host/preflight/IPreflightRuleInfo.h"
#include "host/preflight/IPreflightRuleList.h"
#include "host/preflight/PreflightCmdUtils.h"

namespace preflight_engine_test {
namespace {

// Attaches recording observers to options and profile lists, makes changes through commands or
// setters, and counts the messages that arrive by kind and protocol. Observers must follow their
// subject before the change, and their entries are cleared between steps so that each count
// belongs to one step. Commands are expected to announce at once, while direct setters wait for
// the engine's flush. The later tests follow a profile through embedding, replacement and removal
// in a document, and through undo and redo in the application's list.
class NotificationTest : public PreflightEngineTest {
protected:
  // Gives a separate options object holding the current values. Tests change the copy and hand it
  // to a command, so the followed original announces only what the command stores.
  InterfacePtr<IPreflightOptions> CopyOf(const IPreflightOptions* options) {
    InterfacePtr<IPreflightOptions> copy(CreateObject2<IPreflightOptions>(kPreflightOptionsBoss));
    copy->CopyOptions(options);
    return copy;
  }
};

TEST_F(NotificationTest, OptionsAnnounceTheirChangesOnTheOptionsProtocol) {
  OpenDocument& document = Open(ProblemDocument());
  InterfacePtr<IPreflightOptions> app(AppOptions());
  InterfacePtr<IPreflightOptions> docOptions(OptionsOf(document));
  RecordingObserver appObserver, docObserver;
  // Both observers listen on the same protocol but to different subjects, which is how a change is
  // told to concern the application, the document or both.
  appObserver.Follow(app.get(), {IID_IPREFLIGHTOPTIONS});
  docObserver.Follow(docOptions.get(), {IID_IPREFLIGHTOPTIONS});

  struct Case {
    const char* fWhat;
    std::function<ErrorCode()> fChange;
    int32 fApp;  // announcements expected
    int32 fDocument;
  };
  // The order matters, because the cases share their state. Switching the document off makes the
  // following "all switched off" a change for the application only, hence 1 and 0. Switching all
  // on then changes both, hence 1 and 1.
  const Case cases[] = {
      {"the application's policy",
       [&] {
         auto copy = CopyOf(app.get());
         copy->SetEmbeddedProfilePolicy(IPreflightOptions::kUseWorkingProfile);
         return PreflightCmdUtils::SetApplicationOptions(copy.get());
       },
       1, 0},
      {"the document's page range",
       [&] {
         auto copy = CopyOf(docOptions.get());
         copy->SetScope(IPreflightOptions::kPageRange);
         copy->SetPageRange(ZmString("1", ZmString::kNoTranslate));
         return PreflightCmdUtils::SetDocumentOptions(document.DB(), copy.get());
       },
       0, 1},
      {"options equal to the stored ones",
       [&] { return PreflightCmdUtils::SetDocumentOptions(document.DB(), CopyOf(docOptions.get()).get()); }, 0, 0},
      {"the document switched off", [&] { return PreflightCmdUtils::SetPreflightOn(document.DB(), false); }, 0, 1},
      {"all switched off", [&] { return PreflightCmdUtils::SetPreflightOnForAll(false); }, 1, 0},
      {"all switched on", [&] { return PreflightCmdUtils::SetPreflightOnForAll(true); }, 1, 1},
  };
  for (const Case& test : cases) {
    // Both lists are emptied even when only one side should change, so the expected zero on the
    // other side is really tested.
    appObserver.fEntries.clear();
    docObserver.fEntries.clear();
    ASSERT_EQ(test.fChange(), kSuccess) << test.fWhat;
    EXPECT_EQ(appObserver.Count(kPreflightOptionsChangedMsg, IID_IPREFLIGHTOPTIONS), test.fApp) << test.fWhat;
    EXPECT_EQ(docObserver.Count(kPreflightOptionsChangedMsg, IID_IPREFLIGHTOPTIONS), test.fDocument) << test.fWhat;
    // Calling back() on an empty list is undefined, so the sender is looked at only where an
    // announcement was expected. It must be the very options object being followed.
    if (test.fDocument) {
      EXPECT_EQ(docObserver.fEntries.back().fChangedBy, static_cast<void*>(docOptions.get())) << test.fWhat;
    }
  }
  // Read after the last case: switching preflight off and on must have left the page range and the
  // policy from the first two cases in place.
  EXPECT_EQ(docOptions->GetScope(), IPreflightOptions::kPageRange);
  EXPECT_EQ(docOptions->GetOptionsDataBase(), document.DB());
  EXPECT_EQ(app->GetEmbeddedProfilePolicy(), IPreflightOptions::kUseWorkingProfile);
}

TEST_F(NotificationTest, ProfileListsAnnounceAdditionsRemovalsAndContentChanges) {
  InterfacePtr<IPreflightProfileList> list(AppProfiles());
  RecordingObserver observer;
  // The list is the subject for both protocols: additions and removals come on one, changes inside
  // a profile on the other.
  observer.Follow(list.get(), {IID_IPREFLIGHTPROFILELIST, IID_IPREFLIGHTPROFILE});

  UID created = kInvalidUID;
  ASSERT_EQ(PreflightCmdUtils::CreateProfile(ZmString("Print", ZmString::kNoTranslate),
                                             ZmString("For the printer", ZmString::kNoTranslate), &created),
            kSuccess);
  // A fatal assertion, because the next line reads the last entry and needs at least one to be
  // there.
  ASSERT_EQ(observer.Count(kPreflightProfileAddedMsg, IID_IPREFLIGHTPROFILELIST), 1);
  EXPECT_EQ(observer.fEntries.back().fProfile, UIDRef(list->GetProfileDataBase(), created));
  EXPECT_EQ(observer.Count(kPreflightProfileChangedMsg, IID_IPREFLIGHTPROFILE), 0) << "a new profile is an addition only";
  // Index 0 is the built-in profile, so the first one created gets 1.
  EXPECT_EQ(list->GetProfileIndexByUID(created), 1);
  EXPECT_EQ(list->GetProfileIndex(WideString("Print")), 1);
  EXPECT_EQ(list->GetProfileIndex(WideString("print")), -1) << "names are compared as stored";
  // Lookups that find nothing answer with -1 or kInvalidUID instead of failing. The list holds two
  // profiles here, so position 5 is past its end.
  EXPECT_EQ(list->GetProfileIndexByUID(kInvalidUID), -1);
  EXPECT_EQ(list->GetNthProfileUID(5), kInvalidUID);

  // A content change through a command, then through a setter (announced when flushed).
  observer.fEntries.clear();
  InterfacePtr<IPreflightProfile> builtIn(list->QueryNthProfile(0));
  // The first argument is the source and the second the target. No flush is needed before the
  // count, since the command announces the change itself.
  ASSERT_EQ(PreflightCmdUtils::OverwriteProfile(builtIn.get(), UIDRef(list->GetProfileDataBase(), created)), kSuccess);
  EXPECT_EQ(observer.Count(kPreflightProfileChangedMsg, IID_IPREFLIGHTPROFILE), 1);
  InterfacePtr<IPreflightProfile> print(list->QueryNthProfile(1));
  EXPECT_EQ(print->GetName(), WideString("kDefaultProfileName")) << "an overwrite copies the name";
  observer.fEntries.clear();
  // The overwrite left both profiles with the built-in's name. This gives the second one its own
  // name back and is also the first of two setter changes waiting for the flush.
  print->SetName(ZmString("Print", ZmString::kNoTranslate));
  InterfacePtr<IPreflightRuleList> rules(print->QueryRuleList());
  InterfacePtr<IPreflightRuleInfo> rule(rules->QueryNthRule(0));
  InterfacePtr<IPreflightRuleData> data(rule->QueryRuleData());
  // A change two levels down, in a rule's data, must still count as a change of the profile that
  // owns the rule.
  data->SetData(WideString("anything"), ScriptData(int32{1}));
  EXPECT_TRUE(observer.fEntries.empty()) << "setters are announced when the engine flushes";
  Engine().FlushChanges();
  // The new name and the new rule value are two changes to one profile, and the flush joins them
  // into a single announcement.
  EXPECT_EQ(observer.Count(kPreflightProfileChangedMsg, IID_IPREFLIGHTPROFILE), 1) << "once per profile";
  EXPECT_EQ(observer.fEntries.back().fProfile.GetUID(), created);

  observer.fEntries.clear();
  ASSERT_EQ(PreflightCmdUtils::DeleteProfile(UIDRef(list->GetProfileDataBase(), created)), kSuccess);
  EXPECT_EQ(observer.Count(kPreflightProfileRemovedMsg, IID_IPREFLIGHTPROFILELIST), 1);
  EXPECT_EQ(list->GetProfileCount(), 1);
}

TEST_F(NotificationTest, EmbeddingAnnouncesTheDocumentsEmbeddedProfileChange) {
  OpenDocument& document = Open(ProblemDocument());
  InterfacePtr<IPreflightProfileList> docProfiles(Manager()->QueryProfileList(document.DB()));
  ASSERT_TRUE(docProfiles);
  // A document without an embedded profile has an empty list, not a null one, so it can be
  // followed before anything is embedded.
  EXPECT_EQ(docProfiles->GetProfileCount(), 0);
  RecordingObserver observer, appObserver;
  observer.Follow(docProfiles.get(), {IID_IPREFLIGHTPROFILELIST, IID_IPREFLIGHTPROFILE});
  appObserver.Follow(AppProfiles().get(), {IID_IPREFLIGHTPROFILELIST});

  ASSERT_EQ(PreflightCmdUtils::CreateProfile(ZmString("Print", ZmString::kNoTranslate), ZmString()), kSuccess);
  InterfacePtr<IPreflightProfile> print(AppProfile("Print"));
  UID embedded = kInvalidUID;
  ASSERT_EQ(PreflightCmdUtils::EmbedProfile(GetUIDRef(print.get()), document.DB(), &embedded), kSuccess);
  // One embedding gives two messages on the list protocol: the addition, and the notice that the
  // document's embedded profile is now another.
  EXPECT_EQ(observer.Count(kPreflightProfileAddedMsg, IID_IPREFLIGHTPROFILELIST), 1);
  EXPECT_EQ(observer.Count(kPreflightEmbeddedProfileChangedMsg, IID_IPREFLIGHTPROFILELIST), 1);
  // A document holds at most one embedded profile in these steps, so the new one is found at
  // position 0.
  EXPECT_EQ(docProfiles->GetNthProfileUID(0), embedded);
  EXPECT_FALSE(document.fModel->preflightProfiles.empty()) << "the embedded profile is kept in the document";
  EXPECT_TRUE(document.fModel->modified);

  // Embedding again replaces the embedded profile.
  observer.fEntries.clear();
  InterfacePtr<IPreflightProfile> builtIn(AppProfile(kDefaultProfileNameKey));
  ASSERT_EQ(PreflightCmdUtils::EmbedProfile(GetUIDRef(builtIn.get()), document.DB()), kSuccess);
  // The count stays at 1 because the old profile leaves as the new one comes in, which observers
  // hear as one removal and one addition.
  EXPECT_EQ(docProfiles->GetProfileCount(), 1);
  EXPECT_EQ(observer.Count(kPreflightProfileRemovedMsg, IID_IPREFLIGHTPROFILELIST), 1);
  EXPECT_EQ(observer.Count(kPreflightProfileAddedMsg, IID_IPREFLIGHTPROFILELIST), 1);

  // Unembedding a profile the application has by name keeps nothing new.
  appObserver.fEntries.clear();
  UID kept = kInvalidUID;
  ASSERT_EQ(PreflightCmdUtils::UnembedProfile(document.DB(), PreflightCmdUtils::kUnembedKeep, &kept), kSuccess);
  // The embedded profile is now a copy of the built-in, whose name the application already has.
  // Nothing is added there, so no UID comes back, though the document's list is emptied all the
  // same.
  EXPECT_EQ(kept, kInvalidUID);
  EXPECT_EQ(docProfiles->GetProfileCount(), 0);
  EXPECT_TRUE(appObserver.fEntries.empty());
  // With nothing left to take out, a second call reports its own error code instead of succeeding
  // quietly.
  EXPECT_EQ(PreflightCmdUtils::UnembedProfile(document.DB(), PreflightCmdUtils::kUnembedKeep),
            kPreflightNotEmbeddedError);
}

TEST_F(NotificationTest, AnUndoneCommandIsAnnouncedAndStoredAgain) {
  InterfacePtr<IPreflightProfileList> list(AppProfiles());
  RecordingObserver observer;
  observer.Follow(list.get(), {IID_IPREFLIGHTPROFILELIST});
  ASSERT_EQ(PreflightCmdUtils::CreateProfile(ZmString("Print", ZmString::kNoTranslate), ZmString()), kSuccess);
  ASSERT_EQ(list->GetProfileCount(), 2);
  observer.fEntries.clear();
  // Undo is asked for by database, so it steps back in the application's profile database and not
  // in a document.
  ASSERT_EQ(CmdUtils::GetCommandProcessor()->Undo(list->GetProfileDataBase()), kSuccess);
  EXPECT_EQ(list->GetProfileCount(), 1);
  // An undone creation arrives as a general list change, not as a removal, so an observer that
  // keeps its own copy of the list has to handle this message too.
  EXPECT_EQ(observer.Count(kPreflightProfileListChangedMsg, IID_IPREFLIGHTPROFILELIST), 1);
  ASSERT_EQ(CmdUtils::GetCommandProcessor()->Redo(list->GetProfileDataBase()), kSuccess);
  // Redo brings the profile back under its name and at its old place behind the built-in one.
  EXPECT_EQ(AppProfileNames(), (std::vector<std::string>{kDefaultProfileNameKey, "Print"}));
}

}  // namespace
}  // namespace preflight_engine_test
