/*
 * Shows a single line of editable text with selection, caret and horizontal scroll. Positions are
 * character counts in the text from GetEditText, and CaretX and PositionAt convert between them
 * and distances. SetSelection stores anchor and caret and adjusts fScroll, which Draw then uses to
 * shift the text. While an input method is composing, Draw hands over to DrawComposition and
 * leaves the normal selection and caret out.
 */
#include "host/ui/LMEditBoxView.h"

#include <algorithm>
#include <cmath>

#include "host/ui/DrawStringUtils.h"
#include "host/ui/IGraphicsContext.h"
#include "host/ui/IGraphicsPort.h"
#include "host/ui/ITextControlData.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/ui/TextComposition.h"
#include "layoria/ui/WidgetDrawing.h"

using namespace layoria;

LAYORIA_REGISTER_PERSIST_IMPL(LMEditBoxView, kEditBoxViewImpl);

namespace {
// A box's text with what an input method composes for it.
struct Composed {
  WideString fText;
  int32 fFrom = 0, fTo = 0;  // the selection, which the composition stands in for
  WideString fComposing;
  int32 fCursor = 0;  // the input method's cursor, in the composition
};

// The composition stands where the selection is (it replaces it once
// committed), underlined, with the input method's cursor in it; the text
// scrolls to keep that cursor in view without moving the box's own scroll.
void DrawComposition(IGraphicsPort* port, const Composed& c, const InterfaceFontInfo& font, const RGBColor& ink,
                     ZmReal scroll, ZmReal visible, ZmReal baseline, const StringMetrics& metrics) {
  auto width = [&font](const WideString& part) {
    return DrawStringUtils::GetStringWidth(part, font, TextDirection::kLeftToRight);
  };
  const WideString before = c.fText.Substring(0, c.fFrom);
  // The joined string is measured as a whole, so the width agrees with the text drawn below in one
  // piece.
  const ZmReal start = width(before), end = width(before + c.fComposing);
  const ZmReal cursor = width(before + c.fComposing.Substring(0, c.fCursor));
  // With 100 points visible and the cursor at 130, an unscrolled text shifts by 30. The parameter
  // is a copy, so the box returns to its own scroll afterwards.
  if (cursor - scroll > visible) scroll = cursor - visible;
  if (cursor < scroll) scroll = cursor;
  const ZmReal x0 = LMEditBoxView::kTextInset - scroll;
  DrawStringUtils::DrawString(port, before + c.fComposing + c.fText.Substring(c.fTo), x0, baseline, font, ink,
                              TextDirection::kLeftToRight);
  // With the baseline at 14 and a descent of 3, this gives floor(15.5) + 0.5 = 15.5, centring the
  // 1-point line on a whole row.
  const ZmReal underline = std::floor(baseline + std::max<ZmReal>(1.0, metrics.fDescent / 2.0)) + 0.5;
  WidgetDrawing::Line(port, x0 + start, underline, x0 + end, underline, ink);
  const ZmReal x = std::floor(x0 + cursor) + 0.5;
  WidgetDrawing::Line(port, x, baseline - metrics.fAscent, x, baseline + metrics.fDescent,
                      WidgetDrawing::Color(kInterfaceText));
}
}  // namespace

LMEditBoxView::LMEditBoxView(IZmUnknown* boss) : LMControlView(boss) {}
LMEditBoxView::~LMEditBoxView() = default;

WideString LMEditBoxView::GetEditText() const {
  InterfacePtr<ITextControlData> data(this, IID_ITEXTCONTROLDATA);
  if (!data) return WideString();
  // What the user typed is shown as typed; a key from the resource is
  // translated.
  ZmString text = data->GetString();
  text.Translate();
  return text;
}

// The anchor may lie after the caret, so users of the pair take min and max. Both are clamped: for
// a text of 5 characters, (-1, 9) becomes (0, 5).
void LMEditBoxView::SetSelection(int32 anchor, int32 caret, bool invalidate) {
  const int32 length = GetEditText().CharCount();
  fAnchor = std::clamp(anchor, 0, length);
  fCaret = std::clamp(caret, 0, length);
  KeepCaretInView();
  if (invalidate) Invalidate();
}

void LMEditBoxView::SelectAll(bool invalidate) { SetSelection(0, GetEditText().CharCount(), invalidate); }

void LMEditBoxView::SetShowsCaret(bool shows) {
  if (fShowsCaret == shows) return;
  fShowsCaret = shows;
  Invalidate();
}

// Measured from the start of the text, without inset or scroll; Draw adds those through x0.
ZmReal LMEditBoxView::CaretX(int32 position) const {
  const WideString text = GetEditText();
  return DrawStringUtils::GetStringWidth(text.Substring(0, std::clamp(position, 0, text.CharCount())),
                                         GetInterfaceFont(), TextDirection::kLeftToRight);
}

