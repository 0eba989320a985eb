// The host's layout view (kLayoutViewImpl on kLayoutViewBoss): the page in
// view of one document window, with the zoom and scroll position it is
// shown at. The workspace attaches it to its document and window when the
// window opens and detaches it when the window closes.
#pragma once

#include <cstdint>
#include <memory>

#include "host/core/CZmUnknown.h"
#include "host/core/IDataBase.h"
#include "host/doc/ILayoutView.h"
#include "layoria/core/LayoriaAPI.h"
#include "layoria/doc/objects/PageViewGeometry.h"

class IControlView;

namespace layoria::layout {
class PageRenderer;
}

namespace layoria::doc {

struct Document;
struct Frame;

class LAYORIA_API LayoutView final : public CZmUnknown<ILayoutView> {
public:
  explicit LayoutView(IZmUnknown* boss);
  ~LayoutView() override;

  IDocument* GetDocument() const override;
  IDocumentPresentation* GetPresentation() const override { return fPresentation; }
  int32 GetCurrentPageIndex() const override;
  // A new page is shown from its top-left corner.
  bool ShowPage(int32 pageIndex) override;

  void Attach(IDataBase* document, IDocumentPresentation* presentation) {
    fDocument = document;
    fPresentation = presentation;
    fPage = 0;
  }
  void Detach();
  // The view shown by a document window's layout view area (any interface
  // of the area's widget), null when there is none.
  static LayoutView* OfArea(const IZmUnknown* area);
  // The database of the document shown, null once detached.
  IDataBase* GetDocumentDataBase() const { return fDocument; }
  const Document* GetModel() const;

  // The zoom (1 is 100 %; 0, the default, fits the page into the window)
  // and the scroll position (page points from the shown area's top-left).
  double GetZoom() const { return fZoom; }
  void SetZoom(double zoom);
  void SetScroll(double x, double y);
  double GetScrollX() const { return fScrollX; }
  double GetScrollY() const { return fScrollY; }
  // Scrolls by |dy| view units; past the end of the page it goes on to the
  // next page (from its top), before the start to the previous (its end).
  void ScrollThrough(double dy);

  // Where the current page lies in the window's layout view area (null
  // area: a view of 640 x 416).
  PageViewGeometry Geometry() const;
  // The area the page is shown with: the trim box grown by bleed and slug.
  Rect ShownArea() const;
  // The renderer of the document shown (made on first use), told when the
  // document has changed since it last drew; null once detached.
  layout::PageRenderer* GetRenderer();
  // The page frame at a point of the layout view area (front-most first;
  // master frames are not picked), 0 when none.
  std::uint32_t FrameAt(const ZmPoint& viewPoint);
  // A frame's corners on the page (top-left, top-right, bottom-right,
  // bottom-left before the turn), after its rotation and scale about its centre.
  static void FrameCorners(const Frame& frame, ZmPoint corners[4]);
  // Scrolls so that a frame of the current page is in view.
  void Reveal(std::uint32_t frameId);
  // The selection changed: the first selected frame is brought into view.
  void SelectionChanged();

  // Redraws the layout view area and shows the zoom and page in the status bar.
  void Changed();

private:
  IControlView* Area() const;

  IDataBase* fDocument = nullptr;                  // not counted; the workspace detaches before it goes
  IDocumentPresentation* fPresentation = nullptr;  // not counted; it holds the view
  int32 fPage = 0;
  double fZoom = 0;
  double fScrollX = 0;
  double fScrollY = 0;
  const Document* fRendered = nullptr;  // the model fRenderer draws
  uint64 fRenderedRevision = 0;          // the model's revision when last drawn
  std::unique_ptr<layout::PageRenderer> fRenderer;
};

}  // namespace layoria::doc
