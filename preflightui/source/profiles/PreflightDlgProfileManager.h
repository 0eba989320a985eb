// The profiles dialog's working set (on the dialog's boss): the copies live in
// the dialog's own database, each with a record of the stored profile it came
// from and whether it is to be written back.
#pragma once

#include <boost/shared_ptr.hpp>
#include <map>
#include <vector>

#include "host/core/CZmUnknown.h"
#include "host/core/UIDList.h"
#include "preflightui/source/profiles/IPreflightDlgProfileManager.h"

class PreflightDlgProfileManager : public CZmUnknown<IPreflightDlgProfileManager> {
public:
  explicit PreflightDlgProfileManager(IZmUnknown* boss);
  ~PreflightDlgProfileManager() override;

  void Initialize(IDocument* document) override;

  int32 GetProfileCount() const override { return fProfiles.Length(); }
  int32 GetEmbeddedProfileCount() const override { return fEmbeddedCount; }
  int32 GetEmbeddedProfileIndex() const override { return fEmbeddedCount >= 1 ? 0 : -1; }
  IPreflightProfile* QueryNthProfile(int32 n) const override;
  IPreflightProfile* QueryNthEmbeddedProfile(int32 n) const override;
  UID GetNthSourceUID(int32 n) const override;

  IPreflightProfile* QueryEmbeddedProfileBySourceUID(UID sourceUID) const override;
  IPreflightProfile* QueryProfileBySourceUID(UID sourceUID, bool skipEmbedded) const override;

  int32 FindProfileIndex(const ZmString& name, bool skipEmbedded) const override;
  int32 GetProfileIndex(const IPreflightProfile* profile) const override;
  int32 FindEmbeddedProfileIndex(const ZmString& name) const override;
  IPreflightProfile* QueryEmbeddedProfileByName(const ZmString& name) const override;
  IPreflightProfile* QueryProfileByName(const ZmString& name, bool skipEmbedded) const override;

  IPreflightProfile* DuplicateProfile(int32 n, const ZmString* newName) override;
  void AddOrUpdateProfile(const UIDRef& storedProfile) override;
  void SetProfileContent(int32 n, const IPreflightProfile* source) override;
  bool IsProfileChanged(int32 n) const override;
  void DeleteProfile(int32 n) override;
  void DeleteAllProfiles() override;

  void SetSelectedProfile(const IPreflightProfile* profile) override;
  IPreflightProfile* QuerySelectedProfile() const override;
  void SetSelectedModified(bool modified) override { fSelectedModified = modified; }
  bool IsSelectedModified() const override { return fSelectedModified; }

  ZmString GetUniqueProfileName(const ZmString& name) const override;

private:
  struct PInfo {
    UID fSourceUID = kInvalidUID;  // the stored profile; 0 for one made in the dialog
    bool fChanged = false;         // to be written back on commit
  };

  bool IsValidIndex(int32 n) const { return n >= 0 && n < GetProfileCount(); }
  // The record of entry n, or null.
  PInfo* FindInfo(int32 n) const;
  // Copies |stored| into the dialog's database and adds the copy at |index|
  // (appends when out of range). False, with nothing added, when no copy
  // could be made.
  bool AddCopy(const UIDRef& stored, int32 index);
  // The last entry from |first| on whose record names |sourceUID|, or -1.
  int32 FindLastBySource(UID sourceUID, int32 first, int32 end) const;
  // The first entry from |first| on (to |end|) whose copy is named |name|, or -1.
  int32 FindFirstByName(const ZmString& name, int32 first, int32 end) const;

  std::vector<ZmString> fProfileNames;
  std::vector<ZmString> fDocProfileNames;
  UID fSelectedUID = kInvalidUID;
  bool fSelectedModified = false;
  int32 fEmbeddedCount = 0;
  IDataBase* fDocDB = nullptr;
  IDataBase* fMgrDB = nullptr;
  UIDList fProfiles;
  std::map<UID, boost::shared_ptr<PInfo>> fInfo;
};
