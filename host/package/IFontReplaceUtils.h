// The work of the Find Font dialog: the fonts a document's text is set in,
// replacing one by another throughout the document (pages, masters and
// overset text) as one undo step, and finding and replacing its runs one at
// a time. A utility (Utils<IFontReplaceUtils>).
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

  // One text run: the frame whose text holds it (overset text is held by
  // the last frame of its thread), its paragraph and its index in that
  // paragraph, the page the frame is on (-1 on a master) and its text.
  struct Occurrence {
    uint32 fFrameID = 0;
    int32 fParagraph = -1;
    int32 fRun = -1;
    int32 fPageIndex = -1;
    WideString fText;
  };
  // The next run in |font| after |after| (from the start when null, or when
  // |after|'s frame has gone), in the document's order: the frames of the
  // pages in page order, then those of the masters; past the last run it
  // starts again at the first, so that |after| itself is found last. False
  // when no run is in the font (or |document| is not open).
  virtual bool FindNext(const IDocument* document, const Font& font, const Occurrence* after,
                        Occurrence* found) const = 0;
  // Sets the run |at| in |to| when it is there and still in |from|, as one
  // undo step: 1. 0 when it is not (nothing changed, no undo step); -1 as
  // ReplaceFont.
  virtual int32 ReplaceOccurrence(IDocument* document, const Occurrence& at, const Font& from, const Font& to) = 0;

 protected:
  ~IFontReplaceUtils() override = default;
};
