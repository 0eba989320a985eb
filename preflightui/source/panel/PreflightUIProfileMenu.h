// The entries of a profile drop-down and what each stands for: the working
// profile first (with the working suffix), then the document's embedded
// profile (with the embedded suffix), a separator, and the other application
// profiles, the built-in one first. Both profile drop-downs (the panel's and
// a document window's) build theirs with it, map the user's pick to a
// profile and write it into the document's options.
#pragma once

#include <vector>

#include "host/core/UIDRef.h"
#include "host/core/ZmString.h"

class IControlView;
class IDataBase;
class IPreflightProfile;

class PreflightUIProfileMenu {
public:
  // Fills |dropDown| for |document| (null: no document; the drop-down is
  // disabled then) and, with a document, selects |profileToSelect|'s entry
  // (Select). |owner| names the caller in assertions.
  void Build(IControlView* dropDown, IDataBase* document, const IPreflightProfile* profileToSelect, bool notify,
             const char* owner);

  // The entry of a profile: the embedded block for the document's own, the
  // working entry or the application block for an application profile, the
  // built-in profile's entry for none or an unknown one; -1 for a profile in
  // no database.
  int32 IndexOfProfile(const IPreflightProfile* profile, IDataBase* document) const;

  // The profile of entry |index| (new reference; null for the separator or
  // out of range) and whether it is the document's embedded profile.
  IPreflightProfile* QueryProfileAt(int32 index, IDataBase* document, bool* embedded) const;
  bool IsInEmbeddedBlock(int32 index) const {
    return fFirstEmbeddedIndex >= 0 && index >= fFirstEmbeddedIndex && index <= fLastEmbeddedIndex;
  }
  // Selects entry |index| for the drop-down's own reasons (a new list, the
  // options changed): the selection it announces is not the user's pick.
  void Select(IControlView* dropDown, int32 index, bool notify);
  bool IsSelecting() const { return fSelecting; }
  // The user picked entry |index|: the document's options name its profile
  // from now on (changed only when they named another). False when |index|
  // stands for no profile.
  bool ApplyPick(int32 index, IDataBase* document) const;

  // Whether the list was built for other embedded profiles than |document|
  // has now.
  bool IsStale(IDataBase* document) const;

  int32 fFirstAppIndex = -1;
  int32 fLastIndex = -1;
  int32 fFirstEmbeddedIndex = -1;
  int32 fLastEmbeddedIndex = -1;
  int32 fDefaultProfileIndex = -1;
  int32 fWorkingIndex = 0;
  int32 fWorkingAppIndex = -1;
  ZmString fWorkingProfileName;

private:
  void Reset();
  int32 EntryOf(const UIDRef& profile) const;

  // The profile of each entry, in list order (the separator's is null);
  // the built-in profile's place in the application block need not be its
  // place in the application list, so entries map to profiles directly.
  std::vector<UIDRef> fEntries;
  std::vector<UID> fEmbeddedUIDs;  // the document's embedded profiles when built
  bool fSelecting = false;
};
