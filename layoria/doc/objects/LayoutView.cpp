/*
 * Keeps which page of a document one window shows, at what zoom and scroll, and answers what lies
 * where in that view. Mouse, wheel and key handlers change this state through ShowPage, SetZoom,
 * SetScroll and ScrollThrough, which end in Changed to redraw the area and refresh the status bar.
 * Drawing and hit testing read the same state back through Geometry, ShownArea and GetRenderer, so
 * they agree on positions. The model is looked up anew through the workspace by its database, so
 * after Detach the lookups give null and the geometry falls back to defaults.
 */
#include "layoria/doc/objects/LayoutView.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "host/core/ISubject.h"
#include "host/core/InterfacePtr.h"
#include "host/doc/IDocument.h"
#include "host/doc/IDocumentPresentation.h"
#include "host/doc/IPageList.h"
#include "host/doc/ISelectionManager.h"
#include "host/ui/IControlView.h"
#include "host/ui/IPanelControlData.h"
#include "host/ui/ITextControlData.h"
#include "host/ui/IWidgetParent.h"
#include "host/ui/IWindow.h"
#include "host/ui/panel/IDocumentWindow.h"
#include "host/ui/panel/PanelIDs.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/doc/model/Document.h"
#include "layoria/doc/objects/DocImplIDs.h"
#include "layoria/doc/objects/DocumentWorkspace.h"
#include "layoria/layout/PageRenderer.h"

