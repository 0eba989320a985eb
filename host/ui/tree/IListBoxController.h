// IListBoxController: the selection of a list box, by item index. The host's
// list box (kTreeBasedListBoxWidgetBoss) is a tree view whose root's
// children are the items of its IStringListControlData; its controller is
// CTreeBasedListBoxController. A change of the selection made with |notify|
// is announced twice: as the tree's kTreeSelectionChangedMessage, and as
// kListSelectionChangedMessage (kListSelectionClearedMessage when nothing is
// left selected) on protocol IID_ISTRINGLISTCONTROLDATA.
//
// The list box follows its strings by itself: whenever they differ from
// what it shows (on the next call here, the next event or the next
// drawing) it rebuilds its rows and keeps the selected indexes.
#pragma once

#include <vector>

#include "host/core/IZmUnknown.h"
#include "host/core/ZmString.h"
#include "host/ui/tree/TreeIDs.h"

class IListBoxController : public IZmUnknown {
public:
  enum : InterfaceID { kDefaultIID = IID_ILISTBOXCONTROLLER };

  // The first selected index, -1 for none.
  virtual int32 GetSelected() const = 0;
  virtual std::vector<int32> GetSelectedItems() const = 0;
  virtual bool IsSelected(int32 index) const = 0;
  virtual void Select(int32 index, bool invalidate = true, bool notify = true) = 0;
  virtual void Deselect(int32 index, bool invalidate = true, bool notify = true) = 0;
  virtual void DeselectAll(bool invalidate = true, bool notify = true) = 0;
  virtual void ScrollItemIntoView(int32 index) = 0;
  // The item keyboard moves and shift-clicks start from.
  virtual void SetAnchorItem(int32 index) = 0;
  virtual int32 GetAnchorItem() const = 0;

  // Around a refill of the strings: the rows are rebuilt once, at the end.
  virtual void BeginUpdate() = 0;
  virtual void EndUpdate() = 0;
  virtual bool IsUpdating() const = 0;
  // Rebuilds the rows when the strings changed since they were built (or
  // always, with |force|).
  virtual void Refresh(bool force = false) = 0;

  // The text the list shows for item |index| (its rows, type-ahead).
  virtual ZmString GetNthItemString(int32 index) const = 0;

protected:
  ~IListBoxController() override = default;
};
