// Shortening strings to a width with an ellipsis.
#include <gtest/gtest.h>

#include "host/ui/DrawStringUtils.h"
#include "host/ui/InterfaceFontInfo.h"

namespace ui_graphics_test {

namespace {

using DrawStringUtils::EllipsizeString;
using DrawStringUtils::GetStringWidth;

const InterfaceFontInfo& Font() {
  static const InterfaceFontInfo font = InterfaceFonts::GetFont(kDialogWindowFont);
  return font;
}

double Width(const WideString& s) { return GetStringWidth(s, Font()); }

TEST(Ellipsize, Cases) {
  const WideString text("Missing fonts in document");
  const double full = Width(text);
  const double ellipsis = Width(WideString::FromChar(0x2026));
  struct Case {
    const char* name;
    WideString text;
    double width;
    EllipsizeStyle style;
    WideString expected;
  };
  const Case cases[] = {
      {"fits with room", text, full + 20.0, kEllipsizeEnd, text},
      {"fits exactly", text, full, kEllipsizeEnd, text},
      {"empty text", WideString(), 100.0, kEllipsizeEnd, WideString()},
      {"empty text, no room", WideString(), 0.0, kEllipsizeEnd, WideString()},
      {"not even the ellipsis fits", text, ellipsis - 0.5, kEllipsizeEnd, WideString()},
      {"zero width", text, 0.0, kEllipsizeEnd, WideString()},
      {"negative width", text, -5.0, kEllipsizeEnd, WideString()},
      {"only the ellipsis fits", text, ellipsis + 0.5, kEllipsizeEnd, WideString("\u2026")},
      // The blank before the ellipsis is dropped.
      {"end", text, Width("Missing fonts\u2026") + 0.5, kEllipsizeEnd, WideString("Missing fonts\u2026")},
      // "nt" is a little wider than the ellipsis that replaces it.
      {"end, barely too wide", text, full - 0.01, kEllipsizeEnd, WideString("Missing fonts in docume\u2026")},
      // The head keeps the odd character.
      {"middle", text, Width("Missin\u2026cument") + 0.3, kEllipsizeMiddle, WideString("Missin\u2026cument")},
      {"start", text, Width("\u2026in document") + 0.5, kEllipsizeStart, WideString("\u2026in document")},
      // A base letter and its combining accent stay together.
      {"combining marks", WideString("e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301"),
       Width("e\u0301e\u0301\u2026") + 0.2, kEllipsizeEnd, WideString("e\u0301e\u0301\u2026")},
      // Characters beyond the basic plane are not split.
      {"surrogate pairs", WideString("\U0001D400\U0001D401\U0001D402\U0001D403\U0001D404"),
       Width("\U0001D400\U0001D401\u2026") + 0.2, kEllipsizeEnd, WideString("\U0001D400\U0001D401\u2026")},
      // Right-to-left text loses its logical end, which is drawn on the left.
      {"hebrew", WideString("\u05e9\u05dc\u05d5\u05dd \u05e2\u05d5\u05dc\u05dd"),
       Width("\u05e9\u05dc\u05d5\u05dd\u2026") + 0.5, kEllipsizeEnd, WideString("\u05e9\u05dc\u05d5\u05dd\u2026")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(EllipsizeString(c.text, c.width, Font(), c.style), c.expected);
  }
}

// Whatever the width, the result fits it, and it is the text itself or a
// prefix of it followed by the ellipsis, never shorter than needed.
TEST(Ellipsize, ResultAlwaysFitsAndKeepsAsMuchAsPossible) {
  const WideString text("Image resolution 72 ppi");
  const double full = Width(text);
  for (double width = 0.0; width <= full + 2.0; width += 0.75) {
    SCOPED_TRACE(width);
    const WideString result = EllipsizeString(text, width, Font());
    EXPECT_LE(Width(result), width + 1e-8);
    if (result == text || result.empty()) continue;
    ASSERT_TRUE(result.EndsWith(WideString::FromChar(0x2026)));
    WideString kept = result.Substring(0, result.CharCount() - 1);
    EXPECT_TRUE(text.StartsWith(kept));
    // The next longer candidate would not have fitted.
    for (int32 n = kept.CharCount() + 1; n < text.CharCount(); ++n) {
      WideString longer = text.Substring(0, n);
      longer.StripWhiteSpace(WideString::kTrailing);
      longer.Append(0x2026);
      if (longer == result) continue;
      EXPECT_GT(Width(longer), width) << longer;
      break;
    }
  }
}

}  // namespace

}  // namespace ui_graphics_test
