/*
 * Turns the application's and a document's preflight profiles into one list of drop-down entries
 * and maps entries back to profiles. Build fills a list of texts for the control and fEntries side
 * by side, so one index serves both. The index fields mark the blocks within that list and hold
 * only until the next Build. A user's pick goes through QueryProfileAt into the document's
 * options, while IsStale tells when the embedded profiles have changed since the list was made.
 */
#include "preflightui/source/panel/PreflightUIProfileMenu.h"

#include <algorithm>
#include <string>

#include "host/core/DebugAssert.h"
#include "host/core/InterfacePtr.h"
#include "host/core/Utils.h"
#include "host/preflight/IPreflightOptions.h"
#include "host/preflight/IPreflightProfile.h"
#include "host/preflight/IPreflightProfileList.h"
#include "host/ui/IControlView.h"
#include "host/ui/IDropDownListController.h"
#include "host/ui/IStringListControlData.h"
#include "preflightui/source/utils/IPrivatePreflightUIUtils.h"
#include "preflightui/source/utils/PreflightUIDocumentUtils.h"

using namespace PreflightUIDocumentUtils;

namespace {
const WideString kDefaultProfileKey("kDefaultProfileName");

// A null document or one without a profile list gives an empty vector, the same as a document with
// no embedded profiles.
std::vector<UID> EmbeddedUIDs(IDataBase* document) {
  std::vector<UID> uids;
  InterfacePtr<IPreflightProfileList> embedded(document ? QueryProfileList(document) : nullptr);
  for (int32 i = 0; embedded && i < embedded->GetProfileCount(); ++i) uids.push_back(embedded->GetNthProfileUID(i));
  return uids;
}
}  // namespace

// Puts back the values the fields have in a new object, so indices from a former list cannot mix
// with the next one.
void PreflightUIProfileMenu::Reset() {
  fFirstAppIndex = fLastIndex = fFirstEmbeddedIndex = fLastEmbeddedIndex = fDefaultProfileIndex = -1;
  fWorkingIndex = 0;
  fWorkingAppIndex = -1;
  fEntries.clear();
  fEmbeddedUIDs.clear();
}

void PreflightUIProfileMenu::Build(IControlView* dropDown, IDataBase* document, const IPreflightProfile* profileToSelect,
                                   bool notify, const char* owner) {
  InterfacePtr<IStringListControlData> items(dropDown, IID_ISTRINGLISTCONTROLDATA);
  InterfacePtr<IDropDownListController> controller(dropDown, IID_IDROPDOWNLISTCONTROLLER);
  Utils<IPrivatePreflightUIUtils> utils;
  if (!items || !controller || !utils) return;
  // Comes after the check for missing interfaces, so a Build that cannot run leaves the former
  // list's mapping as it was.
  Reset();
  std::vector<ZmString> texts;

  // The working profile.
  InterfacePtr<IPreflightProfileList> profiles(QueryProfileList(nullptr));
  InterfacePtr<IPreflightOptions> appOptions(QueryOptions(nullptr));
  fWorkingProfileName = appOptions ? appOptions->GetProfileName() : ZmString();
  // When the application options name a profile that is not in the list, the built-in profile
  // takes its place as the working one. Its index is then looked up under the new name.
  if (!profiles || profiles->GetProfileIndex(fWorkingProfileName) < 0) fWorkingProfileName = ZmString::Key(kDefaultProfileKey);
  fWorkingAppIndex = profiles ? profiles->GetProfileIndex(fWorkingProfileName) : -1;
  ZmString shown;
  utils->AppendWorkingSuffix(fWorkingProfileName, shown);
  texts.push_back(shown);
  fEntries.emplace_back(profiles ? profiles->GetProfileDataBase() : nullptr,
                        profiles ? profiles->GetNthProfileUID(fWorkingAppIndex) : kInvalidUID);
  // If the built-in profile is the working one, its entry is the first; the loop below skips the
  // working profile and so does not list it again.
  if (WideString(fWorkingProfileName) == kDefaultProfileKey) fDefaultProfileIndex = fWorkingIndex;

  // The document's embedded profile.
  if (document) {
    InterfacePtr<IPreflightProfileList> embedded(QueryProfileList(document));
    const int32 count = embedded ? embedded->GetProfileCount() : 0;
    ZmAssert(count <= 1, std::string(owner) + "::BuildProfileList, Should only have one embedded doc profile.");
    // Recorded before the entries are added. The working entry is already there, so a single
    // embedded profile gets index 1 as both the first and the last of its block.
    if (count > 0) fFirstEmbeddedIndex = static_cast<int32>(texts.size());
    for (int32 i = 0; i < count; ++i) {
      InterfacePtr<IPreflightProfile> profile(embedded->QueryNthProfile(i));
      utils->AppendEmbeddedSuffix(profile ? profile->GetName() : ZmString(), shown);
      texts.push_back(shown);
      fEntries.emplace_back(document, embedded->GetNthProfileUID(i));
    }
    if (count > 0) fLastEmbeddedIndex = static_cast<int32>(texts.size()) - 1;
    // The snapshot that IsStale compares with later. Without a document it stays empty from Reset.
    fEmbeddedUIDs = EmbeddedUIDs(document);
  }

  // The other application profiles, the built-in one first.
  const int32 count = profiles ? profiles->GetProfileCount() : 0;
  if (count > 0) {
    texts.push_back(ZmString::Text(WideString("-")));
    // The separator needs an empty entry too, or every later index would be off by one between the
    // texts and fEntries.
    fEntries.emplace_back();
  }
  fFirstAppIndex = static_cast<int32>(texts.size());
  for (int32 i = 0; i < count; ++i) {
    if (i == fWorkingAppIndex) continue;
    InterfacePtr<IPreflightProfile> profile(profiles->QueryNthProfile(i));
    const ZmString name = profile ? profile->GetName() : ZmString();
    const UIDRef ref(profiles->GetProfileDataBase(), profiles->GetNthProfileUID(i));
    if (WideString(name) == kDefaultProfileKey) {
      // Inserting at the block's start moves the names already added down by one, in both vectors
      // alike. With profiles A, B and the built-in one, A working and nothing embedded, B first
      // lands at 2; the built-in one then takes 2 and B moves to 3.
      texts.insert(texts.begin() + fFirstAppIndex, name);
      fEntries.insert(fEntries.begin() + fFirstAppIndex, ref);
      fDefaultProfileIndex = fFirstAppIndex;
    } else {
      texts.push_back(name);
      fEntries.push_back(ref);
    }
  }
  fLastIndex = static_cast<int32>(texts.size()) - 1;
  items->SetStrings(texts, true, false);

  // The list is still filled without a document, but nothing is selected, so |profileToSelect| may
  // be null in this case.
  if (!document) {
    dropDown->Disable();
    return;
  }
  ZmAssert(profileToSelect != nullptr, "iProfileToSelect != nil");
  // Needs the finished entries and block indices, so it can only run after the loops above.
  const int32 selIndex = IndexOfProfile(profileToSelect, document);
  ZmAssert(selIndex >= 0, "selIndex >= 0");
  if (selIndex >= 0) Select(dropDown, selIndex, notify);
}

