// The Find Font dialog's list of the front document's fonts, shared by its
// controller (which fills it when the dialog opens) and its observer (which
// fills it again after a replacement).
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
  // |panel|'s list, keeping the selected line where there still is one, and
  // enables Change All only when there is a font to replace.
  static void Fill(IControlView* panel);
};

}  // namespace layoria::package
