// The expander of a tree row (kTreeExpanderWidgetBoss, widget
// kExpanderWidgetID): a triangle that points at the row's text while the
// node is collapsed and down while it is expanded (its boolean data). A
// click expands or collapses the row's node; with the alt key held, the
// whole subtree.
#include "host/core/LocaleSetting.h"
#include "host/ui/IBooleanControlData.h"
#include "host/ui/IGraphicsContext.h"
#include "host/ui/IGraphicsPort.h"
#include "host/ui/LMControlEventHandler.h"
#include "host/ui/LMControlView.h"
#include "host/ui/tree/ITreeNodeIDData.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/ui/WidgetDrawing.h"
#include "layoria/ui/tree/TreeParts.h"

namespace layoria {

namespace {
class TreeExpanderView final : public LMControlView {
public:
  explicit TreeExpanderView(IZmUnknown* boss) : LMControlView(boss) {}

  void Draw(IGraphicsContext* context) override {
    IGraphicsPort* port = context->GetPort();
    if (!port || !IsVisible()) return;
    InterfacePtr<IBooleanControlData> state(this, IID_IBOOLEANCONTROLDATA);
    const bool expanded = state && state->GetBool();
    const ZmRect r = GetLocalFrame();
    const ZmReal cx = r.CenterX(), cy = r.CenterY();
    constexpr ZmReal kHalf = 4.0;
    const RGBColor color = IsHilited() ? WidgetDrawing::Color(kInterfaceText)
                                       : WidgetDrawing::Mix(WidgetDrawing::Color(kInterfaceText),
                                                            WidgetDrawing::Color(kInterfaceShadow), 0.45);
    WidgetDrawing::SetColor(port, IsEnabled() ? color : WidgetDrawing::Color(kInterfaceDisabledText));
    port->newpath();
    if (expanded) {
      port->moveto(cx - kHalf, cy - kHalf / 2.0);
      port->lineto(cx + kHalf, cy - kHalf / 2.0);
      port->lineto(cx, cy + kHalf * 0.75);
    } else if (LocaleSetting::IsRightToLeft()) {
      port->moveto(cx + kHalf / 2.0, cy - kHalf);
      port->lineto(cx + kHalf / 2.0, cy + kHalf);
      port->lineto(cx - kHalf * 0.75, cy);
    } else {
      port->moveto(cx - kHalf / 2.0, cy - kHalf);
      port->lineto(cx - kHalf / 2.0, cy + kHalf);
      port->lineto(cx + kHalf * 0.75, cy);
    }
    port->closepath();
    port->fill();
  }
};

class TreeExpanderEventHandler final : public LMControlEventHandler {
public:
  explicit TreeExpanderEventHandler(IZmUnknown* boss) : LMControlEventHandler(boss) {}

  bool LButtonDn(IEvent* e) override {
    if (!IsViewActive()) return false;
    InterfacePtr<ITreeNodeIDData> node = TreeParts::Find<ITreeNodeIDData>(this);
    InterfacePtr<ITreeViewMgr> mgr = TreeParts::Find<ITreeViewMgr>(this);
    if (!node || !node->Get() || !mgr) return false;
    const NodeID target = node->Get();  // the row may be reused while the tree changes
    if (mgr->IsNodeExpanded(target)) mgr->CollapseNode(target, e->AltKeyDown());
    else mgr->ExpandNode(target, e->AltKeyDown());
    return true;
  }
  bool LButtonDblClk(IEvent* e) override { return LButtonDn(e); }
};
}  // namespace

LAYORIA_REGISTER_PERSIST_IMPL(TreeExpanderView, kTreeExpanderViewImpl);
LAYORIA_REGISTER_IMPL(TreeExpanderEventHandler, kTreeExpanderEventHandlerImpl);

}  // namespace layoria
