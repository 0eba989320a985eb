// CTreeViewHierarchyAdapter: the base of hierarchy adapters. A derived
// adapter answers the root, a node's parent, its number of children and its
// nth child; the base finds a child's index by asking for the children in
// turn, takes the root as the generic node and shows every child.
#pragma once

#include "host/core/CZmUnknown.h"
#include "host/core/HostAPI.h"
#include "host/ui/tree/ITreeViewHierarchyAdapter.h"

class HOST_API CTreeViewHierarchyAdapter : public CZmUnknown<ITreeViewHierarchyAdapter> {
public:
  explicit CTreeViewHierarchyAdapter(IZmUnknown* boss) : CZmUnknown<ITreeViewHierarchyAdapter>(boss) {}

  int32 GetChildIndex(const NodeID& parent, const NodeID& child) const override {
    const int32 count = GetNumChildren(parent);
    for (int32 i = 0; i < count; ++i)
      if (GetNthChild(parent, i) == child) return i;
    return -1;
  }
  NodeID_rv GetGenericNodeID() const override { return GetRootNode(); }
  bool ShouldAddNthChild(const NodeID&, int32) const override { return true; }

protected:
  ~CTreeViewHierarchyAdapter() override = default;
};
