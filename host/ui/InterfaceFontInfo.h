// One interface font: which face, in which size. A plain value; the host
// resolves the face when it measures or draws.
#pragma once

#include <string>

#include "host/core/HostAPI.h"
#include "host/core/ZmTypes.h"

using InterfaceFontID = int32;

// Interface fonts (see InterfaceFontTable.cpp for faces and sizes).
constexpr InterfaceFontID kDialogWindowFont = 257;      // regular text of dialogs and panels
constexpr InterfaceFontID kDialogWindowBoldFont = 258;  // emphasised text, labels
constexpr InterfaceFontID kPaletteSmallFont = 259;      // small print (tips, notes)
constexpr InterfaceFontID kPaletteSmallBoldFont = 260;
constexpr InterfaceFontID kListRowFont = 263;           // rows of lists and trees
constexpr InterfaceFontID kListRowEmphasisFont = 268;   // a row that stands out
constexpr InterfaceFontID kDefaultInterfaceFont = kDialogWindowFont;

class InterfaceFontInfo {
public:
  InterfaceFontInfo() = default;
  InterfaceFontInfo(InterfaceFontID id, std::string family, bool bold, int32 size)
      : fID(id), fFamily(std::move(family)), fBold(bold), fSize(size) {}

  InterfaceFontID GetFontID() const { return fID; }
  const std::string& GetFamily() const { return fFamily; }
  bool IsBold() const { return fBold; }
  // The size in points (one point is one pixel at 100 %).
  int32 GetFontSize() const { return fSize; }
  // The same face in another size.
  InterfaceFontInfo WithSize(int32 size) const { return {fID, fFamily, fBold, size}; }

  bool operator==(const InterfaceFontInfo&) const = default;

private:
  InterfaceFontID fID = 0;
  std::string fFamily;
  bool fBold = false;
  int32 fSize = 0;
};

namespace InterfaceFonts {
// The interface font |id|; an unknown ID raises a debug assertion and gives
// the default interface font.
HOST_API InterfaceFontInfo GetFont(InterfaceFontID id);
HOST_API InterfaceFontInfo GetDefaultFont();
HOST_API bool IsInterfaceFont(InterfaceFontID id);
}  // namespace InterfaceFonts
