// The profiles dialog's working set: a copy of every application profile and
// of the document's embedded profile, made in the dialog's own database and
// mapped back to the stored profile it came from. The dialog edits only
// these copies; they reach the stored profiles when the dialog commits
// (IProfileDlgUtils::SaveProfiles) and are thrown away when it closes.
//
// Indexes are positions in the working set: the embedded copies come first
// (0 .. GetEmbeddedProfileCount() - 1), then the application copies, in the
// order the profile list shows them. Profiles are returned with a new
// reference.
#pragma once

#include "host/core/IZmUnknown.h"
#include "host/core/UID.h"
#include "host/core/UIDRef.h"
#include "host/core/ZmString.h"
#include "preflightui/source/profiles/ProfileDlgIDs.h"

class IDocument;
class IPreflightProfile;

class IPreflightDlgProfileManager : public IZmUnknown {
public:
  enum : InterfaceID { kDefaultIID = IID_IPREFLIGHTDLGPROFILEMANAGER };

  // Throws the working set away and copies the document's embedded profiles
  // (none without a document) and the application profiles afresh. The
  // selection is left as it was.
  virtual void Initialize(IDocument* document) = 0;

  virtual int32 GetProfileCount() const = 0;
  virtual int32 GetEmbeddedProfileCount() const = 0;
  // 0 when there is an embedded copy, else -1.
  virtual int32 GetEmbeddedProfileIndex() const = 0;
  // Null (with an assertion) out of range.
  virtual IPreflightProfile* QueryNthProfile(int32 n) const = 0;
  virtual IPreflightProfile* QueryNthEmbeddedProfile(int32 n) const = 0;
  // The stored profile copy n was made from; 0 for a profile made in the dialog.
  virtual UID GetNthSourceUID(int32 n) const = 0;

  // The last embedded copy made from |sourceUID|; null if none.
  virtual IPreflightProfile* QueryEmbeddedProfileBySourceUID(UID sourceUID) const = 0;
  // The last copy made from |sourceUID|, among the application copies only
  // when |skipEmbedded|; null if none.
  virtual IPreflightProfile* QueryProfileBySourceUID(UID sourceUID, bool skipEmbedded) const = 0;

  // The first copy with |name| (compared as stored), among the application
  // copies only when |skipEmbedded|; -1 if none.
  virtual int32 FindProfileIndex(const ZmString& name, bool skipEmbedded) const = 0;
  // The index of this very copy; -1 if it is not in the working set.
  virtual int32 GetProfileIndex(const IPreflightProfile* profile) const = 0;
  virtual int32 FindEmbeddedProfileIndex(const ZmString& name) const = 0;
  virtual IPreflightProfile* QueryEmbeddedProfileByName(const ZmString& name) const = 0;
  virtual IPreflightProfile* QueryProfileByName(const ZmString& name, bool skipEmbedded) const = 0;

  // Appends a new application copy of copy n, named |newName| (translated
  // or not translatable) or, when null, after the original, made unique.
  virtual IPreflightProfile* DuplicateProfile(int32 n, const ZmString* newName) = 0;
  // Brings one stored profile into the working set after a command changed
  // it outside the dialog. A document reference of UID 0 only removes the
  // embedded copy.
  virtual void AddOrUpdateProfile(const UIDRef& storedProfile) = 0;
  // Replaces the content of copy n with |source|'s and marks it changed;
  // the default profile keeps its name and description.
  virtual void SetProfileContent(int32 n, const IPreflightProfile* source) = 0;
  // Copy n is to be written back on commit.
  virtual bool IsProfileChanged(int32 n) const = 0;
  // Removes copy n from the working set and deletes it.
  virtual void DeleteProfile(int32 n) = 0;
  virtual void DeleteAllProfiles() = 0;

  // The copy the dialog shows (its content is in the edit profile).
  virtual void SetSelectedProfile(const IPreflightProfile* profile) = 0;
  // Null when nothing is selected or the selected copy was deleted.
  virtual IPreflightProfile* QuerySelectedProfile() const = 0;
  // The edit profile differs from the selected copy and is to be written
  // back before the selection changes or the set is committed.
  virtual void SetSelectedModified(bool modified) = 0;
  virtual bool IsSelectedModified() const = 0;

  // A name no application copy has: |name| itself when free, else |name|
  // with a number (a trailing " <digits>" replaced); a blank name gives the
  // new-profile name with a number.
  virtual ZmString GetUniqueProfileName(const ZmString& name) const = 0;

protected:
  ~IPreflightDlgProfileManager() override = default;
};
