// The node a row shows (ITreeNodeIDData of kTreeNodeWidgetBoss).
#include "host/core/CZmUnknown.h"
#include "host/ui/tree/ITreeNodeIDData.h"
#include "layoria/core/HostImplementations.h"

namespace layoria {

namespace {
// Stores the node a row stands for; Get returns a reference to it, so a caller that needs the node
// beyond the next Set must take a copy.
class TreeNodeIDData final : public CZmUnknown<ITreeNodeIDData> {
public:
  explicit TreeNodeIDData(IZmUnknown* boss) : CZmUnknown<ITreeNodeIDData>(boss) {}
  void Set(const NodeID& node) override { fNode = node; }
  const NodeID& Get() const override { return fNode; }

private:
  NodeID fNode;
};
}  // namespace

LAYORIA_REGISTER_IMPL(TreeNodeIDData, kTreeNodeIDDataImpl);

}  // namespace layoria
