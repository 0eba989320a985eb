/*
 * Answers questions about a widget by walking the widget tree in both directions. Upward walks
 * follow IWidgetParent from a widget to its ancestors, to find a related widget, a text colour
 * provider, or whether something further up hides, disables or clips it. Downward searches go
 * through IPanelControlData, either by widget ID or by point. Objects on the way that lack the
 * interface asked for are skipped, so a chain may contain parts that are not views.
 */
#include "host/ui/WidgetUtils.h"

#include "host/core/InterfacePtr.h"
#include "host/ui/IControlView.h"
#include "host/ui/IPanelControlData.h"
#include "host/ui/ITextColorProvider.h"
#include "host/ui/IWidgetParent.h"

namespace {
IZmUnknown* ParentOf(const IZmUnknown* widget) {
  InterfacePtr<IWidgetParent> up(widget, IID_IWIDGETPARENT);
  return up ? up->GetParent() : nullptr;
}

// The deepest visible widget under |point| (in |view|'s parent's
// coordinates) inside |view|, or null.
IControlView* Deepest(IControlView* view, const ZmPoint& point) {
  // A hidden view ends the search for its whole subtree, so its children are not tried.
  if (!view->IsVisible()) return nullptr;
  const ZmRect frame = view->GetFrame();
  const ZmPoint local(point.X() - frame.Left(), point.Y() - frame.Top());
  if (!view->HitTest(local)) return nullptr;
  InterfacePtr<IPanelControlData> panel(view, IID_IPANELCONTROLDATA);
  // Children are searched only after this view itself was hit, so a part of a child outside its
  // parent's hit area cannot be found.
  if (panel)
    for (int32 i = panel->Length() - 1; i >= 0; --i)  // the last drawn is on top
      if (IControlView* child = panel->GetWidget(i))
        if (IControlView* hit = Deepest(child, local)) return hit;
  return view;
}
}  // namespace

IZmUnknown* WidgetUtils::QueryNestedWidget(const IZmUnknown* panel, WidgetID widgetID, InterfaceID iid) {
  InterfacePtr<IPanelControlData> data(panel, IID_IPANELCONTROLDATA);
  IControlView* found = data ? data->FindWidget(widgetID) : nullptr;
  return found ? found->QueryInterface(iid) : nullptr;
}

IZmUnknown* WidgetUtils::QueryRelatedWidget(const IZmUnknown* widget, WidgetID widgetID, InterfaceID iid) {
  for (const IZmUnknown* at = widget; at; at = ParentOf(at)) {
    InterfacePtr<IControlView> view(at, IID_ICONTROLVIEW);
    // The nearest match wins, and an ancestor with the right ID but without |iid| ends the search
    // with null. A nested widget without |iid| does not: the walk goes on to the next parent.
    if (view && view->GetWidgetID() == widgetID && at != widget) return view->QueryInterface(iid);
    if (IZmUnknown* found = QueryNestedWidget(at, widgetID, iid)) return found;
  }
  return nullptr;
}

bool WidgetUtils::IsShown(const IZmUnknown* widget) {
  if (!widget) return false;
  for (const IZmUnknown* at = widget; at; at = ParentOf(at)) {
    InterfacePtr<IControlView> view(at, IID_ICONTROLVIEW);
    // One hidden ancestor is enough to make the widget not shown, whatever its own flag says.
    if (view && !view->IsVisible()) return false;
  }
  return true;
}

bool WidgetUtils::IsEnabledInHierarchy(const IZmUnknown* widget) {
  if (!widget) return false;
  for (const IZmUnknown* at = widget; at; at = ParentOf(at)) {
    InterfacePtr<IControlView> view(at, IID_ICONTROLVIEW);
    if (view && !view->IsEnabled()) return false;
  }
  return true;
}

ZmRect WidgetUtils::GetVisibleBBox(const IZmUnknown* widget) {
  InterfacePtr<IControlView> view(widget, IID_ICONTROLVIEW);
  if (!view || !IsShown(widget)) return ZmRect();
  ZmRect box = view->GetBBox();
  // Each ancestor view trims the box further: a box from 10 to 60 in a parent from 0 to 40 leaves
  // 10 to 40. Once nothing is left, the result is an empty rectangle.
  for (const IZmUnknown* at = ParentOf(widget); at; at = ParentOf(at)) {
    InterfacePtr<IControlView> parent(at, IID_ICONTROLVIEW);
    if (parent && !box.Intersect(parent->GetBBox())) return ZmRect();
  }
  return box;
}

ZmPoint WidgetUtils::WindowToView(const IControlView* view, const ZmPoint& windowPoint) {
  const ZmRect box = view->GetBBox();
  return ZmPoint(windowPoint.X() - box.Left(), windowPoint.Y() - box.Top());
}

ZmPoint WidgetUtils::ViewToWindow(const IControlView* view, const ZmPoint& viewPoint) {
  const ZmRect box = view->GetBBox();
  return ZmPoint(viewPoint.X() + box.Left(), viewPoint.Y() + box.Top());
}

IControlView* WidgetUtils::FindWidgetAt(const IZmUnknown* root, const ZmPoint& windowPoint) {
  InterfacePtr<IControlView> view(root, IID_ICONTROLVIEW);
  if (!view) return nullptr;
  // Deepest works in the parent's coordinates: the root's bounding box
  // places it in the window.
  const ZmRect box = view->GetBBox();
  // With a bounding box at x 30 and a frame at x 10, window x 45 becomes 45 - (30 - 10) = 25.
  // Deepest then takes off the frame's 10 and tests local x 15.
  const ZmPoint inParent(windowPoint.X() - (box.Left() - view->GetFrame().Left()),
                         windowPoint.Y() - (box.Top() - view->GetFrame().Top()));
  return Deepest(view.get(), inParent);
}

ITextColorProvider* WidgetUtils::QueryTextColorProvider(const IZmUnknown* view) {
  // The walk starts at |view| itself, so its own provider goes before those of its parents.
  for (const IZmUnknown* at = view; at; at = ParentOf(at))
    if (IZmUnknown* provider = at->QueryInterface(IID_ITEXTCOLORPROVIDER)) return static_cast<ITextColorProvider*>(provider);
  return nullptr;
}
