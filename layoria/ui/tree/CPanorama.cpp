/*
 * Keeps a scroll position and a horizontal and vertical scale for a view. ScrollTo_neg, ScrollBy,
 * ScrollRectIntoView and ResetPanorama go through MoveTo, which constrains the target, stores it,
 * has the view redrawn on request and announces the change on the subject. Positions, bounds and
 * view size are in content units, that is, view lengths divided by the panorama's own scale.
 */
#include "host/ui/tree/CPanorama.h"

#include <algorithm>

#include "host/core/ISubject.h"
#include "host/core/InterfacePtr.h"
#include "host/ui/IControlView.h"
#include "host/ui/IWidgetParent.h"

CPanorama::CPanorama(IZmUnknown* boss) : CZmUnknown<IPanorama>(boss) {}
CPanorama::~CPanorama() = default;

// The content begins at 0,0 whatever the view's own origin. A local frame 400 wide at scale 2
// gives bounds 200 wide.
ZmRect CPanorama::GetBounds() const {
  InterfacePtr<IControlView> view(this, IID_ICONTROLVIEW);
  if (!view) return ZmRect();
  const ZmRect frame = view->GetLocalFrame();
  return ZmRect(0.0, 0.0, frame.Width() / GetXScaleFactor(false), frame.Height() / GetYScaleFactor(false));
}

ZmPoint CPanorama::GetViewSize() const {
  InterfacePtr<IControlView> view(this, IID_ICONTROLVIEW);
  if (!view) return ZmPoint();
  const ZmRect frame = view->GetFrame();
  return ZmPoint(frame.Width() / GetXScaleFactor(false), frame.Height() / GetYScaleFactor(false));
}

// Dividing by the scale makes one step cover the same distance in the view at any scale.
ZmPoint CPanorama::GetStepDelta() const {
  return ZmPoint(kDefaultStep / GetXScaleFactor(false), kDefaultStep / GetYScaleFactor(false));
}

ZmPoint CPanorama::GetPageDelta() const { return GetViewSize(); }

ZmPoint CPanorama::ConstrainPosition(const ZmPoint& position) const {
  if (!fConstrain) return position;
  const ZmRect bounds = GetBounds();
  const ZmPoint view = GetViewSize();
  // The outer max keeps the upper limit from falling below the lower one, which std::clamp
  // requires. Content 1000 wide in a view of 300 may scroll to 700; content 100 wide would give
  // -200, so the limit becomes 0 and the content stays at its start.
  const ZmReal maxX = std::max(bounds.Left(), bounds.Right() - view.X());
  const ZmReal maxY = std::max(bounds.Top(), bounds.Bottom() - view.Y());
  return ZmPoint(std::clamp(position.X(), bounds.Left(), maxX), std::clamp(position.Y(), bounds.Top(), maxY));
}

// Returns false, without redrawing or announcing, when the constrained target equals the present
// position.
bool CPanorama::MoveTo(const ZmPoint& position, bool invalidate, ChangeID change) {
  const ZmPoint target = ConstrainPosition(position);
  if (ZmRealEqual(target.X(), fPosition.X()) && ZmRealEqual(target.Y(), fPosition.Y())) return false;
  const ZmPoint old = fPosition;
  // Stored before the redraw and the announcement, so that observers asking for the position get
  // the new one.
  fPosition = target;
  ScrollPositionChanged(old, invalidate);
  Announce(change);
  return true;
}

// Takes the position with its sign reversed: an offset of (0, -50) scrolls to (0, 50).
void CPanorama::ScrollTo_neg(const ZmPoint& negatedPosition, bool invalidate) {
  MoveTo(-negatedPosition, invalidate, kPanoramaScrolledMessage);
}

void CPanorama::ScrollBy(const ZmPoint& delta, bool invalidate) {
  MoveTo(fPosition + delta, invalidate, kPanoramaScrolledMessage);
}

