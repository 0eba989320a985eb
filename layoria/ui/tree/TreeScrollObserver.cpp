// The observer on a tree view's boss that scrolls the rows when the user
// moves the tree's scroll bar.
#include "host/core/CObserver.h"
#include "host/ui/tree/IPanorama.h"
#include "host/ui/tree/IScrollBarData.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/ui/tree/ITreeViewParts.h"

namespace layoria {

namespace {
class TreeScrollObserver final : public CObserver {
public:
  explicit TreeScrollObserver(IZmUnknown* boss) : CObserver(boss, IID_ITREESCROLLOBSERVER) {}

  void Update(ChangeID change, ISubject*, ProtocolID protocol, void* changedBy) override {
    // The message and the protocol must both match before the cast below, since changedBy is an
    // untyped pointer that only they identify.
    if (change != kScrollBarValueChangedMessage || protocol != IID_ISCROLLBARDATA || !changedBy) return;
    const auto* data = static_cast<const ScrollBarChangeData*>(changedBy);
    InterfacePtr<ITreeViewParts> tree(this, IID_ITREEVIEWPARTS);
    IPanorama* panorama = tree ? tree->GetPanorama() : nullptr;
    if (!panorama || data->fOldValue == data->fNewValue) return;
    const ZmPoint offset = panorama->GetScrollOffset_neg();
    const ZmReal top = panorama->GetBounds().Top();
    // The bar's value counts down from the top of the content, while the panorama keeps its offset
    // negated: with a top of 0, a new value of 60 gives a Y of -60. SyncScrollBar in TreeViewParts
    // does the reverse, so the two must change together. X is passed on unchanged.
    panorama->ScrollTo_neg(ZmPoint(offset.X(), -(top + data->fNewValue)), true);
  }
};
}  // namespace

LAYORIA_REGISTER_IMPL(TreeScrollObserver, kTreeScrollObserverImpl);

}  // namespace layoria
