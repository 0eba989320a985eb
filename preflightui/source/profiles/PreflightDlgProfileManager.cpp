/*
 * Keeps the dialog's working copies in fMgrDB, with several records that must change together.
 * fProfiles holds the copies' UIDs in order, and fEmbeddedCount marks where the embedded ones end
 * and the application ones begin. fInfo maps a copy's UID to its source UID and changed flag,
 * while fDocProfileNames and fProfileNames list the names in use on either side of that border.
 * Initialize empties all of them and fills them through AddCopy; later DuplicateProfile,
 * AddOrUpdateProfile and DeleteProfile adjust them one copy at a time.
 */
#include "preflightui/source/profiles/PreflightDlgProfileManager.h"

#include <algorithm>

#include "host/core/DebugAssert.h"
#include "host/core/IDataBase.h"
#include "host/core/InterfacePtr.h"
#include "host/doc/IDocument.h"
#include "host/preflight/IPreflightManager.h"
#include "host/preflight/IPreflightProfile.h"
#include "host/preflight/IPreflightProfileList.h"
#include "host/preflight/PreflightCmdUtils.h"
#include "host/preflight/PreflightTypes.h"
#include "host/ui/dialog/IDialogDataBase.h"
#include "plugin/ImplementationRegistry.h"
#include "plugin/PrelumenImplIDs.h"

CREATE_ZMINTERFACE(PreflightDlgProfileManager, kPreflightDlgProfileManagerImpl)

