// Ties a list view's panorama to scroll bars elsewhere in its panel, both
// ways (on the list view). Each bar runs from 0 to 10000, onto which the
// distance the panorama can scroll is mapped; a bar is enabled only while
// there is something to scroll. Its observer (SimpleScrollBarPanoramaSync-
// Observer, on the same widget) brings it the changes of the bars and of
// the panorama.
#pragma once

#include "host/core/CZmUnknown.h"
#include "host/core/ZmRect.h"
#include "host/ui/tree/IScrollBarPanoramaSync.h"

class SimpleScrollBarPanoramaSync : public CZmUnknown<IScrollBarPanoramaSync> {
public:
  static constexpr int32 kBarMaximum = 10000;

  explicit SimpleScrollBarPanoramaSync(IZmUnknown* boss);
  ~SimpleScrollBarPanoramaSync() override;

  void ConnectScrollBars(IControlView* horizontalBar, IControlView* verticalBar, IPanorama* panorama,
                         int32 flags) override;
  void UpdateIncrements() override;
  void SyncScrollBars() override;
  void ScrollFromBar(bool16 vertical, int32 delta) override;
  IScrollBarData* GetHorizontalScrollBar() const override { return fHorizontal; }
  IScrollBarData* GetVerticalScrollBar() const override { return fVertical; }
  IPanorama* GetPanorama() const override { return fPanorama; }

private:
  // The content, the view (the panorama's widget's frame) and the position.
  struct Geometry {
    ZmRect fContent;
    ZmPoint fView;
    ZmPoint fPosition;
  };
  Geometry GetGeometry() const;
  // Enables a bar while its content is longer than the view, and disables it
  // (range 0 to 0) otherwise.
  void EnableScrollBars(const Geometry& g);
  // A content distance in bar units, and the position as bar values.
  ZmPoint ToBarUnits(const Geometry& g, ZmReal dx, ZmReal dy) const;
  ZmPoint ToBarValues(const Geometry& g) const;

  IScrollBarData* fHorizontal = nullptr;  // one reference each
  IScrollBarData* fVertical = nullptr;
  IPanorama* fPanorama = nullptr;  // not counted: it lives on the same widget
};
