#include "host/ui/tree/LMTreeNodeControlView.h"

#include "host/core/CZmUnknown.h"
#include "host/ui/IBoolData.h"
#include "host/ui/IGraphicsContext.h"
#include "host/ui/tree/ITreeNodeIDData.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/ui/WidgetDrawing.h"
#include "layoria/ui/tree/TreeInternalIDs.h"
#include "layoria/ui/tree/TreeParts.h"

using namespace layoria;

LAYORIA_REGISTER_PERSIST_IMPL(LMTreeNodeControlView, kTreeNodeViewImpl);

namespace {
// Whether the row's children were mirrored for a right-to-left interface
// (IID_ITREENODEMIRRORED): the widget manager mirrors a row once, however
// often the row is reused. It belongs to the row as it is shown and is never
// stored.
class TreeNodeMirrored final : public CZmUnknown<IBoolData> {
public:
  explicit TreeNodeMirrored(IZmUnknown* boss) : CZmUnknown<IBoolData>(boss) {}
  void Set(bool value) override { fMirrored = value; }
  bool GetBool() const override { return fMirrored; }

private:
  bool fMirrored = false;
};
}  // namespace

LAYORIA_REGISTER_IMPL(TreeNodeMirrored, kTreeNodeMirroredImpl);

LMTreeNodeControlView::LMTreeNodeControlView(IZmUnknown* boss) : LMPanelView(boss) {}
LMTreeNodeControlView::~LMTreeNodeControlView() = default;

NodeID_rv LMTreeNodeControlView::GetNodeID() const {
  // A row without node data answers with an empty NodeID.
  InterfacePtr<ITreeNodeIDData> data(this, IID_ITREENODEIDDATA);
  return data ? data->Get() : NodeID();
}

bool LMTreeNodeControlView::IsNodeSelected() const {
  InterfacePtr<ITreeViewController> controller = TreeParts::Find<ITreeViewController>(this);
  InterfacePtr<ITreeNodeIDData> data(this, IID_ITREENODEIDDATA);
  // A row not yet bound to a node has an empty ID and never counts as selected.
  return controller && data && data->Get() && controller->IsSelected(data->Get());
}

void LMTreeNodeControlView::LM_Draw(IGraphicsContext* context) {
  IGraphicsPort* port = context->GetPort();
  if (!port || !fDrawsSeparator) return;
  const ZmRect r = GetLocalFrame();
  // Half a unit above the bottom edge, the line falls within the row's last pixel.
  WidgetDrawing::Line(port, r.Left(), r.Bottom() - 0.5, r.Right(), r.Bottom() - 0.5,
                      WidgetDrawing::ThemeColor(kThemeListRowSeparator, kInterfaceWindowBackground));
}