namespace {
// The UI locale's text of |key|, kept as it is from then on.
ZmString FixedTranslation(const char* key) {
  ZmString text = ZmString::Translated(WideString(key));
  text.SetTranslatable(false);
  return text;
}

bool Contains(const std::vector<ZmString>& names, const ZmString& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// Removes the first |name|; false when there is none.
bool RemoveFirst(std::vector<ZmString>& names, const ZmString& name) {
  // A name can be listed more than once, since AddCopy adds names without a check. Taking out one
  // entry leaves the name in use for the other copies that have it.
  auto item = std::find(names.begin(), names.end(), name);
  if (item == names.end()) return false;
  names.erase(item);
  return true;
}

// The part of |name| that numbering replaces: "Print 12" gives "Print";
// names without a blank and digits at the end, and numbers, stay whole.
ZmString NumberingBase(const ZmString& name) {
  // A name that reads as a number as a whole, such as "2024", has no text to number and is
  // returned as it is.
  bool isNumber = false;
  name.AsReal(&isNumber);
  if (isNumber) return name;
  int32 kept = name.CharCount();
  while (kept > 1 && name.GetChar(kept - 1) >= U'0' && name.GetChar(kept - 1) <= U'9') --kept;
  // For "Print 12", kept falls from 8 to 6 and the character before it is the blank, so "Print "
  // is cut out and stripped to "Print". For "Print12" it stops at 5 after a "t", and the name
  // stays whole.
  if (kept == name.CharCount() || name.GetChar(kept - 1) != U' ') return name;
  WideString base = name.Substring(0, kept);
  base.StripWhiteSpace(WideString::kTrailing);
  // A name that is only blanks and digits keeps them all.
  return base.empty() ? name : ZmString(base, ZmString::kNoTranslate);
}
}  // namespace

// The working database comes from the dialog database interface on the same boss. Without it
// fMgrDB is null, and Initialize stops before it copies anything.
PreflightDlgProfileManager::PreflightDlgProfileManager(IZmUnknown* boss) : CZmUnknown(boss) {
  InterfacePtr<IDialogDataBase> own(this, IID_IDIALOGDATABASE);
  fMgrDB = own ? own->GetDataBase() : nullptr;
  ZmAssert(fMgrDB != nullptr, "fMgrDB");
  fProfiles = UIDList(fMgrDB);
}

// Deleting the copies goes through fMgrDB, so the dialog's database must still exist at this
// point.
PreflightDlgProfileManager::~PreflightDlgProfileManager() { DeleteAllProfiles(); }

// Null both for an index out of range and for a copy without an entry. The pointer belongs to
// fInfo and ends with its entry, so it must not be kept across DeleteProfile.
PreflightDlgProfileManager::PInfo* PreflightDlgProfileManager::FindInfo(int32 n) const {
  if (!IsValidIndex(n)) return nullptr;
  auto it = fInfo.find(fProfiles.At(n));
  return it == fInfo.end() ? nullptr : it->second.get();
}

void PreflightDlgProfileManager::Initialize(IDocument* document) {
  // This has to run while fEmbeddedCount still fits the old set, because DeleteProfile uses it to
  // choose the name list. With the count set to 0 first, embedded names would be looked for among
  // the application names.
  DeleteAllProfiles();
  fProfileNames.clear();
  fDocProfileNames.clear();
  fProfiles = UIDList(fMgrDB);
  fInfo.clear();

  fEmbeddedCount = 0;
  // Null without a document. AddCopy and AddOrUpdateProfile compare a profile's database with this
  // one to tell embedded profiles from application profiles.
  fDocDB = document ? ::GetDataBase(document) : nullptr;
  InterfacePtr<IPreflightManager> engine(QueryPreflightManager());
  if (!engine || !fMgrDB) return;
  if (fDocDB) {
    InterfacePtr<IPreflightProfileList> embedded(engine->QueryProfileList(fDocDB));
    for (int32 i = 0; embedded && i < embedded->GetProfileCount(); ++i) {
      // The count is taken back when the copy fails; otherwise the border would move on and count
      // the first application copy as embedded.
      ++fEmbeddedCount;
      if (!AddCopy(UIDRef(fDocDB, embedded->GetNthProfileUID(i)), i)) --fEmbeddedCount;
    }
  }
  // These are appended after the embedded copies, which keeps the embedded ones at the front as
  // the index ranges require.
  InterfacePtr<IPreflightProfileList> application(engine->QueryApplicationProfileList());
  for (int32 i = 0; application && i < application->GetProfileCount(); ++i)
    AddCopy(UIDRef(application->GetProfileDataBase(), application->GetNthProfileUID(i)), -1);
}

// Copies a stored profile into fMgrDB and enters it at the index, or at the end when the index is
// negative. When the copy fails nothing is entered. fEmbeddedCount is left to the caller, which
// must adjust it for an embedded profile.
bool PreflightDlgProfileManager::AddCopy(const UIDRef& stored, int32 index) {
  InterfacePtr<IPreflightProfile> source(static_cast<IPreflightProfile*>(stored.Instantiate(IID_IPREFLIGHTPROFILE)));
  UID copy = kInvalidUID;
  if (!source || PreflightCmdUtils::CopyProfileToDataBase(source.get(), fMgrDB, &copy) != kSuccess ||
      copy == kInvalidUID) {
    ZmAssertFail("PreflightDlgProfileManager: a stored profile could not be copied.");
    return false;
  }
  fProfiles.Insert(copy, index >= 0 ? index : GetProfileCount());
  InterfacePtr<IPreflightProfile> working(fMgrDB->InstantiateAs<IPreflightProfile>(copy));
  const ZmString name = working ? working->GetName() : ZmString();
  (stored.GetDataBase() == fDocDB ? fDocProfileNames : fProfileNames).push_back(name);
  // A new copy matches its source, so it starts as unchanged.
  fInfo[copy] = boost::shared_ptr<PInfo>(new PInfo{stored.GetUID(), false});
  return true;
}

IPreflightProfile* PreflightDlgProfileManager::QueryNthProfile(int32 n) const {
  if (!IsValidIndex(n)) {
    ZmAssertFail("PreflightDlgProfileManager: Invalid profile index.");
    return nullptr;
  }
  return fMgrDB->InstantiateAs<IPreflightProfile>(fProfiles.At(n));
}

IPreflightProfile* PreflightDlgProfileManager::QueryNthEmbeddedProfile(int32 n) const {
  if (n < 0 || n >= fEmbeddedCount) {
    ZmAssertFail("PreflightDlgProfileManager: Invalid embedded profile index.");
    return nullptr;
  }
  return QueryNthProfile(n);
}

UID PreflightDlgProfileManager::GetNthSourceUID(int32 n) const {
  const PInfo* info = FindInfo(n);
  // Out of range the result is kInvalidUID, the same as for a profile made in the dialog; just the
  // assertion tells them apart.
  ZmAssert(info != nullptr, "n >= 0 && n < GetProfileCount()");
  return info ? info->fSourceUID : kInvalidUID;
}

// Searches from end - 1 down to first, so the last match wins. fSourceUID does not say which
// database it belongs to, so a document profile and an application profile can have the same one;
// the callers' bounds keep the two groups apart. Profiles made in the dialog all have kInvalidUID
// here.
int32 PreflightDlgProfileManager::FindLastBySource(UID sourceUID, int32 first, int32 end) const {
  for (int32 n = end - 1; n >= first; --n)
    if (const PInfo* info = FindInfo(n); info && info->fSourceUID == sourceUID) return n;
  return -1;
}

IPreflightProfile* PreflightDlgProfileManager::QueryEmbeddedProfileBySourceUID(UID sourceUID) const {
  const int32 n = FindLastBySource(sourceUID, 0, fEmbeddedCount);
  return n >= 0 ? QueryNthProfile(n) : nullptr;
}

IPreflightProfile* PreflightDlgProfileManager::QueryProfileBySourceUID(UID sourceUID, bool skipEmbedded) const {
  const int32 n = FindLastBySource(sourceUID, skipEmbedded ? fEmbeddedCount : 0, GetProfileCount());
  return n >= 0 ? QueryNthProfile(n) : nullptr;
}

int32 PreflightDlgProfileManager::FindFirstByName(const ZmString& name, int32 first, int32 end) const {
  for (int32 n = first; n < end; ++n) {
    // The name is read from the copy itself, not from the name lists, so the result follows a name
    // set on the copy directly.
    InterfacePtr<IPreflightProfile> profile(fMgrDB->InstantiateAs<IPreflightProfile>(fProfiles.At(n)));
    if (profile && profile->GetName() == name) return n;
  }
  return -1;
}

int32 PreflightDlgProfileManager::FindProfileIndex(const ZmString& name, bool skipEmbedded) const {
  return FindFirstByName(name, skipEmbedded ? fEmbeddedCount : 0, GetProfileCount());
}

int32 PreflightDlgProfileManager::GetProfileIndex(const IPreflightProfile* profile) const {
  // A UID means something only within its database. Without this test a stored profile could be
  // taken for a working copy that happens to have the same UID.
  if (!profile || ::GetDataBase(profile) != fMgrDB) return -1;
  return fProfiles.Location(::GetUID(profile));
}

int32 PreflightDlgProfileManager::FindEmbeddedProfileIndex(const ZmString& name) const {
  return FindFirstByName(name, 0, fEmbeddedCount);
}

IPreflightProfile* PreflightDlgProfileManager::QueryEmbeddedProfileByName(const ZmString& name) const {
  const int32 n = FindEmbeddedProfileIndex(name);
  return n >= 0 ? QueryNthEmbeddedProfile(n) : nullptr;
}

IPreflightProfile* PreflightDlgProfileManager::QueryProfileByName(const ZmString& name, bool skipEmbedded) const {
  const int32 n = FindProfileIndex(name, skipEmbedded);
  return n >= 0 ? QueryNthProfile(n) : nullptr;
}

IPreflightProfile* PreflightDlgProfileManager::DuplicateProfile(int32 n, const ZmString* newName) {
  ZmAssert(IsValidIndex(n), "n >= 0 && n < fProfiles.size ()");
  InterfacePtr<IPreflightProfile> original(IsValidIndex(n) ? QueryNthProfile(n) : nullptr);
  UID uid = kInvalidUID;
  if (!original || PreflightCmdUtils::CopyProfileToDataBase(original.get(), fMgrDB, &uid) != kSuccess) return nullptr;
  InterfacePtr<IPreflightProfile> copy(fMgrDB->InstantiateAs<IPreflightProfile>(uid));
  if (!copy) return nullptr;

  ZmString name;
  if (!newName) {
    name = copy->GetName();
    // The default profile is known by this key, so a duplicate that kept it would count as the
    // default too. It gets the new-profile name as plain text instead.
    if (name == WideString(kDefaultProfileNameKey)) name = FixedTranslation("kNewProfileName");
  } else {
    ZmAssert(newName->HasTranslated() || !newName->IsTranslatable(),
             "newName.HasTranslated () || newName.IsTranslatable () == kFalse");
    name = *newName;
  }
  // Duplicating "Print" gives "Print 1" if that is free. A name passed by the caller is made
  // unique in the same way, so the copy's name can differ from it.
  const ZmString profileName = GetUniqueProfileName(name);
  copy->SetName(profileName);
  ZmAssert(!Contains(fProfileNames, profileName),
           "std::find (fProfileNames.begin (), fProfileNames.end (), profileName) == fProfileNames.end ()");
  fProfileNames.push_back(profileName);
  // SetProfileContent keeps a description with this key from being replaced, so the duplicate must
  // not carry it either.
  if (copy->GetDescription() == WideString(kDefaultProfileDescriptionKey))
    copy->SetDescription(FixedTranslation("kDefaultProfileDescriptionCopy"));

  fProfiles.Append(uid);
  // The invalid source UID marks a profile with no stored original. The copy itself is at the end
  // of fProfiles, among the application copies.
  fInfo[uid] = boost::shared_ptr<PInfo>(new PInfo{kInvalidUID, false});
  // Hands the reference over to the caller; otherwise the InterfacePtr would release it here.
  return copy.forget();
}

void PreflightDlgProfileManager::AddOrUpdateProfile(const UIDRef& storedProfile) {
  if (storedProfile.GetDataBase() != fDocDB) {
    // The embedded copies are left out because their source UIDs come from another database and
    // could match by chance.
    InterfacePtr<IPreflightProfile> working(QueryProfileBySourceUID(storedProfile.GetUID(), true));
    if (!working) {
      AddCopy(storedProfile, -1);
      return;
    }
    const int32 n = GetProfileIndex(working.get());
    ZmAssert(IsValidIndex(n), "n >= 0 && n < fProfiles.size ()");
    InterfacePtr<IPreflightProfile> stored(
        static_cast<IPreflightProfile*>(storedProfile.Instantiate(IID_IPREFLIGHTPROFILE)));
    // The copy is updated in place, so its index and UID stay the same and a selection of it still
    // holds.
    if (IsValidIndex(n) && stored) SetProfileContent(n, stored.get());
    return;
  }
  // The embedded copy is replaced, not updated. With one present, deleting it brings the count to
  // 0, raising it gives 1, and the new copy goes in at index 0, before the application copies. If
  // the old one was selected, DeleteProfile has cleared the selection.
  if (fEmbeddedCount > 0) DeleteProfile(GetEmbeddedProfileIndex());
  if (storedProfile.GetUID() != kInvalidUID) {
    ++fEmbeddedCount;
    if (!AddCopy(storedProfile, fEmbeddedCount - 1)) --fEmbeddedCount;
  }
}

void PreflightDlgProfileManager::SetProfileContent(int32 n, const IPreflightProfile* source) {
  PInfo* info = FindInfo(n);
  InterfacePtr<IPreflightProfile> working(info ? QueryNthProfile(n) : nullptr);
  if (!working || !source) return;
  // Both are read before the content is copied over them. The default profile's name and
  // description are keys by which it is recognised, so they are put back afterwards.
  const ZmString oldName = working->GetName();
  const ZmString oldDescription = working->GetDescription();
  PreflightProfileUtils::CopyProfileContent(source, working.get(), false, false);
  if (oldName == WideString(kDefaultProfileNameKey)) working->SetName(oldName);
  if (oldDescription == WideString(kDefaultProfileDescriptionKey)) working->SetDescription(oldDescription);

  std::vector<ZmString>& names = n < fEmbeddedCount ? fDocProfileNames : fProfileNames;
  const ZmString newName = working->GetName();
  if (!Contains(names, newName)) names.push_back(newName);
  info->fChanged = true;
}

bool PreflightDlgProfileManager::IsProfileChanged(int32 n) const {
  const PInfo* info = FindInfo(n);
  return info && info->fChanged;
}

void PreflightDlgProfileManager::DeleteProfile(int32 n) {
  if (!IsValidIndex(n)) {
    ZmAssertFail("PreflightDlgProfileManager: Invalid profile index.");
    return;
  }
  const UID uid = fProfiles.At(n);
  // The UID is about to lose its object, so a selection of it must not stay behind.
  if (uid == fSelectedUID) fSelectedUID = kInvalidUID;
  // Read before the object is deleted, since the name lists can be searched by name only.
  ZmString name;
  if (InterfacePtr<IPreflightProfile> working(fMgrDB->InstantiateAs<IPreflightProfile>(uid)); working)
    name = working->GetName();
  PreflightProfileUtils::DeleteProfileObject(UIDRef(fMgrDB, uid));
  fInfo.erase(uid);
  fProfiles.Remove(n);
  // The count is compared before it is lowered, so it still describes the set in which n was
  // valid. It picks the list the name was entered in.
  if (n < fEmbeddedCount) {
    const bool found = RemoveFirst(fDocProfileNames, name);
    ZmAssert(found, "nameItem != fDocProfileNames.end ()");
    --fEmbeddedCount;
  } else {
    const bool found = RemoveFirst(fProfileNames, name);
    ZmAssert(found, "nameItem != fProfileNames.end ()");
  }
}

// Deletes from the front, so embedded copies go first and the count falls with them. With one
// embedded and two application copies, the first pass brings the count to 0 and the other two take
// names from fProfileNames.
void PreflightDlgProfileManager::DeleteAllProfiles() {
  while (GetProfileCount() > 0) DeleteProfile(0);
}

void PreflightDlgProfileManager::SetSelectedProfile(const IPreflightProfile* profile) {
  // A profile of another database is no working copy, whatever its UID.
  fSelectedUID = profile && ::GetDataBase(profile) == fMgrDB ? ::GetUID(profile) : kInvalidUID;
}

IPreflightProfile* PreflightDlgProfileManager::QuerySelectedProfile() const {
  // The UID must also still be in the working set; one that is not there counts as no selection.
  if (fSelectedUID == kInvalidUID || !fProfiles.Contains(fSelectedUID)) return nullptr;
  return fMgrDB->InstantiateAs<IPreflightProfile>(fSelectedUID);
}

ZmString PreflightDlgProfileManager::GetUniqueProfileName(const ZmString& name) const {
  ZmString base;
  if (name.empty()) {
    base = FixedTranslation("kNewProfileName");
  } else {
    // Just the application names are compared, so a name used by the embedded copy is free here. A
    // free name is returned untouched, still translatable if it was.
    if (!Contains(fProfileNames, name)) return name;
    ZmString shown = name;
    // A key is turned into the text the user reads before a number is added to it.
    shown.Translate();
    shown.SetTranslatable(false);
    base = NumberingBase(shown);
  }
  // Tries the numbers from 1 up and takes the first free one. With a default profile, "Print" and
  // "Print 1" in the set, a request for "Print 1" has the base "Print", finds "Print 1" taken and
  // returns "Print 2".
  for (int32 i = 1; i <= GetProfileCount(); ++i) {
    ZmString candidate(base + WideString(" ") + WideString::FromNumber(i), ZmString::kNoTranslate);
    if (!Contains(fProfileNames, candidate)) return candidate;
  }
  ZmAssertFail("PreflightCommandUtils: static GetUniqueProfileName, should find an unique before getting here.");
  return base;
}
