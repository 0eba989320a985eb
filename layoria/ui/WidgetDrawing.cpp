/*
 * Looks up colours by ID and issues the port calls for filled and framed rectangles, lines, curved
 * paths and texts. FillRect, FrameRect, Line and DrawText return quietly on a null port; SetColor
 * and the two path functions need a real one. RoundedRectPath and EllipsePath only build a path,
 * which the caller then fills, strokes or clips. Nothing here saves the port's state, so the
 * colour and line width that a call sets stay in force after it.
 */
#include "layoria/ui/WidgetDrawing.h"

#include "host/ui/DrawStringUtils.h"
#include "host/ui/IGraphicsPort.h"

namespace layoria {

RGBColor WidgetDrawing::Color(InterfaceColorID id) {
  RGBColor color;
  InterfaceColors::GetInterfaceColor(id, color);
  return color;
}

RGBColor WidgetDrawing::ThemeColor(ThemeColorID theme, InterfaceColorID fallback) {
  RGBColor color;
  if (InterfaceColors::GetThemeColor(theme, color)) return color;
  return Color(fallback);
}

RGBColor WidgetDrawing::Mix(const RGBColor& a, const RGBColor& b, double amount) {
  // The result is cut, not rounded: 10 and 15 at 0.5 give 12.5, stored as 12. |amount| is not
  // clamped, so callers keep it within 0 to 1.
  auto mix = [&](uint16 x, uint16 y) { return static_cast<uint16>(x + (static_cast<double>(y) - x) * amount); };
  return RGBColor{mix(a.red, b.red), mix(a.green, b.green), mix(a.blue, b.blue)};
}

void WidgetDrawing::SetColor(IGraphicsPort* port, const RGBColor& color) {
  port->setrgbcolor(color.Red(), color.Green(), color.Blue());
}

void WidgetDrawing::FillRect(IGraphicsPort* port, const ZmRect& rect, const RGBColor& color) {
  if (!port || rect.IsEmpty()) return;
  SetColor(port, color);
  port->rectfill(rect);
}

void WidgetDrawing::FrameRect(IGraphicsPort* port, const ZmRect& rect, const RGBColor& color, ZmReal width) {
  if (!port || rect.IsEmpty()) return;
  SetColor(port, color);
  port->setlinewidth(width);
  // A stroke straddles its path, so the path moves in by half the width on each side: for 0 to 10
  // and width 1 it runs from 0.5 to 9.5 and the ink covers 0 to 10.
  const ZmReal half = width / 2.0;
  port->rectstroke(rect.Left() + half, rect.Top() + half, rect.Width() - width, rect.Height() - width);
}

void WidgetDrawing::Line(IGraphicsPort* port, ZmReal x1, ZmReal y1, ZmReal x2, ZmReal y2, const RGBColor& color,
                         ZmReal width) {
  if (!port) return;
  SetColor(port, color);
  port->setlinewidth(width);
  port->newpath();
  port->moveto(x1, y1);
  port->lineto(x2, y2);
  port->stroke();
}

void WidgetDrawing::RoundedRectPath(IGraphicsPort* port, const ZmRect& r, ZmReal radius) {
  // Quarter circles as Bézier curves (kappa = 0.5523).
  const ZmReal k = radius * 0.5523;
  port->newpath();
  port->moveto(r.Left() + radius, r.Top());
  port->lineto(r.Right() - radius, r.Top());
  port->curveto(r.Right() - radius + k, r.Top(), r.Right(), r.Top() + radius - k, r.Right(), r.Top() + radius);
  port->lineto(r.Right(), r.Bottom() - radius);
  port->curveto(r.Right(), r.Bottom() - radius + k, r.Right() - radius + k, r.Bottom(), r.Right() - radius, r.Bottom());
  port->lineto(r.Left() + radius, r.Bottom());
  port->curveto(r.Left() + radius - k, r.Bottom(), r.Left(), r.Bottom() - radius + k, r.Left(), r.Bottom() - radius);
  port->lineto(r.Left(), r.Top() + radius);
  port->curveto(r.Left(), r.Top() + radius - k, r.Left() + radius - k, r.Top(), r.Left() + radius, r.Top());
  port->closepath();
}

void WidgetDrawing::EllipsePath(IGraphicsPort* port, const ZmRect& r) {
  const ZmReal rx = r.Width() / 2.0, ry = r.Height() / 2.0;
  const ZmReal cx = r.CenterX(), cy = r.CenterY();
  // Each axis has its own handle length: a 40 by 20 rectangle gives kx = 11.046 and ky = 5.523.
  const ZmReal kx = rx * 0.5523, ky = ry * 0.5523;
  port->newpath();
  port->moveto(cx + rx, cy);
  port->curveto(cx + rx, cy + ky, cx + kx, cy + ry, cx, cy + ry);
  port->curveto(cx - kx, cy + ry, cx - rx, cy + ky, cx - rx, cy);
  port->curveto(cx - rx, cy - ky, cx - kx, cy - ry, cx, cy - ry);
  port->curveto(cx + kx, cy - ry, cx + rx, cy - ky, cx + rx, cy);
  port->closepath();
}

void WidgetDrawing::DrawText(IGraphicsPort* port, const WideString& text, const ZmRect& rect,
                             const InterfaceFontInfo& font, const RGBColor& color, ZmJustification justification) {
  if (!port || text.empty() || rect.Width() <= 0.0) return;
  const WideString shown = DrawStringUtils::EllipsizeString(text, rect.Width(), font, kEllipsizeEnd);
  DrawStringUtils::DrawStringInRect(port, shown, rect, font, color, justification);
}

}  // namespace layoria
