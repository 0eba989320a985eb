// The colours of the user interface, by ID: interface colours (the fixed
// palette) and theme colours (which the current theme may or may not
// define). Callers fall back from a theme colour to an interface colour when
// the theme has none.
#pragma once

#include "host/core/HostAPI.h"
#include "host/core/ZmTypes.h"

// A colour with 16-bit channels; 65535 is full intensity.
struct RGBColor {
  uint16 red = 0;
  uint16 green = 0;
  uint16 blue = 0;

  // Channels as reals from 0 to 1, as the graphics port takes them.
  double Red() const { return red / 65535.0; }
  double Green() const { return green / 65535.0; }
  double Blue() const { return blue / 65535.0; }
  bool operator==(const RGBColor&) const = default;
};

using InterfaceColorID = int32;
using ThemeColorID = int32;

// Interface colours. The palette is light; see InterfaceColorTable.cpp for
// the values.
constexpr InterfaceColorID kInterfaceWhite = 0;              // light edge of sunken borders
constexpr InterfaceColorID kInterfaceBlack = 1;
constexpr InterfaceColorID kInterfaceWindowBackground = 2;   // dialogs and panels
constexpr InterfaceColorID kInterfacePaletteBackground = 3;  // lists, boxes, title rows
constexpr InterfaceColorID kInterfaceButtonFace = 8;
constexpr InterfaceColorID kInterfaceShadow = 12;            // dark edge of sunken borders
constexpr InterfaceColorID kInterfaceDisabledText = 15;
constexpr InterfaceColorID kInterfaceSelectionBackground = 16;
constexpr InterfaceColorID kInterfaceSelectionText = 17;     // also emphasised (bold) text
constexpr InterfaceColorID kInterfaceFocusRing = 20;
constexpr InterfaceColorID kInterfaceFieldBackground = 34;   // static text fields
constexpr InterfaceColorID kInterfaceFieldText = 41;
constexpr InterfaceColorID kInterfaceText = 55;              // regular text
constexpr InterfaceColorID kInterfaceFrame = 57;             // frames of fields and rules
constexpr InterfaceColorID kInterfaceEditBackground = 60;    // edit boxes

// Theme colours.
constexpr ThemeColorID kThemeStaticTextBackground = 278;
constexpr ThemeColorID kThemeStaticTextBackgroundDisabled = 279;
constexpr ThemeColorID kThemeStaticText = 280;
constexpr ThemeColorID kThemeStaticTextDisabled = 281;
constexpr ThemeColorID kThemeListRowSeparator = 10058;

namespace InterfaceColors {
// Fills |color| and answers true when |id| is an interface colour.
HOST_API bool GetInterfaceColor(InterfaceColorID id, RGBColor& color);
// Fills |color| and answers true when the current theme defines |id|.
HOST_API bool GetThemeColor(ThemeColorID id, RGBColor& color);
}  // namespace InterfaceColors
