// Finding widgets and placing points.
#pragma once

#include "host/core/HostAPI.h"
#include "host/core/IZmUnknown.h"
#include "host/core/ZmRect.h"
#include "host/ui/UIIDs.h"

class IControlView;
class ITextColorProvider;

namespace WidgetUtils {
// The widget with |widgetID| near |widget|: inside |widget| itself, then
// inside its parent, its parent's parent and so on up to the window (the
// nearest one wins). Its |iid| with a new reference, or null.
HOST_API IZmUnknown* QueryRelatedWidget(const IZmUnknown* widget, WidgetID widgetID, InterfaceID iid = IID_ICONTROLVIEW);
// The widget with |widgetID| among the descendants of |panel| (all levels).
HOST_API IZmUnknown* QueryNestedWidget(const IZmUnknown* panel, WidgetID widgetID, InterfaceID iid = IID_ICONTROLVIEW);

// Whether |widget| and every one of its ancestors are visible.
HOST_API bool IsShown(const IZmUnknown* widget);
// Whether |widget| and its ancestors are enabled.
HOST_API bool IsEnabledInHierarchy(const IZmUnknown* widget);
// The part of |widget|'s bounding box that its ancestors do not clip away
// (window content coordinates); empty when nothing of it shows.
HOST_API ZmRect GetVisibleBBox(const IZmUnknown* widget);

// A point in window content coordinates in |view|'s own coordinates, and
// back.
HOST_API ZmPoint WindowToView(const IControlView* view, const ZmPoint& windowPoint);
HOST_API ZmPoint ViewToWindow(const IControlView* view, const ZmPoint& viewPoint);

// The deepest visible widget under |windowPoint| inside |root| (|root|
// itself when no child is hit; null when the point is outside it). Not
// counted.
HOST_API IControlView* FindWidgetAt(const IZmUnknown* root, const ZmPoint& windowPoint);

// The text colours of |view|: the nearest of it and its ancestors that
// carries ITextColorProvider (new reference), or null.
HOST_API ITextColorProvider* QueryTextColorProvider(const IZmUnknown* view);
}  // namespace WidgetUtils
