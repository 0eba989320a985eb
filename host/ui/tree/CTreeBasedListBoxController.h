// CTreeBasedListBoxController: the host's list box controller (the
// IListBoxController of kTreeBasedListBoxWidgetBoss) and the base of plug-in
// ones. It works through the list box's tree: index n is the root's n-th
// child in the hierarchy adapter. A plug-in controller overrides the text
// of an item:
//
//   ZmString MyListBoxController::GetNthItemString(int32 index) const {
//     return NameOfProfile(index);
//   }
#pragma once

#include <vector>

#include "host/core/CZmUnknown.h"
#include "host/core/HostAPI.h"
#include "host/ui/tree/IListBoxController.h"
#include "host/ui/tree/NodeID.h"

class HOST_API CTreeBasedListBoxController : public CZmUnknown<IListBoxController> {
public:
  explicit CTreeBasedListBoxController(IZmUnknown* boss);
  ~CTreeBasedListBoxController() override;

  int32 GetSelected() const override;
  std::vector<int32> GetSelectedItems() const override;
  bool IsSelected(int32 index) const override;
  void Select(int32 index, bool invalidate = true, bool notify = true) override;
  void Deselect(int32 index, bool invalidate = true, bool notify = true) override;
  void DeselectAll(bool invalidate = true, bool notify = true) override;
  void ScrollItemIntoView(int32 index) override;
  void SetAnchorItem(int32 index) override;
  int32 GetAnchorItem() const override;
  void BeginUpdate() override;
  void EndUpdate() override;
  bool IsUpdating() const override { return fUpdateDepth > 0; }
  void Refresh(bool force = false) override;
  // The string list's item, as it is (a key is translated when shown).
  ZmString GetNthItemString(int32 index) const override;

protected:
  // The node of item |index| (empty out of range) and the index of a node.
  NodeID_rv GetNodeForItem(int32 index) const;
  int32 GetItemForNode(const NodeID& node) const;

private:
  bool StringsChanged() const;
  std::vector<ZmString> CurrentStrings() const;
  // The items of the tree's selected nodes, in the order they were selected.
  std::vector<int32> SelectedInTree() const;

  std::vector<ZmString> fShown;  // the strings the rows were built from
  int32 fUpdateDepth = 0;
  bool fBuilt = false;
  bool fRefreshing = false;
};
