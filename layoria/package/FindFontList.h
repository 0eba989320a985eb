// The Find Font dialog's lists, shared by its controller (which fills them
// when the dialog opens) and its observer (which fills them again after a
// replacement or a pick): the front document's fonts, and the installed
// families and styles to choose the replacement from.
#pragma once

#include <vector>

#include "host/package/IFontReplaceUtils.h"

class IControlView;
class IDocument;

namespace layoria::package {

class FindFontList {
 public:
  // The front document, or null when no document is open.
  static IDocument* FrontDocument();
  // The document's fonts in the order the list shows them.
  static std::vector<IFontReplaceUtils::Font> Fonts(IDocument* document);
  // Shows the front document's fonts with their status in the dialog
  // |panel|'s list. |keep| stays selected when it is still listed; else the
  // selected line's index does, where there still is one. Find Next and
  // Change All are enabled only when there is a font to replace.
  static void Fill(IControlView* panel, const IFontReplaceUtils::Font* keep = nullptr);
  // The font of the selected line; false when none is selected.
  static bool Selected(IControlView* panel, IFontReplaceUtils::Font* font);

  // The installed families in the family drop-down, none chosen, and an
  // empty style drop-down.
  static void FillFamilies(IControlView* panel);
  // The styles of |family| in the style drop-down, its regular style (else
  // its first) chosen; answers the chosen style (empty when there is none).
  static WideString FillStyles(IControlView* panel, const WideString& family);
};

}  // namespace layoria::package
