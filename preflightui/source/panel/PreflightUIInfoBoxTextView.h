// The info box's text: the lines of its line breaker, each line's bold run
// (a detail's label) in the bold interface font and the rest in the
// regular one, on the box's background. Without a selected record it draws
// its own text as the host does.
#pragma once

#include "host/ui/XGMOwnerDrawnStaticMultiLineTextView.h"

class PreflightUIInfoBoxTextView : public XGMOwnerDrawnStaticMultiLineTextView {
public:
  explicit PreflightUIInfoBoxTextView(IZmUnknown* boss);

protected:
  void DrawMultiLines(IGraphicsContext* context, const WideString& text, const ZmRect& rect,
                      const InterfaceFontInfo& font, const RGBColor& color) override;
  InterfaceColorID GetBackgroundColor() const override;
};
