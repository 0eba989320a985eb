// Writes the profiles dialog's working set back to the stored profiles: the
// document's embedded profile, the application profiles deleted in the
// dialog, and the changed and new ones. It all runs in one command sequence,
// one undo step; when any part fails the sequence is rolled back, so that the
// stored profiles and the document are as they were, and the failure says
// which profile could not be written.
#pragma once

#include "host/core/ZmString.h"
#include "host/core/ZmTypes.h"

class IDataBase;
class IPreflightDlgProfileManager;
class IPreflightProfileList;

class ProfileDlgCommit {
public:
  // |document|: the database of the document whose embedded profile the
  // working set holds; null without one.
  ProfileDlgCommit(IPreflightDlgProfileManager* manager, IDataBase* document);

  // kSuccess, or the first error met (everything rolled back then).
  ErrorCode Run();
  // What could not be written, as the user reads it; empty after success.
  const ZmString& GetFailure() const { return fFailure; }

private:
  ErrorCode WriteDocumentProfiles();
  ErrorCode DeleteRemovedProfiles(IPreflightProfileList* application);
  ErrorCode WriteApplicationProfiles(IPreflightProfileList* application);
  // Records |error| with the message |key| about the profile |name|.
  ErrorCode Fail(ErrorCode error, const char* key, const ZmString& name);

  IPreflightDlgProfileManager* fManager;
  IDataBase* fDocument;
  ZmString fFailure;
};
