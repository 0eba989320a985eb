/*
 * Draws the info box line by line in two fonts. The line breaker supplies the text and width of a
 * line, the bold data supplies the length and width of its leading label under the same index, and
 * the two pieces are placed side by side. Both sources must therefore describe the same breaking
 * of the same text. If the selected record or either source is missing, the base class draws
 * instead.
 */
#include "preflightui/source/panel/PreflightUIInfoBoxTextView.h"

#include <algorithm>
#include <cmath>

#include "host/core/InterfacePtr.h"
#include "host/core/LocaleSetting.h"
#include "host/preflight/IPreflightResults.h"
#include "host/ui/DrawStringUtils.h"
#include "host/ui/IGraphicsContext.h"
#include "host/ui/ILineBreaker.h"
#include "plugin/ImplementationRegistry.h"
#include "plugin/PrelumenImplIDs.h"
#include "preflightui/source/panel/IPreflightUIInfoBoxLineBreakData.h"
#include "preflightui/source/panel/IPreflightUIPanelData.h"
#include "preflightui/source/panel/PreflightUIPanelLocator.h"

CREATE_PERSIST_ZMINTERFACE(PreflightUIInfoBoxTextView, kPreflightUIInfoBoxTextViewImpl)

namespace {
constexpr InterfaceColorID kBoldTextColor = kInterfaceSelectionText;
constexpr InterfaceColorID kRegularTextColor = kInterfaceText;
}  // namespace

PreflightUIInfoBoxTextView::PreflightUIInfoBoxTextView(IZmUnknown* boss) : XGMOwnerDrawnStaticMultiLineTextView(boss) {}

InterfaceColorID PreflightUIInfoBoxTextView::GetBackgroundColor() const { return kInterfacePaletteBackground; }

// The text, font and color arguments serve only the fallback to the base class. The two-font path
// takes its lines from the breaker and looks up its own fonts and colors.
void PreflightUIInfoBoxTextView::DrawMultiLines(IGraphicsContext* context, const WideString& text, const ZmRect& rect,
                                                const InterfaceFontInfo& font, const RGBColor& color) {
  InterfacePtr<IPreflightUIPanelData> data(PreflightUIPanelLocator::QueryPanelData(GetBoss()));
  InterfacePtr<IPreflightResults> results(data ? data->QueryResults() : nullptr);
  const bool hasRecord = results && results->GetRecord(data->GetSelectedRecordID());
  InterfacePtr<ILineBreaker> breaker(GetBoss(), IID_ILINEBREAKER);
  InterfacePtr<IPreflightUIInfoBoxLineBreakData> bold(GetBoss(), IID_IPREFLIGHTUIINFOBOXLINEBREAKDATA);
  IGraphicsPort* port = context->GetPort();
  if (!hasRecord || !breaker || !bold) {
    XGMOwnerDrawnStaticMultiLineTextView::DrawMultiLines(context, text, rect, font, color);
    return;
  }
  if (!port) return;

  const InterfaceFontInfo boldFont = InterfaceFonts::GetFont(kDialogWindowBoldFont);
  const InterfaceFontInfo regularFont = InterfaceFonts::GetFont(kDialogWindowFont);
  const RGBColor boldColor = InterfaceColor(kBoldTextColor);
  const RGBColor regularColor = InterfaceColor(kRegularTextColor);
  // Bold and regular text share one line height and, below, the larger of the two ascents, so both
  // parts of a line sit on the same baseline.
  const ZmReal lineHeight = boldFont.GetFontSize() + GetLeading();
  const ZmReal ascent = std::max(DrawStringUtils::GetFontAscent(boldFont), DrawStringUtils::GetFontAscent(regularFont));
  // Only whole lines are drawn. The small addend keeps a line that rounding would lose: a height
  // of 84 with lines of 14 gives 6 even if the quotient comes out a hair below 6. A negative
  // height gives 0.
  const int32 fitting = std::max(0, static_cast<int32>(std::floor(rect.Height() / lineHeight + 1e-8)));
  const int32 first = GetFirstVisibleLine();
  const int32 last = std::min(breaker->GetNumLines(), first + fitting);
  const bool rightToLeft = LocaleSetting::IsRightToLeft();

  for (int32 i = first; i < last; ++i) {
    const WideString line = breaker->GetNthLine(i);
    const ZmReal lineWidth = breaker->GetNthLineSize(i).fWidth;
    const ZmReal x = GetLineStart(rect, lineWidth);
    const ZmReal baseline = rect.Top() + (i - first) * lineHeight + ascent;
    // The bold data may have fewer entries than there are lines; a line beyond them is drawn
    // wholly in the regular font.
    const int32 boldChars = i < bold->GetNumBoldEntries() ? bold->GetNthBoldChar(i) : 0;
    if (boldChars <= 0) {
      DrawStringUtils::DrawString(port, line, x, baseline, regularFont, regularColor);
      continue;
    }
    const ZmReal boldWidth = bold->GetNthBoldCharSize(i);
    const WideString label = line.Substring(0, boldChars);
    const WideString rest = line.Substring(boldChars);
    // Right to left, the label goes to the right end of the line. With x 10, a line width of 100
    // and a bold width of 30, the label starts at 80 and the rest at 10; left to right they start
    // at 10 and 40.
    if (rightToLeft) {
      DrawStringUtils::DrawString(port, label, x + (lineWidth - boldWidth), baseline, boldFont, boldColor);
      DrawStringUtils::DrawString(port, rest, x, baseline, regularFont, regularColor);
    } else {
      DrawStringUtils::DrawString(port, label, x, baseline, boldFont, boldColor);
      DrawStringUtils::DrawString(port, rest, x + boldWidth, baseline, regularFont, regularColor);
    }
  }
}
