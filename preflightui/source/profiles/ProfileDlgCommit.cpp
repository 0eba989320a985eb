/*
 * Brings the stored profiles into line with the working set by matching source UIDs, in three
 * passes: the document's embedded profiles, then deletions, then changed and new application
 * profiles. Each pass stops at its first error, which Fail turns into a message, and Run then
 * skips the later passes and aborts the sequence. Deletions must come before writes: a profile
 * created here has no working copy that names its UID, so a later deletion pass would take it for
 * a removed one.
 */
#include "preflightui/source/profiles/ProfileDlgCommit.h"

#include <vector>

#include "host/core/AutoUndoSequencePtr.h"
#include "host/core/DebugAssert.h"
#include "host/core/ErrorUtils.h"
#include "host/core/InterfacePtr.h"
#include "host/preflight/IPreflightManager.h"
#include "host/preflight/IPreflightProfile.h"
#include "host/preflight/IPreflightProfileList.h"
#include "host/preflight/PreflightCmdUtils.h"
#include "preflightui/source/profiles/IPreflightDlgProfileManager.h"

namespace {
// Copies the UIDs out up front, because the callers delete profiles while they go through them and
// the list's own indexes could shift meanwhile. A null list gives an empty result.
std::vector<UID> UIDsOf(const IPreflightProfileList* list) {
  std::vector<UID> uids;
  for (int32 i = 0; list && i < list->GetProfileCount(); ++i) uids.push_back(list->GetNthProfileUID(i));
  return uids;
}

ZmString NameOf(const UIDRef& stored) {
  InterfacePtr<IPreflightProfile> profile(static_cast<IPreflightProfile*>(stored.Instantiate(IID_IPREFLIGHTPROFILE)));
  return profile ? profile->GetName() : ZmString();
}
}  // namespace

ProfileDlgCommit::ProfileDlgCommit(IPreflightDlgProfileManager* manager, IDataBase* document)
    : fManager(manager), fDocument(document) {}

ErrorCode ProfileDlgCommit::Fail(ErrorCode error, const char* key, const ZmString& name) {
  // The name is translated too, since a profile's name can itself be a string key, as the default
  // profile's is. The message must be translated before the name goes in, because the key holds no
  // placeholder.
  ZmString shown = name;
  shown.Translate();
  fFailure = ZmString(key);
  fFailure.Translate();
  fFailure.ReplaceStringParameters(shown);
  return error;
}

ErrorCode ProfileDlgCommit::Run() {
  fFailure = ZmString();
  InterfacePtr<IPreflightManager> engine(QueryPreflightManager());
  InterfacePtr<IPreflightProfileList> application(engine ? engine->QueryApplicationProfileList() : nullptr);
  // Checked before the sequence opens; the passes below use the manager, the engine and the list
  // without testing them again.
  if (!fManager || !application) return Fail(kFailure, "kSaveProfilesNoEngine", ZmString());

  // The sequence's own commands decide the outcome, not an error left from before.
  ErrorUtils::ZmSetGlobalErrorCode(kSuccess);
  // Every failure, of a command or of a profile no longer stored, rolls the whole sequence back.
  AutoUndoSequencePtr sequence;
  if (!sequence) return Fail(kFailure, "kSaveProfilesNoEngine", ZmString());
  sequence->SetName(ZmString("kSaveProfilesCmdSequence"));
  ErrorCode error = WriteDocumentProfiles();
  if (error == kSuccess) error = DeleteRemovedProfiles(application.get());
  if (error == kSuccess) error = WriteApplicationProfiles(application.get());
  if (error != kSuccess) {
    sequence.Abort();
    return error;
  }
  error = sequence.End();
  ZmAssert(ErrorUtils::ZmGetGlobalErrorCode() == kSuccess, "ErrorUtils::ZmGetGlobalErrorCode () == kSuccess");
  return error;
}

ErrorCode ProfileDlgCommit::WriteDocumentProfiles() {
  if (!fDocument) return kSuccess;
  InterfacePtr<IPreflightManager> engine(QueryPreflightManager());
  InterfacePtr<IPreflightProfileList> embedded(engine->QueryProfileList(fDocument));
  // Embedded copies are written whether or not they changed.
  for (UID uid : UIDsOf(embedded.get())) {
    const UIDRef stored(fDocument, uid);
    // A stored profile that no working copy names as its source was removed in the dialog, so it
    // is deleted instead of overwritten.
    InterfacePtr<IPreflightProfile> working(fManager->QueryEmbeddedProfileBySourceUID(uid));
    const ErrorCode error =
        working ? PreflightCmdUtils::OverwriteProfile(working.get(), stored) : PreflightCmdUtils::DeleteProfile(stored);
    if (error != kSuccess) return Fail(error, "kSaveProfilesEmbeddedFailed", NameOf(stored));
  }
  return kSuccess;
}

ErrorCode ProfileDlgCommit::DeleteRemovedProfiles(IPreflightProfileList* application) {
  std::vector<UID> removed;
  for (UID uid : UIDsOf(application)) {
    // Embedded copies are skipped because a UID identifies a profile only within its own database:
    // an embedded copy made from UID 300 of the document must not make application profile 300
    // look kept.
    InterfacePtr<IPreflightProfile> working(fManager->QueryProfileBySourceUID(uid, true));
    if (!working) removed.push_back(uid);
  }
  for (UID uid : removed) {
    const UIDRef stored(application->GetProfileDataBase(), uid);
    // Read before the deletion, after which the stored profile could no longer supply it for the
    // message.
    const ZmString name = NameOf(stored);
    const ErrorCode error = PreflightCmdUtils::DeleteProfile(stored);
    if (error != kSuccess) return Fail(error, "kSaveProfilesDeleteFailed", name);
  }
  return kSuccess;
}

ErrorCode ProfileDlgCommit::WriteApplicationProfiles(IPreflightProfileList* application) {
  IDataBase* db = application->GetProfileDataBase();
  // Embedded copies sit at the front of the working set; with one of them among four entries, this
  // runs over 1 to 3.
  for (int32 i = fManager->GetEmbeddedProfileCount(); i < fManager->GetProfileCount(); ++i) {
    InterfacePtr<IPreflightProfile> working(fManager->QueryNthProfile(i));
    if (!working) {
      ZmAssertFail("iProfile != nil");
      continue;
    }
    const UID source = fManager->GetNthSourceUID(i);
    // A profile made in the dialog has nothing stored yet: it is always written.
    if (source != kInvalidUID && !fManager->IsProfileChanged(i)) continue;
    UID target = source;
    if (source != kInvalidUID) {
      // The stored profile may have gone since the copy was made; writing to its old UID is
      // refused, and the whole commit fails.
      if (application->GetProfileIndexByUID(source) < 0)
        return Fail(kNotFoundError, "kSaveProfilesWriteFailed", working->GetName());
    } else {
      // Creation passes on only the name and description and fills in the target UID; the
      // overwrite below brings the rest. Success without a valid UID counts as a failure.
      const ErrorCode created =
          PreflightCmdUtils::CreateProfile(working->GetName(), working->GetDescription(), &target);
      if (created != kSuccess || target == kInvalidUID)
        return Fail(created != kSuccess ? created : kFailure, "kSaveProfilesWriteFailed", working->GetName());
    }
    const ErrorCode error = PreflightCmdUtils::OverwriteProfile(working.get(), UIDRef(db, target));
    if (error != kSuccess) return Fail(error, "kSaveProfilesWriteFailed", working->GetName());
  }
  return kSuccess;
}
