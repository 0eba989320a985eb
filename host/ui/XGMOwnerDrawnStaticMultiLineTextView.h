// XGMOwnerDrawnStaticMultiLineTextView: a text of several lines, broken to
// the view's width by the line breaker on the same boss (ILineBreaker), on
// its background colour. Lines are drawn from the first visible line, one
// line height apart (the font's size plus the leading), as many as fit.
#pragma once

#include "host/core/HostAPI.h"
#include "host/ui/InterfaceColors.h"
#include "host/ui/LMControlView.h"

class HOST_API XGMOwnerDrawnStaticMultiLineTextView : public LMControlView {
public:
  explicit XGMOwnerDrawnStaticMultiLineTextView(IZmUnknown* boss);
  ~XGMOwnerDrawnStaticMultiLineTextView() override;
  void Draw(IGraphicsContext* context) override;

  // Breaks the current text again for the view's width (Draw does it too).
  void RecalculateLines();
  ZmReal GetLeading() const { return fLeading; }
  void SetLeading(ZmReal leading) { fLeading = leading; }
  int32 GetFirstVisibleLine() const { return fFirstVisibleLine; }
  void SetFirstVisibleLine(int32 line, bool invalidate = true);
  // Where the text starts in the view.
  ZmPoint GetTextOrigin() const { return ZmPoint(kTextInset, kTextInset); }
  // How many lines fit the view's height.
  int32 GetVisibleLineCount() const;
  ZmReal GetLineHeight() const;

  static constexpr ZmReal kTextInset = 2.0;

protected:
  // Draws |text| in |rect| (the text area): by default the line breaker's
  // lines, placed by the view's justification, in |color|.
  virtual void DrawMultiLines(IGraphicsContext* context, const WideString& text, const ZmRect& rect,
                              const InterfaceFontInfo& font, const RGBColor& color);
  // The interface colour the view is filled with.
  virtual InterfaceColorID GetBackgroundColor() const;
  // Where a line |lineWidth| wide starts in |rect|, by the view's
  // justification; left-justified text starts at the right in a
  // right-to-left user interface.
  ZmReal GetLineStart(const ZmRect& rect, ZmReal lineWidth) const;

private:
  ZmReal fLeading = 2.0;
  int32 fFirstVisibleLine = 0;
};
