// The view of a panel's root (kPalettePanelViewImpl): the palette
// background. Panels with a minimum size derive their own view from
// LMPanelView and override ConstrainDimensions.
#include "host/ui/IGraphicsContext.h"
#include "host/ui/LMPanelView.h"
#include "host/ui/panel/PanelIDs.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/ui/WidgetDrawing.h"

namespace layoria {

namespace {
class PalettePanelView final : public LMPanelView {
public:
  explicit PalettePanelView(IZmUnknown* boss) : LMPanelView(boss) {}

protected:
  void LM_Draw(IGraphicsContext* context) override {
    if (IGraphicsPort* port = context->GetPort())
      WidgetDrawing::FillRect(port, GetLocalFrame(), WidgetDrawing::Color(kInterfaceWindowBackground));
  }
};
}  // namespace

LAYORIA_REGISTER_PERSIST_IMPL(PalettePanelView, kPalettePanelViewImpl);

}  // namespace layoria
