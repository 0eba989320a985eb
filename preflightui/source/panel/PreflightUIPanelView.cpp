#include "preflightui/source/panel/PreflightUIPanelView.h"

#include "host/core/InterfacePtr.h"
#include "host/core/LocaleSetting.h"
#include "host/ui/DrawingTypes.h"
#include "host/ui/IPanelControlData.h"
#include "plugin/ImplementationRegistry.h"
#include "plugin/PrelumenImplIDs.h"
#include "preflightui/source/panel/PreflightUIPanelIDs.h"

CREATE_PERSIST_ZMINTERFACE(PreflightUIPanelView, kPreflightUIPanelViewImpl)

namespace {
constexpr ZmReal kTolerance = 1e-08;
}

PreflightUIPanelView::PreflightUIPanelView(IZmUnknown* boss) : LMPanelView(boss) {}

ZmPoint PreflightUIPanelView::ConstrainDimensions(const ZmPoint& desiredSize) const {
  InterfacePtr<IPanelControlData> panel(GetBoss(), IID_IPANELCONTROLDATA);
  auto heightOf = [&](WidgetID id) {
    IControlView* view = panel ? panel->FindWidget(id) : nullptr;
    return view ? view->GetFrame().Height() : 0.0;
  };
  const ZmReal fixedHeight = heightOf(kPreflightUIUpperAreaWID) + heightOf(kPreflightUIInfoBoxPanelWID) +
                             kFooterAndGaps + heightOf(kPreflightUIErrorHeaderWID);
  ZmReal treeHeight = desiredSize.Y() - fixedHeight;
  if (treeHeight < kMinTreeHeight - kTolerance) treeHeight = kMinTreeHeight;
  // The host numbers no user-interface languages, so the minimum is the
  // same in every locale.
  ZmReal width = desiredSize.X();
  if (width < kMinWidth - kTolerance) width = kMinWidth;

  IControlView* tree = panel ? panel->FindWidget(kPreflightUIErrorTreeWID) : nullptr;
  const ZmPoint treeSize = tree ? tree->ConstrainDimensions(ZmPoint(width, treeHeight)) : ZmPoint(width, treeHeight);
  return ZmPoint(width, treeSize.Y() + fixedHeight);
}

void PreflightUIPanelView::DoPostCreate() {
  LMPanelView::DoPostCreate();
  if (LocaleSetting::IsRightToLeft()) MirrorChildren(this);
}

// Moves every control to the mirror place in its parent and swaps its left
// and right bindings; texts start at the right. The errors tree and its header lay themselves out for
// the reading direction, so the frame around them is mirrored as a whole.
void PreflightUIPanelView::MirrorChildren(IControlView* parent) {
  InterfacePtr<IPanelControlData> children(parent, IID_IPANELCONTROLDATA);
  if (!children) return;
  const ZmReal width = parent->GetFrame().Width();
  for (int32 i = 0; i < children->Length(); ++i) {
    IControlView* child = children->GetWidget(i);
    if (!child) continue;
    const ZmRect frame = child->GetFrame();
    child->SetFrame(ZmRect(width - frame.Right(), frame.Top(), width - frame.Left(), frame.Bottom()), false);
    const FrameBinding binding = child->GetFrameBinding();
    const FrameBinding horizontal = binding & (kBindLeft | kBindRight);
    if (horizontal == kBindLeft || horizontal == kBindRight)
      child->SetFrameBinding((binding & ~(kBindLeft | kBindRight)) | (horizontal == kBindLeft ? kBindRight : kBindLeft));
    if (child->GetJustification() == kJustifyLeft) child->SetJustification(kJustifyRight, false);
    if (child->GetWidgetID() != kPreflightUIErrorTreeFrameWID) MirrorChildren(child);
  }
}
