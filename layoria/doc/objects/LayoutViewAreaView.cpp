// The layout view area of a document window (kLayoutViewAreaViewImpl): the
// pasteboard with the current page of the window's layout view, drawn by
// the page renderer at the view's zoom and scroll position with bleed and
// slug as guides, and the selected frames outlined with their handles.
#include <cairo.h>

#include <cmath>

#include "host/core/InterfacePtr.h"
#include "host/doc/ISelectionManager.h"
#include "host/ui/IGraphicsContext.h"
#include "host/ui/IGraphicsPort.h"
#include "host/ui/LMPanelView.h"
#include "host/ui/panel/PanelIDs.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/doc/model/Document.h"
#include "layoria/doc/objects/LayoutView.h"
#include "layoria/layout/PageRenderer.h"
#include "layoria/ui/WidgetDrawing.h"
#include "layoria/ui/graphics/CairoGraphicsPort.h"

namespace layoria::doc {

namespace {

constexpr double kHandleSize = 5;

// The selection's colour.
void SetSelectionColor(IGraphicsPort* port) { port->setrgbcolor(0.10, 0.45, 0.95); }

class LayoutViewAreaView final : public LMPanelView {
public:
  explicit LayoutViewAreaView(IZmUnknown* boss) : LMPanelView(boss) {}

protected:
  void LM_Draw(IGraphicsContext* context) override {
    IGraphicsPort* port = context->GetPort();
    if (!port) return;
    const ZmRect r = GetLocalFrame();
    WidgetDrawing::FillRect(port, r, WidgetDrawing::Mix(WidgetDrawing::Color(kInterfaceShadow), WidgetDrawing::Color(kInterfaceWhite), 0.55));
    LayoutView* view = LayoutView::OfArea(this);
    const Document* model = view ? view->GetModel() : nullptr;
    if (!model) {
      // No document yet: an empty letter page.
      const PageViewGeometry g = PageViewGeometry::Compute(r.Width(), r.Height(), {0, 0, 612, 792}, 0, 0, 0);
      DrawPaper(port, g, {0, 0, 612, 792});
      return;
    }
    const int32 page = view->GetCurrentPageIndex();
    const PageViewGeometry g = view->Geometry();
    const Rect trim = model->TrimBox(page), area = view->ShownArea();
    DrawPaper(port, g, trim);
    layout::PageRenderer* renderer = view->GetRenderer();
    if (auto* cairoPort = dynamic_cast<CairoGraphicsPort*>(port); cairoPort && renderer) {
      layout::RenderOptions options;
      options.scale = g.scale;
      options.guides = true;
      const ZmPoint corner = g.ToView(area.left, area.top);
      cairoPort->DrawWithCairo([&](cairo_t* cairo) {
        cairo_translate(cairo, corner.X(), corner.Y());
        renderer->DrawPage(cairo, page, options);
      });
    }
    const ZmPoint a = g.ToView(trim.left, trim.top), b = g.ToView(trim.right, trim.bottom);
    WidgetDrawing::FrameRect(port, ZmRect(a.X(), a.Y(), b.X(), b.Y()), WidgetDrawing::Color(kInterfaceFrame));
    DrawSelection(port, *view, *model, page, g);
  }

private:
  // The page's shadow and its white paper, below the renderer's drawing.
  static void DrawPaper(IGraphicsPort* port, const PageViewGeometry& g, const Rect& trim) {
    const ZmPoint a = g.ToView(trim.left, trim.top), b = g.ToView(trim.right, trim.bottom);
    ZmRect page(a.X(), a.Y(), b.X(), b.Y());
    ZmRect shadow = page;
    shadow.MoveRel(3, 3);
    WidgetDrawing::FillRect(port, shadow, WidgetDrawing::Color(kInterfaceShadow));
    WidgetDrawing::FillRect(port, page, WidgetDrawing::Color(kInterfaceWhite));
  }

  // Each selected frame of the page: its outline (rotated with it) and
  // eight handles at its corners and the middles of its sides.
  static void DrawSelection(IGraphicsPort* port, LayoutView& view, const Document& model, int32 page,
                            const PageViewGeometry& g) {
    InterfacePtr<ISelectionManager> selection(&view, IID_ISELECTIONMANAGER);
    if (!selection) return;
    for (uint32 id : selection->GetSelectedFrames()) {
      FramePlace place;
      const Frame* frame = model.FindFrame(id, &place);
      if (!frame || place.pageIndex != page) continue;
      ZmPoint corners[4];
      LayoutView::FrameCorners(*frame, corners);
      ZmPoint at[8];
      for (int i = 0; i < 4; ++i) {
        at[2 * i] = g.ToView(corners[i].X(), corners[i].Y());
        const ZmPoint& next = corners[(i + 1) % 4];
        at[2 * i + 1] = g.ToView((corners[i].X() + next.X()) / 2, (corners[i].Y() + next.Y()) / 2);
      }
      port->gsave();
      SetSelectionColor(port);
      port->setlinewidth(1);
      port->newpath();
      port->moveto(at[0].X(), at[0].Y());
      for (int i = 2; i < 8; i += 2) port->lineto(at[i].X(), at[i].Y());
      port->closepath();
      port->stroke();
      for (const ZmPoint& handle : at) {
        const double x = std::round(handle.X()) - kHandleSize / 2, y = std::round(handle.Y()) - kHandleSize / 2;
        port->setrgbcolor(1, 1, 1);
        port->rectfill(x, y, kHandleSize, kHandleSize);
        SetSelectionColor(port);
        port->rectstroke(x + 0.5, y + 0.5, kHandleSize - 1, kHandleSize - 1);
      }
      port->grestore();
    }
  }
};

}  // namespace

LAYORIA_REGISTER_PERSIST_IMPL(LayoutViewAreaView, kLayoutViewAreaViewImpl);

}  // namespace layoria::doc
