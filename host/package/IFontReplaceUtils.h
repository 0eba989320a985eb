// The work of the Find Font dialog: the fonts a document's text is set in,
// and replacing one by another throughout the document (pages, masters and
// overset text) as one undo step. A utility (Utils<IFontReplaceUtils>).
#pragma once

#include <vector>

#include "host/core/IZmUnknown.h"
#include "host/core/WideString.h"
#include "host/package/PackageIDs.h"

class IDocument;

class IFontReplaceUtils : public IZmUnknown {
 public:
  enum : InterfaceID { kDefaultIID = IID_IFONTREPLACEUTILS };

  struct Font {
    WideString fFamily;
    WideString fStyle;
  };

  // The fonts of the document's text, sorted by family and style; empty
  // for null or a document that is not open.
  virtual std::vector<Font> GetDocumentFonts(const IDocument* document) const = 0;
  // Sets every run in |from| (names compared as the font manager compares
  // them) in |to|. The number of runs changed (0: nothing changed and no
  // undo step), or -1 when |document| is not open or |to| has no family.
  virtual int32 ReplaceFont(IDocument* document, const Font& from, const Font& to) = 0;

 protected:
  ~IFontReplaceUtils() override = default;
};
