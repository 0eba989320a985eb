// The look of a window's menu strip (kMenuBarViewImpl): a light strip with
// a line along its bottom and the application menus' titles; the title whose
// menu is open is drawn selected.
#include "host/ui/IGraphicsContext.h"
#include "host/ui/IGraphicsPort.h"
#include "host/ui/InterfaceFontInfo.h"
#include "host/ui/LMControlView.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/ui/WidgetDrawing.h"
#include "layoria/ui/action/ApplicationMenuIDs.h"
#include "layoria/ui/action/ApplicationMenus.h"
#include "layoria/ui/action/MenuBarEventHandler.h"

namespace layoria {

namespace {
class MenuBarView final : public LMControlView {
public:
  explicit MenuBarView(IZmUnknown* boss) : LMControlView(boss) {}

  void Draw(IGraphicsContext* context) override {
    IGraphicsPort* port = context->GetPort();
    if (!port || !IsVisible()) return;
    const ZmRect r = GetLocalFrame();
    WidgetDrawing::FillRect(port, r, WidgetDrawing::Color(kInterfacePaletteBackground));
    // Half a unit above the bottom edge, so that a line one unit wide stays inside: in a strip 24
    // high it runs at 23.5.
    WidgetDrawing::Line(port, r.Left(), r.Bottom() - 0.5, r.Right(), r.Bottom() - 0.5,
                        WidgetDrawing::Color(kInterfaceShadow));
    const MenuBarEventHandler* handler = MenuBarEventHandler::Of(this);
    // Asked at each drawing; -1 matches no title, so none is drawn selected.
    const int32 open = handler ? handler->GetOpenTitle() : -1;
    const InterfaceFontInfo font = InterfaceFonts::GetFont(kDialogWindowFont);
    // These titles are in the view's own coordinates, while the handler lays out its titles in the
    // view's bounding box. Only the index passes between them, which works because both lists come
    // in the same order.
    const std::vector<ApplicationMenus::Title> titles = ApplicationMenus::Titles(r);
    for (std::size_t i = 0; i < titles.size(); ++i) {
      const bool selected = static_cast<int32>(i) == open;
      ZmRect face = titles[i].fRect;
      // One unit off the top and bottom keeps the selection from covering the strip's bottom line.
      face.Inset(0.0, 1.0);
      if (selected) WidgetDrawing::FillRect(port, face, WidgetDrawing::Color(kInterfaceSelectionBackground));
      // The selected colour comes before the disabled one, to stay readable on the selection
      // background.
      const RGBColor ink =
          WidgetDrawing::Color(selected ? kInterfaceSelectionText : IsEnabled() ? kInterfaceText : kInterfaceDisabledText);
      WidgetDrawing::DrawText(port, titles[i].fText, titles[i].fRect, font, ink, kJustifyCenter);
    }
  }
};
}  // namespace

LAYORIA_REGISTER_PERSIST_IMPL(MenuBarView, kMenuBarViewImpl);

}  // namespace layoria
