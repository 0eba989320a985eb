// IPanorama: the scrolling of a view over content larger than itself. The
// content has bounds (GetBounds) in content units; the view shows a part
// of it starting at the scroll position. Positions are handed around
// negated, as offsets to add to content coordinates: GetScrollOffset_neg
// is minus the position and ScrollTo_neg takes minus the new position.
// The scale factors are view points per content unit.
//
// Changes go out on the panorama's boss's subject, protocol IID_IPANORAMA,
// with the panorama as the changed-by data:
//   1949 kPanoramaScrolledMessage       the position moved
//   1950 kPanoramaResetMessage          the position went back to the origin
//   1951 kPanoramaBoundsChangedMessage  the content's bounds changed
//   1952 kPanoramaViewChangedMessage    the view's size or the scale changed
#pragma once

#include "host/core/IZmUnknown.h"
#include "host/core/ZmRect.h"
#include "host/ui/tree/TreeIDs.h"

class IPanorama : public IZmUnknown {
public:
  enum : InterfaceID { kDefaultIID = IID_IPANORAMA };

  // The content, in content units.
  virtual ZmRect GetBounds() const = 0;
  // The view's size in content units (its frame divided by the scale).
  virtual ZmPoint GetViewSize() const = 0;
  // One arrow step and one page, horizontal and vertical, in content units.
  virtual ZmPoint GetStepDelta() const = 0;
  virtual ZmPoint GetPageDelta() const = 0;

  virtual ZmPoint GetScrollOffset_neg() const = 0;
  virtual void ScrollTo_neg(const ZmPoint& negatedPosition, bool invalidate = true) = 0;
  virtual void ScrollBy(const ZmPoint& delta, bool invalidate = true) = 0;
  // Scrolls as little as needed to show |contentRect| (its top-left corner
  // when it is larger than the view).
  virtual void ScrollRectIntoView(const ZmRect& contentRect, bool invalidate = true) = 0;
  // Back to the bounds' top-left corner.
  virtual void ResetPanorama(bool invalidate = true) = 0;

  // |includeEnclosing|: multiplied by the scales of the panoramas the view
  // lies in.
  virtual ZmReal GetXScaleFactor(bool includeEnclosing = true) const = 0;
  virtual ZmReal GetYScaleFactor(bool includeEnclosing = true) const = 0;
  virtual void SetScaleFactors(ZmReal x, ZmReal y, bool invalidate = true) = 0;

  // Tell the panorama that the content or the view's size changed; it keeps
  // its position within the content and announces the change.
  virtual void BoundsChanged() = 0;
  virtual void ViewSizeChanged() = 0;

protected:
  ~IPanorama() override = default;
};
