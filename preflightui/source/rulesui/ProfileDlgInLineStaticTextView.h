// The static text of an in-line field of the rules tree: the value on the
// field's background, indented past a row's width reference; the drop-down
// kind adds an arrow and grows to its text.
#pragma once

#include "host/ui/XGMOwnerDrawnStaticTextView.h"

class ProfileDlgInLineStaticTextView : public XGMOwnerDrawnStaticTextView {
 public:
  explicit ProfileDlgInLineStaticTextView(IZmUnknown* boss) : XGMOwnerDrawnStaticTextView(boss) {}

  void Draw(IGraphicsContext* context) override;

  // The colour of the text for the view's state.
  virtual void GetTextColor(RGBColor& color, bool hilited, bool disabled) const;
  virtual void DrawContent(IGraphicsContext* context, const ZmRect& area, ZmReal textOffset, bool dropDown);

 private:
  RsrcID fIconID = 0;  // the arrow icon drawn last
};
