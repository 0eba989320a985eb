// The parts of a tree view (ITreeViewParts of kTreeViewWidgetBoss): found
// among the tree's children by their widget IDs, placed inside the tree's
// border and kept in step with each other.
#include <algorithm>
#include <cmath>

#include "host/core/CZmUnknown.h"
#include "host/core/InterfacePtr.h"
#include "host/core/LocaleSetting.h"
#include "host/ui/IControlView.h"
#include "host/ui/IPanelControlData.h"
#include "host/ui/tree/IPanorama.h"
#include "host/ui/tree/IScrollBarData.h"
#include "host/ui/tree/LMTreeWidgetControlView.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/ui/tree/ITreeViewParts.h"

namespace layoria {

namespace {
// Looks up the scroller and the scroll bar on every call instead of storing them, so either may be
// absent and each method checks for that. LayoutParts places the two side by side, and
// SyncScrollBar copies the panorama's state into the bar.
class TreeViewParts final : public CZmUnknown<ITreeViewParts> {
public:
  explicit TreeViewParts(IZmUnknown* boss) : CZmUnknown<ITreeViewParts>(boss) {}

  IControlView* GetScroller() const override { return Child(kTreeScrollerWidgetID); }
  IControlView* GetScrollBar() const override { return Child(kTreeScrollBarWidgetID); }
  IPanorama* GetPanorama() const override {
    InterfacePtr<IPanorama> panorama(GetScroller(), IID_IPANORAMA);
    return panorama.get();  // a part of the scroller, which the tree holds
  }

  void LayoutParts() override {
    InterfacePtr<IControlView> tree(this, IID_ICONTROLVIEW);
    if (!tree) return;
    IControlView* scroller = GetScroller();
    IControlView* scrollBar = GetScrollBar();
    const ZmRect r = tree->GetLocalFrame();
    const ZmReal b = LMTreeWidgetControlView::kBorderWidth;
    const ZmReal bar = ScrollBarUtils::kDefaultScrollBarSize;
    const bool rtl = LocaleSetting::IsRightToLeft();
    // Neither edge goes below the border width, so a tree smaller than its borders gives empty
    // frames and not inverted ones.
    const ZmReal right = std::max(b, r.Width() - b);
    const ZmReal bottom = std::max(b, r.Height() - b);
    if (scrollBar) {
      scrollBar->SetFrameBinding(kBindTop | kBindBottom | (rtl ? kBindLeft : kBindRight));
      // The bar sits on the right, or on the left in right-to-left locales. For example, with a
      // width of 200, a border of 1 and a bar of 15, it spans 184 to 199 and the scroller 1 to
      // 184.
      scrollBar->SetFrame(rtl ? ZmRect(b, b, b + bar, bottom) : ZmRect(std::max(b, right - bar), b, right, bottom), false);
    }
    if (scroller) {
      const ZmRect frame = rtl ? ZmRect(std::min(right, b + bar), b, right, bottom)
                               : ZmRect(b, b, std::max(b, right - (scrollBar ? bar : 0.0)), bottom);
      scroller->SetFrame(frame, false);
    }
  }

  void SyncScrollBar() override {
    IPanorama* panorama = GetPanorama();
    IControlView* scrollBar = GetScrollBar();
    InterfacePtr<IScrollBarData> bar(scrollBar, IID_ISCROLLBARDATA);
    // Setting the bar's values can lead back here through its observers and the panorama; the flag
    // makes such a nested call return at once.
    if (!panorama || !bar || fSyncing) return;
    fSyncing = true;
    const ZmRect bounds = panorama->GetBounds();
    const ZmPoint view = panorama->GetViewSize();
    // Content is rounded up and the view down, so a partly hidden last row can still be reached:
    // 200.3 becomes 201, and 99.7 becomes 99. The tolerance stops a rounding error such as
    // 200.000000001 from adding a unit.
    const int32 content = static_cast<int32>(std::ceil(bounds.Height() - 1e-8));
    const int32 visible = std::max(0, static_cast<int32>(std::floor(view.Y() + 1e-8)));
    // The negated offset turned back into a distance from the top: -60 becomes 60.
    const int32 position = static_cast<int32>(std::lround(-panorama->GetScrollOffset_neg().Y() - bounds.Top()));
    bar->SetMinimum(0, false);
    // The range and the thumb are set before the value, so the position meets the limits of the
    // present content. The maximum is never below the visible height, which leaves a thumb as long
    // as the range when everything fits.
    bar->SetMaximum(std::max(content, visible), false);
    bar->SetThumbSize(visible, false);
    bar->SetValue(position, false, false);
    const int32 step = std::max(1, static_cast<int32>(std::lround(panorama->GetStepDelta().Y())));
    bar->SetArrowStep(step);
    // A page leaves one row of overlap: a view of 200 with steps of 20 moves by 180. It is never
    // less than one step.
    bar->SetPageStep(std::max(step, static_cast<int32>(std::lround(panorama->GetPageDelta().Y())) - step));
    scrollBar->Enable(content > visible, false);
    scrollBar->Invalidate();
    fSyncing = false;
  }

private:
  IControlView* Child(WidgetID id) const {
    InterfacePtr<IPanelControlData> children(this, IID_IPANELCONTROLDATA);
    return children ? children->FindWidget(id, 1) : nullptr;
  }

  // True only while SyncScrollBar is writing to the bar.
  bool fSyncing = false;
};
}  // namespace

LAYORIA_REGISTER_IMPL(TreeViewParts, kTreeViewPartsImpl);

}  // namespace layoria
