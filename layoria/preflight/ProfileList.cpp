/*
 * Keeps the ordered list of profile UIDs and finds profiles by position, name or UID. It holds no
 * profile objects: each query instantiates one from the list's own database. Insertions and
 * removals change only the list and then tell the current PreflightEngine, unless it is loading.
 */
#include "layoria/preflight/ProfileList.h"

#include <algorithm>

#include "host/core/IZmStream.h"
#include "host/core/InterfacePtr.h"
#include "host/preflight/IPreflightProfile.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/preflight/PreflightEngine.h"

namespace layoria::preflight {

LAYORIA_REGISTER_PERSIST_IMPL(ProfileList, kPreflightProfileListImpl);

namespace {
constexpr int32 kMaxStreamedProfiles = 100000;
}

// Returns null for an index out of range or a list without a database.
IPreflightProfile* ProfileList::QueryNthProfile(int32 n) const {
  IDataBase* db = GetProfileDataBase();
  if (!db || n < 0 || n >= GetProfileCount()) return nullptr;
  return static_cast<IPreflightProfile*>(db->Instantiate(fProfiles[static_cast<std::size_t>(n)], IID_IPREFLIGHTPROFILE));
}

UID ProfileList::GetNthProfileUID(int32 n) const {
  return n >= 0 && n < GetProfileCount() ? fProfiles[static_cast<std::size_t>(n)] : kInvalidUID;
}

// The first match in list order wins, by exact comparison. Each profile is instantiated until one
// matches, and one that cannot be instantiated is skipped.
int32 ProfileList::GetProfileIndex(const WideString& name) const {
  for (int32 n = 0; n < GetProfileCount(); ++n) {
    InterfacePtr<IPreflightProfile> profile(QueryNthProfile(n));
    if (profile && static_cast<const WideString&>(profile->GetName()) == name) return n;
  }
  return -1;
}

// kInvalidUID gives -1 even if the stored list contains it.
int32 ProfileList::GetProfileIndexByUID(UID uid) const {
  auto it = std::find(fProfiles.begin(), fProfiles.end(), uid);
  return uid != kInvalidUID && it != fProfiles.end() ? static_cast<int32>(it - fProfiles.begin()) : -1;
}

IPreflightProfile* ProfileList::QueryProfileByName(const WideString& name) const {
  const int32 n = GetProfileIndex(name);
  return n >= 0 ? QueryNthProfile(n) : nullptr;
}

// With three profiles, index 1 moves the old second and third back by one, while 3 or -1 appends.
// Repeated UIDs are not filtered out.
void ProfileList::InsertProfile(UID uid, int32 index) {
  PreDirty();
  if (index < 0 || index >= GetProfileCount())
    fProfiles.push_back(uid);
  else
    fProfiles.insert(fProfiles.begin() + index, uid);
  if (PreflightEngine* engine = PreflightEngine::Current(); engine && !engine->IsLoading())
    engine->NoteChange(GetProfileDataBase(), uid, PreflightEngine::Change::kProfileAdded);
}

void ProfileList::RemoveProfile(UID uid) {
  auto it = std::find(fProfiles.begin(), fProfiles.end(), uid);
  // An unknown UID returns before PreDirty, so nothing is marked or announced.
  if (it == fProfiles.end()) return;
  PreDirty();
  fProfiles.erase(it);
  if (PreflightEngine* engine = PreflightEngine::Current(); engine && !engine->IsLoading())
    engine->NoteChange(GetProfileDataBase(), uid, PreflightEngine::Change::kProfileRemoved);
}

// The stream holds the count, then one 32-bit value per UID, and the order is kept.
void ProfileList::ReadWrite(IZmStream* stream, ImplementationID) {
  int32 count = GetProfileCount();
  stream->XferInt32(count);
  if (stream->IsReading()) {
    fProfiles.clear();
    // The count is checked before any UID is read, so a damaged one cannot drive a huge loop; the
    // list is then left empty.
    if (count < 0 || count > kMaxStreamedProfiles) {
      stream->SetError(kFormatError);
      return;
    }
    for (int32 i = 0; i < count && !stream->HasError(); ++i) {
      uint32 uid = 0;
      stream->XferUInt32(uid);
      fProfiles.push_back(uid);
    }
  } else {
    for (UID uid : fProfiles) {
      uint32 value = uid;
      stream->XferUInt32(value);
    }
  }
}

}  // namespace layoria::preflight
