// The graphics port: the surface a view draws on, with PostScript's model of
// drawing. A path is built (moveto, lineto, curveto, closepath, rectpath) and
// then painted (fill, stroke) or made the clip (clip); painting and clipping
// consume the path. gsave and grestore save and restore the whole state:
// colour, opacity, line width, font, transform and clip.
//
// Coordinates are points, x to the right and y downwards. The widget runtime
// hands each view a port whose origin is the view's top-left corner and
// whose clip is the view's frame (see GraphicsContext).
//
// Not a boss interface: a port belongs to its window or picture and is
// borrowed for the length of one drawing.
#pragma once

#include "host/core/WideString.h"
#include "host/core/ZmRect.h"
#include "host/core/ZmTypes.h"
#include "host/ui/DrawingTypes.h"
#include "host/ui/InterfaceFontInfo.h"

class IGraphicsPort {
public:
  virtual ~IGraphicsPort() = default;

  // State.
  virtual void gsave() = 0;
  // Without a matching gsave: a debug assertion, and nothing changes.
  virtual void grestore() = 0;
  // How many gsave are open.
  virtual int32 GetSaveDepth() const = 0;
  // Channels from 0 to 1 (values outside are clamped).
  virtual void setrgbcolor(ZmReal red, ZmReal green, ZmReal blue) = 0;
  // 0 (transparent) to 1 (opaque); applies to everything painted after it.
  virtual void setopacity(ZmReal opacity) = 0;
  // In points; 0 draws the thinnest line the device shows (one pixel).
  virtual void setlinewidth(ZmReal width) = 0;
  virtual void translate(ZmReal dx, ZmReal dy) = 0;
  virtual void scale(ZmReal sx, ZmReal sy) = 0;

  // The path.
  virtual void newpath() = 0;
  virtual void moveto(ZmReal x, ZmReal y) = 0;
  virtual void lineto(ZmReal x, ZmReal y) = 0;
  // A cubic Bézier curve from the current point through two control points.
  virtual void curveto(ZmReal x1, ZmReal y1, ZmReal x2, ZmReal y2, ZmReal x3, ZmReal y3) = 0;
  virtual void closepath() = 0;
  // Adds a closed rectangle (left, top, width, height) to the path.
  virtual void rectpath(ZmReal x, ZmReal y, ZmReal width, ZmReal height) = 0;

  // Painting; each consumes the path.
  virtual void fill() = 0;
  virtual void eofill() = 0;  // even-odd rule
  virtual void stroke() = 0;
  // Intersects the clip with the path.
  virtual void clip() = 0;
  // The bounds of what can still be painted (the clip, and the surface), in
  // the current user coordinates: a very large rectangle while nothing
  // clips. Painting outside them is skipped before any work is done; text
  // that lies wholly outside is not even shaped.
  virtual ZmRect GetClipBounds() const = 0;

  // Shorthands for a rectangle; they leave the path alone.
  virtual void rectfill(ZmReal x, ZmReal y, ZmReal width, ZmReal height) = 0;
  virtual void rectstroke(ZmReal x, ZmReal y, ZmReal width, ZmReal height) = 0;
  virtual void rectclip(ZmReal x, ZmReal y, ZmReal width, ZmReal height) = 0;

  // Text. selectfont picks the interface font; show draws |text| in the
  // current colour with its baseline's left end at the current point and
  // moves the current point to the right end. Text is anti-aliased, shaped
  // and ordered for display (right-to-left runs included). Without a current
  // point show raises a debug assertion and draws nothing.
  virtual void selectfont(const InterfaceFontInfo& font) = 0;
  virtual void show(const WideString& text, TextDirection direction = TextDirection::kAuto) = 0;

  // Pictures: icon |iconID| of |plugin|'s resources (plug-in 0: the host's
  // own icons) at its own size, top-left at (x, y). Dimmed draws it faded.
  // A missing icon draws a crossed box and raises a debug assertion.
  virtual void drawicon(PluginID plugin, RsrcID iconID, ZmReal x, ZmReal y, bool dimmed) = 0;

  // The same shorthands for a ZmRect.
  void rectpath(const ZmRect& r) { rectpath(r.Left(), r.Top(), r.Width(), r.Height()); }
  void rectfill(const ZmRect& r) { rectfill(r.Left(), r.Top(), r.Width(), r.Height()); }
  void rectstroke(const ZmRect& r) { rectstroke(r.Left(), r.Top(), r.Width(), r.Height()); }
  void rectclip(const ZmRect& r) { rectclip(r.Left(), r.Top(), r.Width(), r.Height()); }

protected:
  IGraphicsPort() = default;
  IGraphicsPort(const IGraphicsPort&) = default;
  IGraphicsPort& operator=(const IGraphicsPort&) = default;
};
