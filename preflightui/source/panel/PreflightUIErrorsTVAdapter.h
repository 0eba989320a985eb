// The errors tree's shape: every node is mapped to its record through the
// panel data and the results tree answers. Children are capped by the rows
// per error.
#pragma once

#include "host/ui/tree/CTreeViewHierarchyAdapter.h"

class IPreflightResults;
class IPreflightUIPanelData;

class PreflightUIErrorsTVAdapter : public CTreeViewHierarchyAdapter {
public:
  explicit PreflightUIErrorsTVAdapter(IZmUnknown* boss);

  NodeID_rv GetRootNode() const override;
  NodeID_rv GetParentNode(const NodeID& node) const override;
  int32 GetNumChildren(const NodeID& node) const override;
  bool ShouldAddNthChild(const NodeID& parent, int32 nth) const override;
  NodeID_rv GetNthChild(const NodeID& parent, int32 nth) const override;
  int32 GetChildIndex(const NodeID& parent, const NodeID& child) const override;
  NodeID_rv GetGenericNodeID() const override;

private:
  IPreflightUIPanelData* QueryData() const;
};
