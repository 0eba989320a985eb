// The state that gsave and grestore save in both back ends: colour,
// opacity, line width, font, transform and the bounds of the clip.
#pragma once

#include <algorithm>
#include <vector>

#include "host/core/ZmRect.h"
#include "host/ui/InterfaceFontInfo.h"

namespace layoria {

// Device from user coordinates: only translations and scales are offered.
struct PortTransform {
  ZmReal fScaleX = 1.0;
  ZmReal fScaleY = 1.0;
  ZmReal fTranslateX = 0.0;
  ZmReal fTranslateY = 0.0;

  ZmReal DeviceX(ZmReal x) const { return x * fScaleX + fTranslateX; }
  ZmReal DeviceY(ZmReal y) const { return y * fScaleY + fTranslateY; }
  ZmPoint Device(ZmReal x, ZmReal y) const { return ZmPoint(DeviceX(x), DeviceY(y)); }
  ZmRect Device(const ZmRect& r) const {
    ZmRect d(DeviceX(r.Left()), DeviceY(r.Top()), DeviceX(r.Right()), DeviceY(r.Bottom()));
    d.Normalize();
    return d;
  }
  // User from device coordinates.
  ZmRect User(const ZmRect& d) const {
    ZmRect u((d.Left() - fTranslateX) / fScaleX, (d.Top() - fTranslateY) / fScaleY, (d.Right() - fTranslateX) / fScaleX,
             (d.Bottom() - fTranslateY) / fScaleY);
    u.Normalize();
    return u;
  }
  bool operator==(const PortTransform&) const = default;
};

struct PortState {
  ZmReal fRed = 0.0;
  ZmReal fGreen = 0.0;
  ZmReal fBlue = 0.0;
  ZmReal fOpacity = 1.0;
  ZmReal fLineWidth = 1.0;
  InterfaceFontInfo fFont = InterfaceFonts::GetDefaultFont();
  PortTransform fTransform;
  // Device bounds of the clip; unclipped until something clips.
  bool fClipped = false;
  ZmRect fClip;

  // Nothing can be painted any more (until a grestore).
  bool IsClippedAway() const { return fClipped && fClip.IsEmpty(); }

  void IntersectClip(const ZmRect& deviceBounds) {
    if (!fClipped) {
      fClip = deviceBounds;
      fClip.Normalize();
      fClipped = true;
    } else {
      ZmRect bounds = deviceBounds;
      bounds.Normalize();
      fClip.Intersect(bounds);
    }
  }
};

class PortStateStack {
public:
  PortState& Current() { return fStack.back(); }
  const PortState& Current() const { return fStack.back(); }
  void Save() { fStack.push_back(fStack.back()); }
  // False (and nothing changes) without a matching Save.
  bool Restore() {
    if (fStack.size() <= 1) return false;
    fStack.pop_back();
    return true;
  }
  int32 Depth() const { return static_cast<int32>(fStack.size()) - 1; }

private:
  std::vector<PortState> fStack{PortState{}};
};

inline ZmReal ClampUnit(ZmReal v) { return v < 0.0 ? 0.0 : v > 1.0 ? 1.0 : (v == v ? v : 0.0); }

}  // namespace layoria
