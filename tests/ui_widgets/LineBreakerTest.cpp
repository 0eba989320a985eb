// The host's line breaker: where lines end for a width, line breaks in the
// text, words too long for a line.
#include <gtest/gtest.h>

#include "host/core/IObjectModel.h"
#include "host/ui/DrawStringUtils.h"
#include "host/ui/ILineBreaker.h"
#include "host/ui/TextUtils.h"
#include "tests/ui_widgets/UIWidgetsFixture.h"

namespace ui_widgets_test {
namespace {

// Runs the host's line breaker on short texts and reads the lines back. CreateLineBreaks comes
// first, with text, width and font; the lines and their sizes are then read by index. The narrow
// widths are measured in the same font that breaks the text, so the expected lines follow from
// measured words and not from fixed numbers.
class LineBreakerTest : public UIWidgetsTest {};

TEST_F(LineBreakerTest, LinesEndWhereTheyMayAndFitTheWidth) {
  InterfacePtr<ILineBreaker> breaker(static_cast<ILineBreaker*>(::CreateObject(kStaticMultiLineTextWidgetBoss, IID_ILINEBREAKER)));
  ASSERT_TRUE(breaker);
  const InterfaceFontInfo font = InterfaceFonts::GetFont(kDialogWindowFont);
  const ZmReal wide = 1000;
  const ZmReal word = DrawStringUtils::GetStringWidth(WideString("alpha beta"), font) + 1;
  struct Case {
    const char* name;
    const char* text;
    ZmReal width;
    std::vector<std::string> lines;
  };
  // The space at a wrap and the line break characters belong to neither line. The width of
  // "well-kn" has room for part of "known", yet the line ends at the hyphen; the word without such
  // a place is cut, 25 letters into 10, 10 and 5.
  const Case cases[] = {
      {"fits", "alpha beta", wide, {"alpha beta"}},
      {"wraps at the space", "alpha beta gamma", word, {"alpha beta", "gamma"}},
      {"a CR LF pair is one break", "alpha\r\nbeta", wide, {"alpha", "beta"}},
      {"two line feeds leave an empty line", "alpha\n\nbeta", wide, {"alpha", "", "beta"}},
      {"a lone carriage return breaks too", "alpha\rbeta", wide, {"alpha", "beta"}},
      {"a word wider than the line is broken inside",
       "aaaaaaaaaaaaaaaaaaaaaaaaa",
       DrawStringUtils::GetStringWidth(WideString("aaaaaaaaaa"), font) + 0.5,
       {"aaaaaaaaaa", "aaaaaaaaaa", "aaaaa"}},
      {"after a hyphen", "well-known", DrawStringUtils::GetStringWidth(WideString("well-kn"), font), {"well-", "known"}},
      {"nothing", "", wide, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    breaker->CreateLineBreaks(WideString(c.text), c.width, font);
    std::vector<std::string> lines;
    for (int32 i = 0; i < breaker->GetNumLines(); ++i) {
      lines.push_back(breaker->GetNthLine(i).GetUTF8String());
      // The small allowance absorbs floating-point rounding.
      EXPECT_LE(breaker->GetNthLineSize(i).fWidth, c.width + 1e-8);
      EXPECT_GT(breaker->GetNthLineSize(i).Height(), 0.0);
    }
    EXPECT_EQ(lines, c.lines);
  }
  // An index past the last line gives an empty string.
  EXPECT_TRUE(breaker->GetNthLine(99).empty());
}

TEST_F(LineBreakerTest, TheTextUtilityKnowsWhereALineMayEnd) {
  const WideString text("one two-three");
  EXPECT_TRUE(TextUtils::CanBreakLineAfter(text, 3)) << "after the space";
  EXPECT_FALSE(TextUtils::CanBreakLineAfter(text, 1));
  EXPECT_TRUE(TextUtils::CanBreakLineAfter(text, 7)) << "after the hyphen";
  EXPECT_TRUE(TextUtils::CanBreakLineAfter(text, text.CharCount() - 1)) << "the end";
  // Index 3 is the space and 7 the hyphen. The end, index 12, allows a break but is not listed as
  // an opportunity.
  EXPECT_EQ(TextUtils::LineBreakOpportunities(text), (std::vector<int32>{3, 7}));
}

}  // namespace
}  // namespace ui_widgets_test
