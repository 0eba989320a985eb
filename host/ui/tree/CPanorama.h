// CPanorama: the host's panorama and the base of plug-in ones. A derived
// panorama usually overrides GetBounds (its content), GetStepDelta and
// GetPageDelta. The defaults: the bounds are the view's own frame (nothing
// to scroll), a step is 15 points, a page is the view's size; positions
// are kept within the content (from the bounds' origin to the bounds' far
// edge less the view's size) unless SetConstrainScrolling(false).
#pragma once

#include "host/core/CZmUnknown.h"
#include "host/core/HostAPI.h"
#include "host/ui/tree/IPanorama.h"

class HOST_API CPanorama : public CZmUnknown<IPanorama> {
public:
  explicit CPanorama(IZmUnknown* boss);
  ~CPanorama() override;

  static constexpr ZmReal kDefaultStep = 15.0;

  ZmRect GetBounds() const override;
  ZmPoint GetViewSize() const override;
  ZmPoint GetStepDelta() const override;
  ZmPoint GetPageDelta() const override;
  ZmPoint GetScrollOffset_neg() const override { return -fPosition; }
  void ScrollTo_neg(const ZmPoint& negatedPosition, bool invalidate = true) override;
  void ScrollBy(const ZmPoint& delta, bool invalidate = true) override;
  void ScrollRectIntoView(const ZmRect& contentRect, bool invalidate = true) override;
  void ResetPanorama(bool invalidate = true) override;
  ZmReal GetXScaleFactor(bool includeEnclosing = true) const override;
  ZmReal GetYScaleFactor(bool includeEnclosing = true) const override;
  void SetScaleFactors(ZmReal x, ZmReal y, bool invalidate = true) override;
  void BoundsChanged() override;
  void ViewSizeChanged() override;

  void SetConstrainScrolling(bool constrain) { fConstrain = constrain; }
  bool GetConstrainScrolling() const { return fConstrain; }
  // The scroll position (not negated).
  ZmPoint GetScrollPosition() const { return fPosition; }

protected:
  // Called after the position changed (before the change is announced);
  // the default redraws the view when |invalidate|.
  virtual void ScrollPositionChanged(const ZmPoint& oldPosition, bool invalidate);
  // |position| kept within the content (when constraining).
  ZmPoint ConstrainPosition(const ZmPoint& position) const;
  void Announce(ChangeID change);

private:
  bool MoveTo(const ZmPoint& position, bool invalidate, ChangeID change);

  ZmPoint fPosition;
  ZmReal fXScale = 1.0;
  ZmReal fYScale = 1.0;
  bool fConstrain = true;
};
