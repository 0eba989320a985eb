// ITreeNodeIDData: the node a row widget shows, on the row's boss. Widgets
// inside a row find it through their parents:
//
//   InterfacePtr<ITreeNodeIDData> nodeData(WidgetParentOf(cell)->QueryParentFor<ITreeNodeIDData>());
#pragma once

#include "host/core/IZmUnknown.h"
#include "host/ui/tree/NodeID.h"
#include "host/ui/tree/TreeIDs.h"

class ITreeNodeIDData : public IZmUnknown {
public:
  enum : InterfaceID { kDefaultIID = IID_ITREENODEIDDATA };

  virtual void Set(const NodeID& node) = 0;
  // The empty handle for a row that shows no node.
  virtual const NodeID& Get() const = 0;

protected:
  ~ITreeNodeIDData() override = default;
};