void CPanorama::ScrollRectIntoView(const ZmRect& r, bool invalidate) {
  const ZmPoint view = GetViewSize();
  ZmPoint target = fPosition;
  // Moves as little as possible, but shows the leading edge when the range is larger than the view
  // or starts before it. With position 0 and size 100, the range 150 to 170 gives 170 - 100 = 70.
  auto axis = [](ZmReal position, ZmReal lo, ZmReal hi, ZmReal size) {
    if (hi - lo > size || lo < position) return lo;
    if (hi > position + size) return hi - size;
    return position;
  };
  target.SetX(axis(fPosition.X(), r.Left(), r.Right(), view.X()));
  target.SetY(axis(fPosition.Y(), r.Top(), r.Bottom(), view.Y()));
  MoveTo(target, invalidate, kPanoramaScrolledMessage);
}

void CPanorama::ResetPanorama(bool invalidate) {
  const ZmRect bounds = GetBounds();
  // MoveTo announces the reset only if the position changes, so the other case is announced here;
  // observers get the message once either way.
  if (!MoveTo(bounds.LeftTop(), invalidate, kPanoramaResetMessage)) Announce(kPanoramaResetMessage);
}

namespace {
// Passing true asks the enclosing panorama to include its own surroundings, so nested scales
// multiply: 2 inside 1.5 gives 3. Without an enclosing panorama the factor is 1.
ZmReal EnclosingScale(const IZmUnknown* self, bool horizontal) {
  InterfacePtr<IWidgetParent> parent(self, IID_IWIDGETPARENT);
  InterfacePtr<IPanorama> enclosing(parent ? static_cast<IPanorama*>(parent->QueryParentFor(IID_IPANORAMA)) : nullptr);
  if (!enclosing) return 1.0;
  return horizontal ? enclosing->GetXScaleFactor(true) : enclosing->GetYScaleFactor(true);
}
}  // namespace

ZmReal CPanorama::GetXScaleFactor(bool includeEnclosing) const {
  return includeEnclosing ? fXScale * EnclosingScale(this, true) : fXScale;
}

ZmReal CPanorama::GetYScaleFactor(bool includeEnclosing) const {
  return includeEnclosing ? fYScale * EnclosingScale(this, false) : fYScale;
}

void CPanorama::SetScaleFactors(ZmReal x, ZmReal y, bool invalidate) {
  // The scales are used as divisors. Written as a negated comparison, the test turns away NaN as
  // well as zero and negative values.
  if (!(x > 0.0) || !(y > 0.0)) return;
  if (ZmRealEqual(x, fXScale) && ZmRealEqual(y, fYScale)) return;
  fXScale = x;
  fYScale = y;
  Announce(kPanoramaViewChangedMessage);
  // Constrains the old position again under the new scale. With a local frame of 1000 and a frame
  // of 400, going from scale 2 to 4 lowers the furthest position from 500 - 200 = 300 to 250 - 100
  // = 150.
  MoveTo(fPosition, invalidate, kPanoramaScrolledMessage);
  // Needed even when the position stays, because MoveTo then redraws nothing although the scale
  // has changed.
  if (invalidate) {
    InterfacePtr<IControlView> view(this, IID_ICONTROLVIEW);
    if (view) view->Invalidate();
  }
}

void CPanorama::BoundsChanged() {
  Announce(kPanoramaBoundsChangedMessage);
  // Moving to the present position pulls it back inside bounds that have shrunk; if it still fits,
  // no scroll message follows.
  MoveTo(fPosition, true, kPanoramaScrolledMessage);
}

void CPanorama::ViewSizeChanged() {
  Announce(kPanoramaViewChangedMessage);
  MoveTo(fPosition, true, kPanoramaScrolledMessage);
}

void CPanorama::ScrollPositionChanged(const ZmPoint&, bool invalidate) {
  if (!invalidate) return;
  InterfacePtr<IControlView> view(this, IID_ICONTROLVIEW);
  if (view) view->Invalidate();
}

void CPanorama::Announce(ChangeID change) {
  InterfacePtr<ISubject> subject(this, IID_ISUBJECT);
  if (subject) subject->Change(change, IID_IPANORAMA, static_cast<IPanorama*>(this));
}
