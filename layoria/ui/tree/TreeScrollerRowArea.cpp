// The row area of a tree's scroller (ITreeRowArea of kTreeScrollerWidgetBoss),
// worked out from the scroller's view through IControlView alone.
#include <algorithm>

#include "host/core/CZmUnknown.h"
#include "host/core/InterfacePtr.h"
#include "host/ui/IControlView.h"
#include "host/ui/IWidgetParent.h"
#include "host/ui/tree/IPanorama.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/ui/tree/ITreeRowArea.h"

namespace layoria {

namespace {
// Where |view|'s frame lies in the window, whatever its GetBBox answers.
ZmPoint FrameOriginInWindow(const IControlView* view) {
  // The origin is built from the frame and the parent's box: a parent box starting at (100, 50)
  // and a frame starting at (2, 2) give (102, 52). Without a parent the frame's own corner is the
  // answer.
  const ZmRect frame = view->GetFrame();
  InterfacePtr<IWidgetParent> link(view, IID_IWIDGETPARENT);
  InterfacePtr<IControlView> parent(link ? link->GetParent() : nullptr, IID_ICONTROLVIEW);
  if (!parent) return frame.LeftTop();
  const ZmRect parentBox = parent->GetBBox();
  return ZmPoint(parentBox.Left() + frame.Left(), parentBox.Top() + frame.Top());
}

class TreeScrollerRowArea final : public CZmUnknown<ITreeRowArea> {
public:
  explicit TreeScrollerRowArea(IZmUnknown* boss) : CZmUnknown<ITreeRowArea>(boss) {}

  void SetInsets(int32 top, int32 bottom) override {
    // Negative insets count as 0, so the row area can't grow past the view. The panorama is told
    // afterwards because its view size is computed from this area.
    fTop = std::max(0, top);
    fBottom = std::max(0, bottom);
    InterfacePtr<IPanorama> panorama(this, IID_IPANORAMA);
    if (panorama) panorama->ViewSizeChanged();
  }
  int32 GetTopInset() const override { return fTop; }
  int32 GetBottomInset() const override { return fBottom; }

  ZmRect GetRowArea() const override {
    InterfacePtr<IControlView> view(this, IID_ICONTROLVIEW);
    if (!view) return ZmRect();
    const ZmPoint origin = FrameOriginInWindow(view.get());
    ZmRect area = view->GetBBox();
    // The box is moved from window to local coordinates before it is clipped to the local frame;
    // clipping first would mix the two systems.
    area.MoveRel(-origin.X(), -origin.Y());
    area.Intersect(view->GetLocalFrame());
    area.SetTop(area.Top() + fTop);
    // The insets come off after the clipping. A height of 200 with insets of 20 and 30 leaves 20
    // to 170; with a height of only 30, the bottom stops at the top, 20, and the area is empty
    // rather than inverted.
    area.SetBottom(std::max(area.Top(), area.Bottom() - fBottom));
    return area;
  }

  ZmRect GetRowAreaInWindow() const override {
    InterfacePtr<IControlView> view(this, IID_ICONTROLVIEW);
    if (!view) return ZmRect();
    const ZmPoint origin = FrameOriginInWindow(view.get());
    ZmRect area = GetRowArea();
    area.MoveRel(origin.X(), origin.Y());
    return area;
  }

private:
  int32 fTop = 0;
  int32 fBottom = 0;
};
}  // namespace

LAYORIA_REGISTER_IMPL(TreeScrollerRowArea, kTreeScrollerRowAreaImpl);

}  // namespace layoria
