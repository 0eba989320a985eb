// The interface fonts: DejaVu Sans and DejaVu Sans Bold, which every machine
// of the project has, so that widths are the same everywhere.
#include <string>

#include "host/core/DebugAssert.h"
#include "host/ui/InterfaceFontInfo.h"

namespace {

struct FontEntry {
  InterfaceFontID fID;
  bool fBold;
  int32 fSize;
};

constexpr const char* kInterfaceFamily = "DejaVu Sans";

constexpr FontEntry kInterfaceFonts[] = {
    {kDialogWindowFont, false, 11},   {kDialogWindowBoldFont, true, 11}, {kPaletteSmallFont, false, 9},
    {kPaletteSmallBoldFont, true, 9}, {kListRowFont, false, 11},         {kListRowEmphasisFont, true, 11},
};

const FontEntry* Find(InterfaceFontID id) {
  for (const FontEntry& entry : kInterfaceFonts)
    if (entry.fID == id) return &entry;
  return nullptr;
}

}  // namespace

namespace InterfaceFonts {

InterfaceFontInfo GetFont(InterfaceFontID id) {
  const FontEntry* entry = Find(id);
  if (!entry) {
    ZmAssertFail("Unknown interface font " + std::to_string(id));
    entry = Find(kDefaultInterfaceFont);
  }
  return InterfaceFontInfo(entry->fID, kInterfaceFamily, entry->fBold, entry->fSize);
}

InterfaceFontInfo GetDefaultFont() { return GetFont(kDefaultInterfaceFont); }

bool IsInterfaceFont(InterfaceFontID id) { return Find(id) != nullptr; }

}  // namespace InterfaceFonts
