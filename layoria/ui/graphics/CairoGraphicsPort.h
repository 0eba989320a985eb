// The raster back end: a graphics port that paints into an ARGB picture
// with cairo, for PNG pictures of windows and for tests that look at pixels.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "host/ui/IGraphicsPort.h"
#include "layoria/core/LayoriaAPI.h"
#include "layoria/ui/graphics/PortState.h"

// The C libraries' handles, declared as their headers declare them.
typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace layoria {

class LAYORIA_API CairoGraphicsPort final : public IGraphicsPort {
public:
  // A transparent picture of |width| x |height| points; |deviceScale| pixels
  // per point (2 for a picture at 200 %).
  CairoGraphicsPort(int32 width, int32 height, ZmReal deviceScale = 1.0);
  ~CairoGraphicsPort() override;
  CairoGraphicsPort(const CairoGraphicsPort&) = delete;
  CairoGraphicsPort& operator=(const CairoGraphicsPort&) = delete;

  using IGraphicsPort::rectclip;
  using IGraphicsPort::rectfill;
  using IGraphicsPort::rectpath;
  using IGraphicsPort::rectstroke;

  void gsave() override;
  void grestore() override;
  int32 GetSaveDepth() const override { return fState.Depth(); }
  void setrgbcolor(ZmReal red, ZmReal green, ZmReal blue) override;
  void setopacity(ZmReal opacity) override;
  void setlinewidth(ZmReal width) override;
  void translate(ZmReal dx, ZmReal dy) override;
  void scale(ZmReal sx, ZmReal sy) override;
  void newpath() override;
  void moveto(ZmReal x, ZmReal y) override;
  void lineto(ZmReal x, ZmReal y) override;
  void curveto(ZmReal x1, ZmReal y1, ZmReal x2, ZmReal y2, ZmReal x3, ZmReal y3) override;
  void closepath() override;
  void rectpath(ZmReal x, ZmReal y, ZmReal width, ZmReal height) override;
  void fill() override;
  void eofill() override;
  void stroke() override;
  void clip() override;
  ZmRect GetClipBounds() const override;
  void rectfill(ZmReal x, ZmReal y, ZmReal width, ZmReal height) override;
  void rectstroke(ZmReal x, ZmReal y, ZmReal width, ZmReal height) override;
  void rectclip(ZmReal x, ZmReal y, ZmReal width, ZmReal height) override;
  void selectfont(const InterfaceFontInfo& font) override;
  void show(const WideString& text, TextDirection direction = TextDirection::kAuto) override;
  void drawicon(PluginID plugin, RsrcID iconID, ZmReal x, ZmReal y, bool dimmed) override;

  // Lets |draw| paint with cairo itself (pages of documents), in the port's
  // user space and clip; cairo's state and the port's path are as they were
  // afterwards. Nothing is called when everything is clipped away.
  void DrawWithCairo(const std::function<void(cairo_t*)>& draw);

  // The picture.
  int32 GetPixelWidth() const { return fPixelWidth; }
  int32 GetPixelHeight() const { return fPixelHeight; }
  // 0xAARRGGBB, not premultiplied; 0 outside the picture.
  uint32 GetPixel(int32 x, int32 y) const;
  // The raw rows (cairo's ARGB32: premultiplied, native-endian 32-bit words).
  const uchar* GetData() const;
  int32 GetStride() const;
  // The picture as PNG bytes; empty on failure.
  std::string EncodePNG() const;
  // Writes the picture as a PNG file (atomically); false with |error| naming
  // the file on failure.
  bool WritePNG(const std::string& path, std::string* error = nullptr) const;

private:
  // Where text that was not drawn (it lay outside the clip) would have left
  // the current point: found by measuring only when someone needs it.
  struct PendingAdvance {
    WideString fText;
    InterfaceFontInfo fFont;
    TextDirection fDirection = TextDirection::kAuto;
    double fDeviceX = 0.0;  // the text's start
    double fDeviceY = 0.0;
    double fDeviceScaleX = 1.0;  // device units per user unit across
  };

  void SetSource(ZmReal extraOpacity = 1.0);
  void ApplyLineWidth();
  void DrawPlaceholder(ZmReal x, ZmReal y);

  // What can still be painted, in device units: the picture within the clip.
  ZmRect GetPaintableBounds() const;
  // Whether anything painted in |deviceBox| could show.
  bool CanPaint(const ZmRect& deviceBox) const;
  // cairo's state is saved for a gsave only when something changes it
  // (translate, scale, clip); most saves of a list's cells change nothing
  // that cairo keeps.
  void SaveCairoState();
  // The path's device bounds follow every point added; a painted or cleared
  // path starts them over.
  void AddToPathBounds(ZmReal userX, ZmReal userY);
  void PathConsumed();
  void ResolvePendingAdvance();

  int32 fPixelWidth;
  int32 fPixelHeight;
  cairo_surface_t* fSurface = nullptr;
  cairo_t* fCairo = nullptr;
  PortStateStack fState;
  std::vector<bool> fCairoSaved;  // one per open gsave: whether cairo_save was made for it
  bool fPathEmpty = true;
  ZmRect fPathBounds;
  std::optional<PendingAdvance> fPending;
};

}  // namespace layoria
