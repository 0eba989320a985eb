#include "host/ui/LMEditBoxView.h"

#include <algorithm>
#include <cmath>

#include "host/ui/DrawStringUtils.h"
#include "host/ui/IGraphicsContext.h"
#include "host/ui/IGraphicsPort.h"
#include "host/ui/ITextControlData.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/ui/WidgetDrawing.h"

using namespace layoria;

LAYORIA_REGISTER_PERSIST_IMPL(LMEditBoxView, kEditBoxViewImpl);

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

ZmReal LMEditBoxView::CaretX(int32 position) const {
  const WideString text = GetEditText();
  return DrawStringUtils::GetStringWidth(text.Substring(0, std::clamp(position, 0, text.CharCount())),
                                         GetInterfaceFont(), TextDirection::kLeftToRight);
}

int32 LMEditBoxView::PositionAt(ZmReal localX) const {
  const WideString text = GetEditText();
  const ZmReal x = localX - kTextInset + fScroll;
  int32 best = 0;
  ZmReal bestDistance = std::abs(x);
  for (int32 i = 1; i <= text.CharCount(); ++i) {
    const ZmReal distance = std::abs(CaretX(i) - x);
    if (distance < bestDistance) {
      best = i;
      bestDistance = distance;
    }
  }
  return best;
}

void LMEditBoxView::KeepCaretInView() {
  const ZmReal visible = std::max(1.0, GetFrame().Width() - 2.0 * kTextInset);
  const ZmReal caret = CaretX(fCaret);
  if (caret - fScroll > visible) fScroll = caret - visible;
  if (caret < fScroll) fScroll = caret;
  const ZmReal full = CaretX(GetEditText().CharCount());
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
  const WideString text = GetEditText();
  const InterfaceFontInfo font = GetInterfaceFont();
  const StringMetrics metrics = DrawStringUtils::MeasureString(WideString("Xg"), font);
  const ZmReal baseline = std::round(r.CenterY() + (metrics.fAscent - metrics.fDescent) / 2.0);
  port->gsave();
  port->rectclip(ZmRect(2.0, 2.0, r.Right() - 2.0, r.Bottom() - 2.0));
  const ZmReal x0 = kTextInset - fScroll;
  if (HasSelection()) {
    const ZmReal a = x0 + CaretX(std::min(fAnchor, fCaret));
    const ZmReal b = x0 + CaretX(std::max(fAnchor, fCaret));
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
