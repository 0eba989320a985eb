// Measuring, shortening and drawing strings in the interface fonts. Widths
// are true widths of the shaped text (HarfBuzz on the DejaVu faces), the
// same on every machine, in points.
#pragma once

#include "host/core/HostAPI.h"
#include "host/core/WideString.h"
#include "host/core/ZmRect.h"
#include "host/ui/DrawingTypes.h"
#include "host/ui/InterfaceColors.h"
#include "host/ui/InterfaceFontInfo.h"

class IGraphicsPort;

namespace DrawStringUtils {

// Width of |text| and the font's ascent and descent.
HOST_API StringMetrics MeasureString(const WideString& text, const InterfaceFontInfo& font,
                            TextDirection direction = TextDirection::kAuto);
HOST_API ZmReal GetStringWidth(const WideString& text, const InterfaceFontInfo& font,
                      TextDirection direction = TextDirection::kAuto);
// The font's ascent and descent (both positive) and the distance from one
// baseline to the next.
HOST_API ZmReal GetFontAscent(const InterfaceFontInfo& font);
HOST_API ZmReal GetFontDescent(const InterfaceFontInfo& font);
HOST_API ZmReal GetLineHeight(const InterfaceFontInfo& font);

// The ellipsis that EllipsizeString inserts (U+2026).
inline constexpr char16_t kEllipsis = u'\u2026';

// |text| when it is at most |maxWidth| wide; otherwise as many whole
// characters as fit together with an ellipsis: kept from the start (the
// ellipsis at the end), from both ends (in the middle) or from the end (at
// the start). White space next to the ellipsis is dropped. When not even the
// ellipsis fits, the result is empty.
HOST_API WideString EllipsizeString(const WideString& text, ZmReal maxWidth, const InterfaceFontInfo& font,
                           EllipsizeStyle style = kEllipsizeEnd);

// Draws |text| with its baseline's left end at (x, baselineY) in |font| and
// |color|; the port's state is left as it was.
HOST_API void DrawString(IGraphicsPort* port, const WideString& text, ZmReal x, ZmReal baselineY, const InterfaceFontInfo& font,
                const RGBColor& color, TextDirection direction = TextDirection::kAuto);
// The drawing helpers below give up text that lies wholly outside the
// port's clip before they measure it, so that a list may draw every row and
// pay only for the rows in view.
//
// Draws |text| from (x, baselineY), shortened with an ellipsis (|style|) to
// |maxWidth|, in |font| and |color|; the port's state is left as it was.
HOST_API void DrawShortenedString(IGraphicsPort* port, const WideString& text, ZmReal x, ZmReal baselineY, ZmReal maxWidth,
                         const InterfaceFontInfo& font, const RGBColor& color, EllipsizeStyle style = kEllipsizeEnd,
                         TextDirection direction = TextDirection::kAuto);
// Draws |text| so that its baseline's right end is at (rightX, baselineY).
HOST_API void DrawStringEndingAt(IGraphicsPort* port, const WideString& text, ZmReal rightX, ZmReal baselineY,
                        const InterfaceFontInfo& font, const RGBColor& color,
                        TextDirection direction = TextDirection::kAuto);
// Draws |text| into |rect|: placed by |justification| (kJustifyCenter,
// kJustifyRight, anything else left) and centred vertically on the font's
// ascent and descent. The text is neither clipped nor shortened.
HOST_API void DrawStringInRect(IGraphicsPort* port, const WideString& text, const ZmRect& rect, const InterfaceFontInfo& font,
                      const RGBColor& color, ZmJustification justification,
                      TextDirection direction = TextDirection::kAuto);
// Where DrawStringInRect puts the baseline's left end.
HOST_API ZmPoint GetStringOriginInRect(const WideString& text, const ZmRect& rect, const InterfaceFontInfo& font,
                              ZmJustification justification, TextDirection direction = TextDirection::kAuto);

}  // namespace DrawStringUtils
