// The panorama of a tree's scroller: the content is the shown rows, one
// below the other; a step is one row.
#include <algorithm>

#include "host/ui/IControlView.h"
#include "host/ui/tree/CPanorama.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/ui/tree/ITreeRowArea.h"
#include "layoria/ui/tree/TreeParts.h"

using namespace layoria;

namespace {
class TreeScrollerPanorama final : public CPanorama {
public:
  explicit TreeScrollerPanorama(IZmUnknown* boss) : CPanorama(boss) {}

  // The height comes from the bottom of the last displayed row, so collapsing or expanding nodes
  // changes it with no state kept here: if that row spans 180 to 200, the content is 200 high. An
  // empty tree has height 0. The width is that of the view, so the rows never reach beyond it
  // sideways.
  ZmRect GetBounds() const override {
    InterfacePtr<ITreeViewMgr> mgr = TreeParts::Find<ITreeViewMgr>(this);
    const ZmPoint view = GetViewSize();
    if (!mgr || mgr->GetNumDisplayedNodes() == 0) return ZmRect(0.0, 0.0, view.X(), 0.0);
    const ZmRect last = mgr->GetNodeRect(mgr->GetNthDisplayedNode(mgr->GetNumDisplayedNodes() - 1));
    return ZmRect(0.0, 0.0, view.X(), last.Bottom());
  }
  // Prefers the row area, which leaves out the insets, and falls back on the whole local frame
  // when the boss has no ITreeRowArea.
  ZmPoint GetViewSize() const override {
    InterfacePtr<IControlView> view(this, IID_ICONTROLVIEW);
    InterfacePtr<ITreeRowArea> rows(this, IID_ITREEROWAREA);
    const ZmRect area = rows ? rows->GetRowArea() : (view ? view->GetLocalFrame() : ZmRect());
    return ZmPoint(std::max(0.0, area.Width()), std::max(0.0, area.Height()));
  }
  ZmPoint GetStepDelta() const override {
    InterfacePtr<ITreeViewMgr> mgr = TreeParts::Find<ITreeViewMgr>(this);
    ZmReal row = 20.0;
    // The first row's height stands for all the rows; 20.0 serves only while there are none.
    if (mgr && mgr->GetNumDisplayedNodes() > 0) row = mgr->GetNodeRect(mgr->GetNthDisplayedNode(0)).Height();
    return ZmPoint(kDefaultStep, row);
  }
  ZmPoint GetPageDelta() const override { return GetViewSize(); }

protected:
  void ScrollPositionChanged(const ZmPoint& old, bool invalidate) override {
    CPanorama::ScrollPositionChanged(old, invalidate);
    InterfacePtr<ITreeViewMgr> mgr = TreeParts::Find<ITreeViewMgr>(this);
    // The rows are arranged after the base class has dealt with the change, and the scroll bar
    // follows last, reading the offset back from this panorama.
    if (mgr) mgr->ArrangeWidgets();
    if (InterfacePtr<ITreeViewParts> tree = TreeParts::Find<ITreeViewParts>(this)) tree->SyncScrollBar();
  }
};
}  // namespace

LAYORIA_REGISTER_IMPL(TreeScrollerPanorama, kTreeScrollerPanoramaImpl);
