/*
 * Paints an in-line field's value in its idle state. Draw turns the stored integer into an indent
 * and hands over to DrawContent, which fills the background, then sets the text, so the order of
 * the two matters. The drop-down view calls DrawContent itself with a fixed offset and dropDown
 * true, which also lets a draw resize the view and its panel.
 */
#include "preflightui/source/rulesui/ProfileDlgInLineStaticTextView.h"

#include <algorithm>

#include "host/core/InterfacePtr.h"
#include "host/ui/DrawStringUtils.h"
#include "host/ui/IGraphicsContext.h"
#include "host/ui/IGraphicsPort.h"
#include "host/ui/IIntData.h"
#include "host/ui/ITextColorProvider.h"
#include "host/ui/IWidgetParent.h"
#include "host/ui/WidgetUtils.h"
#include "plugin/ImplementationRegistry.h"
#include "plugin/PrelumenIDs.h"
#include "plugin/PrelumenImplIDs.h"
#include "preflightui/source/rulesui/InLineEditIDs.h"

CREATE_PERSIST_ZMINTERFACE(ProfileDlgInLineStaticTextView, kProfileDlgInLineStaticTextViewImpl)

namespace {
// Asks the theme first and takes the interface colour only where the theme has none.
RGBColor ThemeOr(ThemeColorID theme, InterfaceColorID fallback) {
  RGBColor color;
  if (InterfaceColors::GetThemeColor(theme, color)) return color;
  return LMControlView::InterfaceColor(fallback);
}
}  // namespace

void ProfileDlgInLineStaticTextView::Draw(IGraphicsContext* context) {
  // An edit-box row stores its width reference's width + 1 in the text's
  // integer data: the text starts past it.
  ZmReal offset = 0.0;
  InterfacePtr<IIntData> indent(this, IID_IINTDATA);
  // Zero means no indent and must skip the subtraction, or the offset would be -2. For a width
  // reference of 40 the stored value is 41 and the offset 39: in a frame starting at 0 the inset
  // fill begins at 40 and the text at 42.
  if (indent && indent->GetInt() != 0) offset = indent->GetInt() - 2;
  DrawContent(context, GetLocalFrame(), offset, false);
}

void ProfileDlgInLineStaticTextView::GetTextColor(RGBColor& color, bool hilited, bool disabled) const {
  // Disabled is tested first, so a colour provider has no say in how disabled text looks.
  if (disabled) {
    color = ThemeOr(kThemeStaticTextDisabled, kInterfaceDisabledText);
    return;
  }
  if (InterfacePtr<ITextColorProvider> provider(WidgetUtils::QueryTextColorProvider(this)); provider) {
    color = hilited ? provider->GetHilitedTextColor() : provider->GetTextColor();
    return;
  }
  color = hilited ? InterfaceColor(kInterfaceDisabledText) : ThemeOr(kThemeStaticText, kInterfaceFieldText);
}

void ProfileDlgInLineStaticTextView::DrawContent(IGraphicsContext* context, const ZmRect&, ZmReal textOffset,
                                                 bool dropDown) {
  IGraphicsPort* port = context ? context->GetPort() : nullptr;
  if (!port || !IsVisible()) return;
  const WideString text = GetDisplayText();
  const InterfaceFontInfo font = GetInterfaceFont();
  const ZmReal textWidth = DrawStringUtils::GetStringWidth(text, font);
  ZmRect frame = GetLocalFrame();
  ZmRect textRect = frame;
  RGBColor background;
  if (!dropDown) {
    textRect.SetLeft(frame.Left() + textOffset);
    background = IsEnabled() ? ThemeOr(kThemeStaticTextBackground, kInterfaceFieldBackground)
                             : ThemeOr(kThemeStaticTextBackgroundDisabled, kInterfaceFieldBackground);
  } else {
    // A drop-down's text is never cut: the text and its panel grow to fit
    // the choice and the arrow.
    const ZmReal needed = textWidth + 6 + 15;
    // The view only grows, never shrinks back to a shorter choice. The tolerance keeps rounding
    // from causing another resize on each draw. A text 60 wide needs 81, so a frame of 70 is
    // widened to 81.
    if (frame.Width() < needed - 1e-8) {
      Resize(needed, frame.Height());
      InterfacePtr<IWidgetParent> parent(this, IID_IWIDGETPARENT);
      InterfacePtr<IControlView> panel(parent ? parent->QueryParentFor<IControlView>() : nullptr);
      if (panel) panel->Resize(needed, panel->GetFrame().Height());
      // Resize has changed the view, so the local frame is read again before the text and arrow
      // are placed from it.
      frame = GetLocalFrame();
      textRect = frame;
    }
    textRect.SetRight(frame.Right() - 21);
    background = InterfaceColor(kInterfacePaletteBackground);
  }
  ZmRect filled = textRect;
  filled.Inset(1, 1);
  port->gsave();
  port->setrgbcolor(background.Red(), background.Green(), background.Blue());
  port->rectfill(filled.Left(), filled.Top(), filled.Width(), filled.Height());
  port->grestore();

  RGBColor color;
  if (!dropDown)
    GetTextColor(color, IsHilited(), !IsEnabled());
  else
    color = InterfaceColor(IsEnabled() ? kInterfaceText : kInterfaceDisabledText);
  // The limit is taken before MoveTo shifts the rectangle. With a frame 100 wide and an offset of
  // 39, the text area 39 to 100 moves to 42 to 103 and is cut back to 97.
  const ZmReal right = dropDown ? textRect.Right() : frame.Right() - 3;  // right-justified text stays inside
  textRect.MoveTo(dropDown ? textOffset : textOffset + 3, 1);
  textRect.SetRight(std::min(textRect.Right(), right));
  DrawStringUtils::DrawStringInRect(port, text, textRect, font, color, GetJustification());

  if (!dropDown) return;
  fIconID = kProfileDlgInLineDropDownArrowIconID;
  // With a right edge of 81 the centre is 74 and the cleared square runs from 67 to 81, beyond the
  // text area, which ends at 60.
  const ZmReal centreX = frame.Right() - 7;
  const ZmReal centreY = (frame.Top() + frame.Bottom()) / 2 + 1;
  port->gsave();
  port->setrgbcolor(background.Red(), background.Green(), background.Blue());
  port->rectfill(centreX - 7, centreY - 7, 14, 14);
  port->grestore();
  port->drawicon(kPrelumenPluginID, fIconID, centreX - 8, centreY - 8, !IsEnabled());  // a 16-point icon, centred
}
