// Drawing helpers that the host's views share: colours by ID, crisp
// rectangles and lines, rounded boxes and texts in rectangles.
#pragma once

#include "host/core/WideString.h"
#include "host/core/ZmRect.h"
#include "host/ui/DrawingTypes.h"
#include "host/ui/InterfaceColors.h"
#include "host/ui/InterfaceFontInfo.h"

class IGraphicsPort;

namespace layoria {

namespace WidgetDrawing {
RGBColor Color(InterfaceColorID id);
// The theme colour |theme|, else the interface colour |fallback|.
RGBColor ThemeColor(ThemeColorID theme, InterfaceColorID fallback);
// A colour between |a| and |b| (0: a, 1: b).
RGBColor Mix(const RGBColor& a, const RGBColor& b, double amount);
void SetColor(IGraphicsPort* port, const RGBColor& color);

void FillRect(IGraphicsPort* port, const ZmRect& rect, const RGBColor& color);
// A one-point frame just inside |rect|.
void FrameRect(IGraphicsPort* port, const ZmRect& rect, const RGBColor& color, ZmReal width = 1.0);
void Line(IGraphicsPort* port, ZmReal x1, ZmReal y1, ZmReal x2, ZmReal y2, const RGBColor& color, ZmReal width = 1.0);
// A closed rounded rectangle added to the port's path.
void RoundedRectPath(IGraphicsPort* port, const ZmRect& rect, ZmReal radius);
void EllipsePath(IGraphicsPort* port, const ZmRect& rect);

// |text| in |rect| by |justification|, centred vertically, shortened with
// an ellipsis to the rectangle's width.
void DrawText(IGraphicsPort* port, const WideString& text, const ZmRect& rect, const InterfaceFontInfo& font,
              const RGBColor& color, ZmJustification justification);
}  // namespace WidgetDrawing

}  // namespace layoria
