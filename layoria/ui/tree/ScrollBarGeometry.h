// Where the parts of a scroll bar lie: the two arrow boxes at its ends, the
// track between them and the thumb in the track, by the bar's values.
#pragma once

#include <algorithm>
#include <cmath>

#include "host/core/ZmRect.h"
#include "host/ui/tree/IScrollBarData.h"

class IGraphicsPort;

namespace layoria {

class ScrollBarGeometry {
public:
  static constexpr ZmReal kMinThumb = 12.0;

  ScrollBarGeometry(const ZmRect& bounds, const IScrollBarData* data)
      : ScrollBarGeometry(bounds, data->GetMinimum(), data->GetMaximum(), data->GetThumbSize(), data->GetValue()) {}
  // A bar drawn by a widget of its own: the values as IScrollBarData has them.
  ScrollBarGeometry(const ZmRect& bounds, int32 minimum, int32 maximum, int32 thumb, int32 value)
      : fBounds(bounds), fVertical(bounds.Height() >= bounds.Width()) {
    fMinimum = minimum;
    fSpan = std::max(0, maximum - minimum - thumb);
    fRange = std::max(0, maximum - minimum);
    fThumb = thumb;
    fValue = value;
  }

  // Draws the bar: its background, arrows and (when it can scroll) thumb.
  void Draw(IGraphicsPort* port, bool enabled, bool thumbHilited) const;

  const ZmRect& Bounds() const { return fBounds; }
  bool IsVertical() const { return fVertical; }
  bool CanScroll() const { return fSpan > 0; }
  ZmReal Thickness() const { return fVertical ? fBounds.Width() : fBounds.Height(); }
  ZmRect LessArrow() const {
    const ZmReal t = std::min(Thickness(), Length() / 2.0);
    return fVertical ? ZmRect(fBounds.Left(), fBounds.Top(), fBounds.Right(), fBounds.Top() + t)
                     : ZmRect(fBounds.Left(), fBounds.Top(), fBounds.Left() + t, fBounds.Bottom());
  }
  ZmRect MoreArrow() const {
    const ZmReal t = std::min(Thickness(), Length() / 2.0);
    return fVertical ? ZmRect(fBounds.Left(), fBounds.Bottom() - t, fBounds.Right(), fBounds.Bottom())
                     : ZmRect(fBounds.Right() - t, fBounds.Top(), fBounds.Right(), fBounds.Bottom());
  }
  ZmRect Track() const {
    return fVertical ? ZmRect(fBounds.Left(), LessArrow().Bottom(), fBounds.Right(), MoreArrow().Top())
                     : ZmRect(LessArrow().Right(), fBounds.Top(), MoreArrow().Left(), fBounds.Bottom());
  }
  ZmReal ThumbLength() const {
    const ZmReal track = TrackLength();
    if (fRange <= 0) return track;
    return std::clamp(track * fThumb / fRange, std::min(kMinThumb, track), track);
  }
  ZmRect Thumb() const {
    const ZmReal free = TrackLength() - ThumbLength();
    const ZmReal at = fSpan > 0 ? free * (fValue - fMinimum) / fSpan : 0.0;
    const ZmRect t = Track();
    return fVertical ? ZmRect(t.Left(), t.Top() + at, t.Right(), t.Top() + at + ThumbLength())
                     : ZmRect(t.Left() + at, t.Top(), t.Left() + at + ThumbLength(), t.Bottom());
  }
  // The change of value that moving the thumb by |distance| points makes.
  int32 ValueForDistance(ZmReal distance) const {
    const ZmReal free = TrackLength() - ThumbLength();
    if (free <= 0.0) return 0;
    return static_cast<int32>(std::lround(distance * fSpan / free));
  }

private:
  ZmReal Length() const { return fVertical ? fBounds.Height() : fBounds.Width(); }
  ZmReal TrackLength() const {
    const ZmRect t = Track();
    return std::max(0.0, fVertical ? t.Height() : t.Width());
  }

  ZmRect fBounds;
  bool fVertical;
  int32 fMinimum = 0;
  int32 fSpan = 0;
  int32 fRange = 0;
  int32 fThumb = 0;
  int32 fValue = 0;
};

}  // namespace layoria
