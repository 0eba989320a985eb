// ActionStateList: the actions of a menu that is about to be shown, with the
// state (kDisabled_Unselected, kEnabledAction, kEnabledAndChecked) and label
// each action component sets for them.
#pragma once

#include <vector>

#include "host/core/HostAPI.h"
#include "host/core/ZmString.h"
#include "host/ui/action/ActionIDs.h"

class HOST_API ActionStateList {
public:
  struct Entry {
    ActionID fAction = kInvalidActionID;
    int32 fState = kEnabledAction;
    ZmString fLabel;
    bool fLabelSet = false;
  };

  void AddAction(ActionID action, int32 state = kEnabledAction, const ZmString& label = ZmString());
  int32 Length() const { return static_cast<int32>(fEntries.size()); }
  // Out of range: kInvalidActionID, state 0, an empty label.
  ActionID GetNthAction(int32 n) const;
  int32 GetNthActionState(int32 n) const;
  void SetNthActionState(int32 n, int32 state);
  ZmString GetNthActionName(int32 n) const;
  void SetNthActionName(int32 n, const ZmString& label);
  bool IsNthActionNameSet(int32 n) const;
  // The index of |action|, or -1.
  int32 FindAction(ActionID action) const;

private:
  std::vector<Entry> fEntries;
};