namespace layoria::doc {

LAYORIA_REGISTER_IMPL(LayoutView, kLayoutViewImpl);

namespace {

// The area a view has before its window is open.
constexpr double kDefaultViewWidth = 640, kDefaultViewHeight = 416;

}  // namespace

// Scale is in percent and applies before the turn, both about the centre of the bounds. The angle
// is negated, so with y growing downward a positive rotation turns counter-clockwise: bounds 0,0
// to 100,50 at 90 degrees and 100 % scale put the top-left corner at (25, 75).
void LayoutView::FrameCorners(const Frame& frame, ZmPoint corners[4]) {
  const double cx = (frame.bounds.left + frame.bounds.right) / 2, cy = (frame.bounds.top + frame.bounds.bottom) / 2;
  const double angle = -frame.rotation * std::numbers::pi / 180, c = std::cos(angle), s = std::sin(angle);
  const double xs[4] = {frame.bounds.left, frame.bounds.right, frame.bounds.right, frame.bounds.left};
  const double ys[4] = {frame.bounds.top, frame.bounds.top, frame.bounds.bottom, frame.bounds.bottom};
  for (int i = 0; i < 4; ++i) {
    const double x = (xs[i] - cx) * frame.scaleX / 100, y = (ys[i] - cy) * frame.scaleY / 100;
    corners[i] = ZmPoint(cx + x * c - y * s, cy + x * s + y * c);
  }
}

namespace {

// Either sign is accepted because a negative scale on one axis reverses the order in which the
// corners run round the frame.
bool Inside(const Frame& frame, double x, double y) {
  ZmPoint p[4];
  LayoutView::FrameCorners(frame, p);
  // Inside a convex quadrilateral: on the same side of every edge.
  int sign = 0;
  for (int i = 0; i < 4; ++i) {
    const ZmPoint& a = p[i];
    const ZmPoint& b = p[(i + 1) % 4];
    const double cross = (b.X() - a.X()) * (y - a.Y()) - (b.Y() - a.Y()) * (x - a.X());
    const int side = cross > 0 ? 1 : cross < 0 ? -1 : 0;
    // A point exactly on an edge has a zero product there and is left to the other edges to
    // decide, so the outline itself counts as inside.
    if (side == 0) continue;
    if (sign == 0) sign = side;
    else if (side != sign) return false;
  }
  return sign != 0;  // a frame without area has no inside
}

}  // namespace

LayoutView::LayoutView(IZmUnknown* boss) : CZmUnknown<ILayoutView>(boss) {}
// Defined here, where PageRenderer is a complete type; the header only declares it, and the
// unique_ptr needs the full type to delete it.
LayoutView::~LayoutView() = default;

// Zoom and scroll stay as they are; Attach sets only the page back to 0. Clearing fRendered with
// the renderer keeps the two in step for the comparison in GetRenderer.
void LayoutView::Detach() {
  fDocument = nullptr;
  fPresentation = nullptr;
  fRenderer.reset();
  fRendered = nullptr;
}

// Each step passes null on to the next, so an area without a window or presentation gives null, as
// does a layout view of another class. The result is a plain pointer and gives the caller no
// reference to release.
LayoutView* LayoutView::OfArea(const IZmUnknown* area) {
  InterfacePtr<IWidgetParent> parent(area, IID_IWIDGETPARENT);
  InterfacePtr<IDocumentWindow> window(parent ? parent->QueryParentFor<IDocumentWindow>() : nullptr);
  InterfacePtr<IDocumentPresentation> presentation(window ? window->GetPresentation() : nullptr,
                                                   IID_IDOCUMENTPRESENTATION);
  InterfacePtr<ILayoutView> view(presentation ? presentation->QueryLayoutView() : nullptr);
  return dynamic_cast<LayoutView*>(view.get());
}

IDocument* LayoutView::GetDocument() const {
  DocumentWorkspace* workspace = DocumentWorkspace::Current();
  return workspace && fDocument ? workspace->GetDocument(fDocument) : nullptr;
}

const Document* LayoutView::GetModel() const {
  DocumentWorkspace* workspace = DocumentWorkspace::Current();
  return workspace && fDocument ? workspace->GetModel(fDocument) : nullptr;
}

// fPage can lie past the end once pages are removed, so it is limited on reading and left
// unchanged: with fPage 4 and three pages left this gives 2, and page 4 shows again if an undo
// brings the pages back.
int32 LayoutView::GetCurrentPageIndex() const {
  const Document* model = GetModel();
  if (!model || model->pages.empty()) return 0;
  return std::min(fPage, static_cast<int32>(model->pages.size()) - 1);
}

bool LayoutView::ShowPage(int32 pageIndex) {
  const Document* model = GetModel();
  if (!model || pageIndex < 0 || pageIndex >= static_cast<int32>(model->pages.size())) return false;
  // Already in view: the scroll position is kept and observers are not told.
  if (pageIndex == fPage) return true;
  fPage = pageIndex;
  fScrollX = fScrollY = 0;
  Changed();
  // Sent last, so that observers asking the view find the new page and scroll position.
  if (InterfacePtr<ISubject> subject(this, IID_ISUBJECT); subject)
    subject->Change(kLayoutViewPageChangedMessage, IID_ILAYOUTVIEW, static_cast<ILayoutView*>(this));
  return true;
}

void LayoutView::SetZoom(double zoom) {
  // Zero, negative and non-finite values all mean fit to window. Limiting before the comparison
  // makes further zooming at either limit do nothing.
  zoom = zoom > 0 && std::isfinite(zoom) ? std::clamp(zoom, PageViewGeometry::kMinZoom, PageViewGeometry::kMaxZoom) : 0;
  if (zoom == fZoom) return;
  fZoom = zoom;
  // Must follow the new fZoom, which sets the scroll limits. SetScroll redraws only if the
  // position moves, hence the separate Changed.
  SetScroll(fScrollX, fScrollY);
  Changed();
}

void LayoutView::SetScroll(double x, double y) {
  const PageViewGeometry before = Geometry();
  // NaN would pass through std::clamp unchanged, so non-finite input becomes 0 first.
  const double clampedX = std::clamp(std::isfinite(x) ? x : 0.0, 0.0, before.maxScrollX);
  const double clampedY = std::clamp(std::isfinite(y) ? y : 0.0, 0.0, before.maxScrollY);
  if (clampedX == fScrollX && clampedY == fScrollY) return;
  fScrollX = clampedX;
  fScrollY = clampedY;
  Changed();
}

void LayoutView::ScrollThrough(double dy) {
  const PageViewGeometry g = Geometry();
  const double points = dy / g.scale;
  const double target = fScrollY + points;
  const int32 page = GetCurrentPageIndex();
  const Document* model = GetModel();
  const int32 pages = model ? static_cast<int32>(model->pages.size()) : 0;
  // The page turns only when the scroll already stands at the end. From 700 of 720, a step of 96
  // points stops at 720, and the next step turns the page.
  if (points > 0 && fScrollY >= g.maxScrollY && page + 1 < pages) {
    ShowPage(page + 1);
    return;
  }
  if (points < 0 && fScrollY <= 0 && page > 0) {
    ShowPage(page - 1);
    // ShowPage has reset the scroll to the top-left, and the geometry is asked again because the
    // new page may have other limits.
    SetScroll(fScrollX, Geometry().maxScrollY);
    return;
  }
  SetScroll(fScrollX, target);
}

Rect LayoutView::ShownArea() const {
  const Document* model = GetModel();
  const int32 page = GetCurrentPageIndex();
  if (!model || page >= static_cast<int32>(model->pages.size())) return {0, 0, 612, 792};
  const Rect trim = model->TrimBox(page), bleed = model->BleedBox(page), slug = model->SlugBox(page);
  return {std::min({trim.left, bleed.left, slug.left}), std::min({trim.top, bleed.top, slug.top}),
          std::max({trim.right, bleed.right, slug.right}), std::max({trim.bottom, bleed.bottom, slug.bottom})};
}

PageViewGeometry LayoutView::Geometry() const {
  double width = kDefaultViewWidth, height = kDefaultViewHeight;
  if (IControlView* area = Area()) {
    const ZmRect frame = area->GetFrame();
    width = frame.Width();
    height = frame.Height();
  }
  return PageViewGeometry::Compute(width, height, ShownArea(), fZoom, fScrollX, fScrollY);
}

layout::PageRenderer* LayoutView::GetRenderer() {
  const Document* model = GetModel();
  // The renderer is bound to one model, so another model needs a new one. ModifyDocumentCmd swaps
  // contents within the same model object, which this comparison can't see; the revision below
  // covers that.
  if (model != fRendered) {
    fRenderer = model ? std::make_unique<layout::PageRenderer>(*model) : nullptr;
    fRendered = model;
  }
  // The text is composed again (the stories that changed) only after the
  // document changed.
  DocumentWorkspace* workspace = DocumentWorkspace::Current();
  const uint64 revision = workspace && fDocument ? workspace->GetRevision(fDocument) : 0;
  if (fRenderer && revision != fRenderedRevision) fRenderer->TextMayHaveChanged();
  fRenderedRevision = revision;
  return fRenderer.get();
}

std::uint32_t LayoutView::FrameAt(const ZmPoint& viewPoint) {
  layout::PageRenderer* renderer = GetRenderer();
  const Document* model = GetModel();
  if (!renderer || !model) return 0;
  const int32 page = GetCurrentPageIndex();
  const ZmPoint p = Geometry().ToPage(viewPoint);
  const std::vector<const Frame*> drawn = renderer->DrawnFrames(page, {});
  const std::vector<Frame>& own = model->pages[static_cast<std::size_t>(page)].frames;
  // Drawn order runs from back to front, so the search goes backwards to meet the front-most frame
  // first.
  for (auto it = drawn.rbegin(); it != drawn.rend(); ++it) {
    const Frame* frame = *it;
    // The list can also hold master frames; a frame belongs to the page if its address lies within
    // the page's own frame array.
    const bool onPage = !own.empty() && frame >= own.data() && frame < own.data() + own.size();
    if (onPage && Inside(*frame, p.X(), p.Y())) return frame->id;
  }
  return 0;
}

void LayoutView::Reveal(std::uint32_t frameId) {
  const Document* model = GetModel();
  FramePlace place;
  const Frame* frame = model ? model->FindFrame(frameId, &place) : nullptr;
  if (!frame || place.OnMaster() || place.pageIndex != GetCurrentPageIndex()) return;
  const PageViewGeometry g = Geometry();
  if (g.maxScrollX <= 0 && g.maxScrollY <= 0) return;
  const Rect area = ShownArea();
  ZmPoint corners[4];
  FrameCorners(*frame, corners);
  double left = corners[0].X(), right = left, top = corners[0].Y(), bottom = top;
  for (const ZmPoint& c : corners) {
    left = std::min(left, static_cast<double>(c.X()));
    right = std::max(right, static_cast<double>(c.X()));
    top = std::min(top, static_cast<double>(c.Y()));
    bottom = std::max(bottom, static_cast<double>(c.Y()));
  }
  // What the view shows of the area, in points from its left and top
  // (margins left out): scroll .. scroll + visible.
  const double visibleWidth = area.Width() - g.maxScrollX, visibleHeight = area.Height() - g.maxScrollY;
  double x = fScrollX, y = fScrollY;
  const double frameX = left - area.left, frameY = top - area.top;
  // A frame partly out of view is centred, one larger than the view is aligned at its left edge,
  // and SetScroll limits the result. With 400 of 612 points visible from 0, a frame from 450 to
  // 550 asks for 300 and gets 212.
  if (frameX < x || right - area.left > x + visibleWidth) x = frameX - std::max(0.0, (visibleWidth - (right - left)) / 2);
  if (frameY < y || bottom - area.top > y + visibleHeight) y = frameY - std::max(0.0, (visibleHeight - (bottom - top)) / 2);
  SetScroll(x, y);
}

void LayoutView::SelectionChanged() {
  InterfacePtr<ISelectionManager> selection(this, IID_ISELECTIONMANAGER);
  if (selection && !selection->GetSelectedFrames().empty()) Reveal(selection->GetSelectedFrames().front());
  // Needed even when Reveal did not scroll, since the outlines and handles have to be redrawn.
  Changed();
}

IControlView* LayoutView::Area() const {
  IWindow* window = fPresentation ? fPresentation->GetWindow() : nullptr;
  InterfacePtr<IDocumentWindow> parts(window, IID_IDOCUMENTWINDOW);
  return parts ? parts->GetLayoutViewArea() : nullptr;
}

void LayoutView::Changed() {
  IControlView* area = Area();
  if (!area) return;
  area->Invalidate();
  // A non-null area implies a presentation, so fPresentation needs no check here.
  IWindow* window = fPresentation->GetWindow();
  InterfacePtr<IPanelControlData> panel(window, IID_IPANELCONTROLDATA);
  if (!panel) return;
  if (InterfacePtr<ITextControlData> zoom(panel->FindWidget(kStatusBarZoomWidgetID), IID_ITEXTCONTROLDATA); zoom) {
    // Uses the computed scale because fZoom is 0 when fitting; a scale of 0.667 shows as 67%.
    const std::string percent = std::to_string(static_cast<long long>(std::lround(Geometry().scale * 100))) + "%";
    zoom->SetString(ZmString(percent, ZmString::kNoTranslate), true, false);
  }
  if (InterfacePtr<ITextControlData> page(panel->FindWidget(kStatusBarPageWidgetID), IID_ITEXTCONTROLDATA); page) {
    InterfacePtr<IPageList> pages(GetDocument(), IID_IPAGELIST);
    ZmString text("kStatusBarPage");
    // The key is translated before the page name goes in, so the name lands in the translated
    // text.
    text.Translate();
    text.ReplaceStringParameters(pages ? pages->GetPageName(GetCurrentPageIndex()) : WideString("1"));
    page->SetString(text, true, false);
  }
}

}  // namespace layoria::doc
