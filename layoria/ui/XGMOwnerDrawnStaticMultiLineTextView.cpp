/*
 * Draws static text over several lines, on a filled background, from the first visible line down.
 * Draw has the boss's ILineBreaker split the text to the inset width, then DrawMultiLines reads
 * the lines back from that breaker and places as many as fit. Without a line breaker only the
 * background appears.
 */
#include "host/ui/XGMOwnerDrawnStaticMultiLineTextView.h"

#include <algorithm>
#include <cmath>

#include "host/core/LocaleSetting.h"
#include "host/ui/DrawStringUtils.h"
#include "host/ui/IGraphicsContext.h"
#include "host/ui/ILineBreaker.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/ui/WidgetDrawing.h"

using namespace layoria;

LAYORIA_REGISTER_PERSIST_IMPL(XGMOwnerDrawnStaticMultiLineTextView, kStaticMultiLineTextViewImpl);

XGMOwnerDrawnStaticMultiLineTextView::XGMOwnerDrawnStaticMultiLineTextView(IZmUnknown* boss) : LMControlView(boss) {}
XGMOwnerDrawnStaticMultiLineTextView::~XGMOwnerDrawnStaticMultiLineTextView() = default;

void XGMOwnerDrawnStaticMultiLineTextView::SetFirstVisibleLine(int32 line, bool invalidate) {
  // Negative lines become 0. There is no upper limit: a start past the last line leaves the
  // drawing loop nothing to do.
  fFirstVisibleLine = std::max(0, line);
  if (invalidate) Invalidate();
}

ZmReal XGMOwnerDrawnStaticMultiLineTextView::GetLineHeight() const {
  return GetInterfaceFont().GetFontSize() + fLeading;
}

int32 XGMOwnerDrawnStaticMultiLineTextView::GetVisibleLineCount() const {
  const ZmReal available = GetFrame().Height() - 2.0 * kTextInset;
  // The small addition keeps a quotient such as 2.9999999999, meant to be 3, from being rounded
  // down to 2. A partly fitting line is not counted, and a frame smaller than its insets gives 0.
  return std::max(0, static_cast<int32>(std::floor(available / GetLineHeight() + 1e-8)));
}

void XGMOwnerDrawnStaticMultiLineTextView::RecalculateLines() {
  InterfacePtr<ILineBreaker> breaker(this, IID_ILINEBREAKER);
  if (breaker) breaker->CreateLineBreaks(GetDisplayText(), GetFrame().Width() - 2.0 * kTextInset, GetInterfaceFont());
}

void XGMOwnerDrawnStaticMultiLineTextView::Draw(IGraphicsContext* context) {
  if (!context->GetPort() || !IsVisible()) return;
  WidgetDrawing::FillRect(context->GetPort(), GetLocalFrame(), WidgetDrawing::Color(GetBackgroundColor()));
  // Broken anew at each draw, so changes to text, width or font are picked up; DrawMultiLines
  // ignores its text argument and relies on this.
  RecalculateLines();
  ZmRect text = GetLocalFrame();
  text.Inset(kTextInset, kTextInset);
  DrawMultiLines(context, GetDisplayText(), text, GetInterfaceFont(), GetTextColor());
}

void XGMOwnerDrawnStaticMultiLineTextView::DrawMultiLines(IGraphicsContext* context, const WideString&,
                                                          const ZmRect& rect, const InterfaceFontInfo& font,
                                                          const RGBColor& color) {
  InterfacePtr<ILineBreaker> breaker(this, IID_ILINEBREAKER);
  if (!breaker || !context->GetPort()) return;
  const ZmReal lineHeight = GetLineHeight();
  const ZmReal ascent = DrawStringUtils::GetFontAscent(font);
  const int32 last = std::min(breaker->GetNumLines(), fFirstVisibleLine + GetVisibleLineCount());
  for (int32 i = fFirstVisibleLine; i < last; ++i) {
    const WideString line = breaker->GetNthLine(i);
    const ZmReal width = breaker->GetNthLineSize(i).fWidth;
    const ZmReal x = GetLineStart(rect, width);
    const ZmReal baseline = rect.Top() + (i - fFirstVisibleLine) * lineHeight + ascent;
    DrawStringUtils::DrawString(context->GetPort(), line, x, baseline, font, color);
  }
}

ZmReal XGMOwnerDrawnStaticMultiLineTextView::GetLineStart(const ZmRect& rect, ZmReal lineWidth) const {
  ZmJustification justification = GetJustification();
  // In a right-to-left locale left justification means the leading edge and is mirrored; right
  // justification stays as it is.
  if (LocaleSetting::IsRightToLeft() && justification == kJustifyLeft) justification = kJustifyRight;
  // For a rect starting at 4, 100 wide, and a line of 40, centred text starts at 34 and
  // right-justified text at 64.
  if (justification == kJustifyCenter) return rect.Left() + (rect.Width() - lineWidth) * 0.5;
  if (justification == kJustifyRight) return rect.Left() + rect.Width() - lineWidth;
  return rect.Left();
}

InterfaceColorID XGMOwnerDrawnStaticMultiLineTextView::GetBackgroundColor() const { return kInterfaceWindowBackground; }
