// The shape of the profile list: the list box's strings as the root's
// children, the first one the embedded profile while the working set holds
// one.
#pragma once

#include "host/core/InterfacePtr.h"
#include "host/ui/tree/CTreeViewHierarchyAdapter.h"

class IStringListControlData;

class ProfileDlgProfileListBoxTreeAdapter : public CTreeViewHierarchyAdapter {
 public:
  explicit ProfileDlgProfileListBoxTreeAdapter(IZmUnknown* boss) : CTreeViewHierarchyAdapter(boss) {}

  NodeID_rv GetRootNode() const override;
  NodeID_rv GetParentNode(const NodeID& node) const override;
  int32 GetNumChildren(const NodeID& node) const override;
  NodeID_rv GetNthChild(const NodeID& parent, int32 nth) const override;
  int32 GetChildIndex(const NodeID& parent, const NodeID& child) const override;
  NodeID_rv GetGenericNodeID() const override { return GetRootNode(); }

 private:
  // The list box's strings (asserting when the boss has none).
  InterfacePtr<IStringListControlData> QueryItems() const;
  bool HasEmbeddedProfile() const;
  static bool IsRoot(const NodeID& node);
};