void PreflightUIProfileMenu::Select(IControlView* dropDown, int32 index, bool notify) {
  InterfacePtr<IDropDownListController> controller(dropDown, IID_IDROPDOWNLISTCONTROLLER);
  if (!controller) return;
  // Showing a choice never makes one: a document whose options name a
  // profile that is gone keeps them until the user picks.
  fSelecting = true;
  // The flag is up just for this call, so code notified from within it can ask IsSelecting() and
  // tell this change from a user's pick.
  controller->Select(index, true, notify);
  fSelecting = false;
}

// Compares database and UID together, as the same UID can occur in two databases.
int32 PreflightUIProfileMenu::EntryOf(const UIDRef& profile) const {
  auto it = std::find(fEntries.begin(), fEntries.end(), profile);
  return it == fEntries.end() ? -1 : static_cast<int32>(it - fEntries.begin());
}

int32 PreflightUIProfileMenu::IndexOfProfile(const IPreflightProfile* profile, IDataBase* document) const {
  if (!profile) return fDefaultProfileIndex;
  const UIDRef ref = ::GetUIDRef(profile);
  if (!ref.GetDataBase()) {
    ZmAssertFail("Palette isn't expecting an in-memory profile.");
    return -1;
  }
  if (document && ref.GetDataBase() == document) {
    InterfacePtr<IPreflightProfileList> embedded(QueryProfileList(document));
    const int32 i = embedded ? embedded->GetProfileIndexByUID(ref.GetUID()) : -1;
    // Position in the document's list plus the block's start: with the block at 1, embedded
    // profile 0 is entry 1. If the UID is not found or no block was built, the first application
    // entry is returned.
    return i >= 0 && fFirstEmbeddedIndex >= 0 ? fFirstEmbeddedIndex + i : fFirstAppIndex;
  }
  const int32 entry = EntryOf(ref);
  return entry >= 0 ? entry : fDefaultProfileIndex;
}

// The embedded block is read from the document's current list by position, and other entries
// through the stored reference. |embedded| may be null; it is set to false first, so it is defined
// on every return.
IPreflightProfile* PreflightUIProfileMenu::QueryProfileAt(int32 index, IDataBase* document, bool* embedded) const {
  if (embedded) *embedded = false;
  if (IsInEmbeddedBlock(index)) {
    InterfacePtr<IPreflightProfileList> iDocProfileMgr(document ? QueryProfileList(document) : nullptr);
    ZmAssert(iDocProfileMgr, "iDocProfileMgr");
    if (!iDocProfileMgr) return nullptr;
    if (embedded) *embedded = true;
    return iDocProfileMgr->QueryNthProfile(index - fFirstEmbeddedIndex);
  }
  if (index < 0 || index > fLastIndex || index >= static_cast<int32>(fEntries.size())) return nullptr;
  return static_cast<IPreflightProfile*>(fEntries[static_cast<std::size_t>(index)].Instantiate(IID_IPREFLIGHTPROFILE));
}

// True means that the entry stands for a profile, even when the options already named it and
// nothing was written.
bool PreflightUIProfileMenu::ApplyPick(int32 index, IDataBase* document) const {
  ZmAssert(index >= 0, "selIndex >= 0");
  if (index < 0 || !document) return false;
  bool embedded = false;
  InterfacePtr<IPreflightProfile> profile(QueryProfileAt(index, document, &embedded));
  if (!profile) return false;
  const ZmString name = profile->GetName();
  ChangeDocumentOptions(document, [&](IPreflightOptions* options) {
    // The name alone is not enough, since an embedded and an application profile can share one;
    // picking the other of such a pair must still change the options. Returning false reports that
    // nothing was changed.
    if (WideString(options->GetProfileName()) == WideString(name) && options->GetUseEmbeddedProfile() == embedded)
      return false;
    options->SetUseEmbeddedProfile(embedded);
    options->SetProfileName(name);
    return true;
  });
  return true;
}

// Compares the UIDs in order, so an added, removed or replaced embedded profile makes the list
// stale. A null document counts as having none.
bool PreflightUIProfileMenu::IsStale(IDataBase* document) const { return EmbeddedUIDs(document) != fEmbeddedUIDs; }
