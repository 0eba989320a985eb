/*
 * Answers colour lookups from two constant tables, one for the interface and one for the theme,
 * each behind its own switch. The Get functions ask the switch first and then let Find scan the
 * table. When the switch is off or the ID is not in the table they return false and leave the
 * colour untouched, so a caller can set its fallback beforehand.
 */
#include "layoria/ui/graphics/InterfaceColorTable.h"

#include <atomic>

namespace layoria {

namespace {

struct ColorEntry {
  int32 fID;
  uchar fRed, fGreen, fBlue;   // 8-bit design values, widened to 16 bits
};

// The one table of the interface palette (light).
constexpr ColorEntry kInterfacePalette[] = {
    {kInterfaceWhite, 0xFF, 0xFF, 0xFF},
    {kInterfaceBlack, 0x00, 0x00, 0x00},
    {kInterfaceWindowBackground, 0xEC, 0xEC, 0xEC},
    {kInterfacePaletteBackground, 0xF5, 0xF5, 0xF5},
    {kInterfaceButtonFace, 0xE1, 0xE1, 0xE1},
    {kInterfaceShadow, 0xA0, 0xA0, 0xA0},
    {kInterfaceDisabledText, 0x8C, 0x8C, 0x8C},
    {kInterfaceSelectionBackground, 0xC6, 0xDD, 0xF8},
    {kInterfaceSelectionText, 0x00, 0x00, 0x00},
    {kInterfaceFocusRing, 0x3B, 0x82, 0xD6},
    {kInterfaceFieldBackground, 0xFF, 0xFF, 0xFF},
    {kInterfaceFieldText, 0x22, 0x22, 0x22},
    {kInterfaceText, 0x26, 0x26, 0x26},
    {kInterfaceFrame, 0x76, 0x76, 0x76},
    {kInterfaceEditBackground, 0xFF, 0xFF, 0xFF},
};

constexpr ColorEntry kThemeColors[] = {
    {kThemeStaticTextBackground, 0xFF, 0xFF, 0xFF},
    {kThemeStaticTextBackgroundDisabled, 0xF0, 0xF0, 0xF0},
    {kThemeStaticText, 0x1F, 0x1F, 0x1F},
    {kThemeStaticTextDisabled, 0x9A, 0x9A, 0x9A},
    {kThemeListRowSeparator, 0xE3, 0xE3, 0xE3},
};

// Atomic, so that a switch can be flipped while other threads look up colours; both start on.
std::atomic<bool> gThemeAvailable{true};
std::atomic<bool> gInterfaceColorsAvailable{true};

// Takes the table by reference to deduce its length, so neither table needs an end marker. The
// first entry with the ID wins.
template <size_t N>
bool Find(const ColorEntry (&table)[N], int32 id, RGBColor& color) {
  for (const ColorEntry& entry : table) {
    if (entry.fID == id) {
      // Multiplying by 257 repeats the byte in both halves, so the full range is reached: 0xFF
      // becomes 0xFFFF, 0xEC becomes 0xECEC and 0 stays 0.
      color.red = static_cast<uint16>(entry.fRed * 257);
      color.green = static_cast<uint16>(entry.fGreen * 257);
      color.blue = static_cast<uint16>(entry.fBlue * 257);
      return true;
    }
  }
  return false;
}

}  // namespace

namespace InterfaceColorTable {
void SetThemeAvailable(bool available) { gThemeAvailable = available; }
bool IsThemeAvailable() { return gThemeAvailable; }
void SetInterfaceColorsAvailable(bool available) { gInterfaceColorsAvailable = available; }
}  // namespace InterfaceColorTable

}  // namespace layoria

namespace InterfaceColors {
bool GetInterfaceColor(InterfaceColorID id, RGBColor& color) {
  return layoria::gInterfaceColorsAvailable && layoria::Find(layoria::kInterfacePalette, id, color);
}
bool GetThemeColor(ThemeColorID id, RGBColor& color) {
  return layoria::gThemeAvailable && layoria::Find(layoria::kThemeColors, id, color);
}
}  // namespace InterfaceColors
