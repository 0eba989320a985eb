// The view of a window's content (kWindowViewImpl): a panel on the window
// background colour.
#include "host/ui/IGraphicsContext.h"
#include "host/ui/LMPanelView.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/ui/WidgetDrawing.h"

namespace layoria {

namespace {
class WindowView final : public LMPanelView {
public:
  explicit WindowView(IZmUnknown* boss) : LMPanelView(boss) {}

protected:
  void LM_Draw(IGraphicsContext* context) override {
    WidgetDrawing::FillRect(context->GetPort(), GetLocalFrame(), WidgetDrawing::Color(kInterfaceWindowBackground));
  }
};
}  // namespace

LAYORIA_REGISTER_PERSIST_IMPL(WindowView, kWindowViewImpl);

}  // namespace layoria