int32 LMEditBoxView::PositionAt(ZmReal localX) const {
  const WideString text = GetEditText();
  // Undoes the inset and the scroll, giving a distance comparable with CaretX.
  const ZmReal x = localX - kTextInset + fScroll;
  int32 best = 0;
  ZmReal bestDistance = std::abs(x);
  for (int32 i = 1; i <= text.CharCount(); ++i) {
    const ZmReal distance = std::abs(CaretX(i) - x);
    // The nearest boundary wins: with boundaries at 0, 8 and 15, x = 12 gives position 2. The
    // strict comparison lets the earlier one win a tie, so x = 4 gives 0.
    if (distance < bestDistance) {
      best = i;
      bestDistance = distance;
    }
  }
  return best;
}

// Moves the scroll no further than needed to show the caret, and leaves the repaint to the caller.
void LMEditBoxView::KeepCaretInView() {
  const ZmReal visible = std::max(1.0, GetFrame().Width() - 2.0 * kTextInset);
  const ZmReal caret = CaretX(fCaret);
  if (caret - fScroll > visible) fScroll = caret - visible;
  if (caret < fScroll) fScroll = caret;
  const ZmReal full = CaretX(GetEditText().CharCount());
  // Takes back scroll that a shorter text no longer needs: with 100 points visible, a text cut
  // from 130 to 90 goes back from 30 to 0.
  fScroll = std::clamp(fScroll, 0.0, std::max(0.0, full - visible));
}

void LMEditBoxView::Draw(IGraphicsContext* context) {
  IGraphicsPort* port = context->GetPort();
  if (!port || !IsVisible()) return;
  const ZmRect r = GetLocalFrame();
  WidgetDrawing::FillRect(port, r, WidgetDrawing::Color(IsEnabled() ? kInterfaceEditBackground : kInterfaceWindowBackground));
  WidgetDrawing::FrameRect(port, r, WidgetDrawing::Color(IsEnabled() ? kInterfaceFrame : kInterfaceShadow));
  if (fShowsCaret) {
    ZmRect ring = r;
    ring.Inset(1.0, 1.0);
    WidgetDrawing::FrameRect(port, ring, WidgetDrawing::Color(kInterfaceFocusRing));
  }
  const InterfaceFontInfo font = GetInterfaceFont();
  // A fixed sample is measured instead of the text, so the baseline does not jump with the letters
  // typed. A centre of 11, ascent 9 and descent 3 put it at 14.
  const StringMetrics metrics = DrawStringUtils::MeasureString(WideString("Xg"), font);
  const ZmReal baseline = std::round(r.CenterY() + (metrics.fAscent - metrics.fDescent) / 2.0);
  port->gsave();
  // Scrolled text would otherwise run over the frame. Both ways out of Draw from here must restore
  // the port.
  port->rectclip(ZmRect(2.0, 2.0, r.Right() - 2.0, r.Bottom() - 2.0));
  if (const WideString& composing = TextComposition::TextFor(this); !composing.empty()) {
    const ZmReal visible = std::max(1.0, GetFrame().Width() - 2.0 * kTextInset);
    // The selection is passed in ascending order, since the text between the two ends is what the
    // composition replaces.
    DrawComposition(port, Composed{GetEditText(), std::min(fAnchor, fCaret), std::max(fAnchor, fCaret), composing,
                                   TextComposition::CursorFor(this)},
                    font, GetTextColor(), fScroll, visible, baseline, metrics);
    port->grestore();
    return;
  }
  const WideString text = GetEditText();
  const ZmReal x0 = kTextInset - fScroll;
  if (HasSelection()) {
    const ZmReal a = x0 + CaretX(std::min(fAnchor, fCaret));
    const ZmReal b = x0 + CaretX(std::max(fAnchor, fCaret));
    // Filled before the text is drawn, or it would cover the letters.
    WidgetDrawing::FillRect(port, ZmRect(a, baseline - metrics.fAscent - 1.0, b, baseline + metrics.fDescent + 1.0),
                            WidgetDrawing::Color(kInterfaceSelectionBackground));
  }
  DrawStringUtils::DrawString(port, text, x0, baseline, font, GetTextColor(), TextDirection::kLeftToRight);
  if (fShowsCaret && IsEnabled()) {
    const ZmReal x = std::floor(x0 + CaretX(fCaret)) + 0.5;
    WidgetDrawing::Line(port, x, baseline - metrics.fAscent, x, baseline + metrics.fDescent,
                        WidgetDrawing::Color(kInterfaceText));
  }
  port->grestore();
}

