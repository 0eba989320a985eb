// The interface and theme colours.
#include <gtest/gtest.h>

#include "host/ui/InterfaceColors.h"
#include "layoria/ui/graphics/InterfaceColorTable.h"

namespace ui_graphics_test {

namespace {

// Looks colours up by ID in the interface and theme tables and checks that they exist, contrast
// enough and can be switched off. Contrast is judged by a weighted sum of red, green and blue in
// which green counts most. The lookups report success as a bool and hand the colour back through a
// reference.
double Luminance(const RGBColor& c) { return 0.2126 * c.Red() + 0.7152 * c.Green() + 0.0722 * c.Blue(); }

// A failed lookup is reported with its ID but does not stop the test, so one run names every
// undefined colour.
RGBColor Interface(InterfaceColorID id) {
  RGBColor c;
  EXPECT_TRUE(InterfaceColors::GetInterfaceColor(id, c)) << id;
  return c;
}

RGBColor Theme(ThemeColorID id) {
  RGBColor c;
  EXPECT_TRUE(InterfaceColors::GetThemeColor(id, c)) << id;
  return c;
}

TEST(InterfaceColors, EveryColourTheViewsUseIsDefined) {
  for (InterfaceColorID id : {0, 3, 12, 15, 16, 17, 34, 41, 55, 57, 60}) Interface(id);
  for (ThemeColorID id : {278, 279, 280, 281, 10058}) Theme(id);
  EXPECT_EQ(Interface(kInterfaceWhite), (RGBColor{65535, 65535, 65535}));
  RGBColor c{1, 2, 3};
  EXPECT_FALSE(InterfaceColors::GetInterfaceColor(4711, c));
  EXPECT_FALSE(InterfaceColors::GetThemeColor(3, c));  // an interface colour is no theme colour
}

// Text stays readable on the backgrounds it is drawn on.
TEST(InterfaceColors, TextContrastsWithItsBackground) {
  struct Pair {
    RGBColor text;
    RGBColor background;
  };
  // Selection text is paired with the palette background too, so it has to stand out from both.
  const Pair pairs[] = {
      {Interface(kInterfaceText), Interface(kInterfacePaletteBackground)},
      {Interface(kInterfaceSelectionText), Interface(kInterfaceSelectionBackground)},
      {Interface(kInterfaceSelectionText), Interface(kInterfacePaletteBackground)},
      {Interface(kInterfaceFieldText), Interface(kInterfaceFieldBackground)},
      {Theme(kThemeStaticText), Theme(kThemeStaticTextBackground)},
  };
  // The difference is signed, so the text has to be the darker of the two.
  for (const Pair& p : pairs) EXPECT_GT(Luminance(p.background) - Luminance(p.text), 0.6);
  // Disabled text is lighter than normal text and still visible.
  EXPECT_GT(Luminance(Interface(kInterfaceDisabledText)), Luminance(Interface(kInterfaceText)) + 0.2);
  EXPECT_LT(Luminance(Interface(kInterfaceDisabledText)), Luminance(Interface(kInterfacePaletteBackground)) - 0.2);
  EXPECT_GT(Luminance(Theme(kThemeStaticTextDisabled)), Luminance(Theme(kThemeStaticText)) + 0.2);
}

TEST(InterfaceColors, ThemeAndPaletteCanBeUnavailable) {
  RGBColor c;
  // The switches are static and outlast the test, so each is turned on again below. The checks
  // between are EXPECTs, which do not return early and skip that.
  layoria::InterfaceColorTable::SetThemeAvailable(false);
  EXPECT_FALSE(InterfaceColors::GetThemeColor(kThemeStaticTextBackground, c));
  // The interface colours keep working without the theme.
  EXPECT_TRUE(InterfaceColors::GetInterfaceColor(kInterfaceFieldBackground, c));
  layoria::InterfaceColorTable::SetThemeAvailable(true);
  layoria::InterfaceColorTable::SetInterfaceColorsAvailable(false);
  EXPECT_FALSE(InterfaceColors::GetInterfaceColor(kInterfaceFrame, c));
  layoria::InterfaceColorTable::SetInterfaceColorsAvailable(true);
  EXPECT_TRUE(InterfaceColors::GetThemeColor(kThemeStaticTextBackground, c));
  EXPECT_TRUE(InterfaceColors::GetInterfaceColor(kInterfaceFrame, c));
}

}  // namespace

}  // namespace ui_graphics_test
