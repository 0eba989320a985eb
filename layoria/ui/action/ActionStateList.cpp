/*
 * Holds a list of actions with their states and labels, which a component reads and changes by
 * index. An index out of range is harmless: getters return defaults and setters do nothing.
 */
#include "host/ui/action/ActionStateList.h"

void ActionStateList::AddAction(ActionID action, int32 state, const ZmString& label) {
  // The label given here doesn't count as set; only SetNthActionName marks it, which is how
  // UpdateMenu recognises a new name.
  fEntries.push_back(Entry{action, state, label, false});
}

ActionID ActionStateList::GetNthAction(int32 n) const {
  return n >= 0 && n < Length() ? fEntries[n].fAction : kInvalidActionID;
}

int32 ActionStateList::GetNthActionState(int32 n) const {
  return n >= 0 && n < Length() ? fEntries[n].fState : kDisabled_Unselected;
}

void ActionStateList::SetNthActionState(int32 n, int32 state) {
  if (n >= 0 && n < Length()) fEntries[n].fState = state;
}

ZmString ActionStateList::GetNthActionName(int32 n) const { return n >= 0 && n < Length() ? fEntries[n].fLabel : ZmString(); }

void ActionStateList::SetNthActionName(int32 n, const ZmString& label) {
  if (n < 0 || n >= Length()) return;
  fEntries[n].fLabel = label;
  fEntries[n].fLabelSet = true;
}

bool ActionStateList::IsNthActionNameSet(int32 n) const { return n >= 0 && n < Length() && fEntries[n].fLabelSet; }

// The first match wins among duplicates. The -1 for no match is itself an index the getters
// accept.
int32 ActionStateList::FindAction(ActionID action) const {
  for (int32 i = 0; i < Length(); ++i)
    if (fEntries[i].fAction == action) return i;
  return -1;
}
