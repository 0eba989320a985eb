// One font of a package: a font that text is set in, or one that a placed
// PDF or EPS file embeds. Status and technology codes are fixed; the
// package dialog shows them.
#pragma once

#include "host/core/LYFile.h"
#include "host/core/UIDRef.h"
#include "host/core/WideString.h"
#include "host/core/ZmTypes.h"

struct PackageFontRecord {
  enum Status : int32 {
    kOK = 0,
    kMissing = 1,        // not installed, not in the document's fonts folder (or only another style)
    kEmbeddedInEPS = 2,  // embedded whole in a placed EPS (or AI) file
    kIncomplete = 3,     // embedded in a placed file as a subset only
    kEmbeddedInPDF = 4,  // embedded whole in a placed PDF file
    kSubscribed = 5,     // a font of the subscription service (Layoria has none)
  };
  enum Technology : int32 {
    kTrueType = 0,
    kType1 = 1,
    kOpenType = 2,
    kCID = 3,
    kOCF = 4,
    kOpenTypeCFF = 5,
    kOpenTypeTrueType = 6,
    kOpenTypeCID = 7,
    kZentacomp = 8,
    kBitmap = 9,
    kUnknown = 10,
    kType1CID = 11,
    kTrueTypeCID = 12,
  };

  int32 fStatus = kOK;
  int32 fTechnology = kUnknown;
  // The licence bits (OS/2 fsType) allow embedding; always true for a font
  // whose file was not found.
  bool fEmbeddingPermitted = true;
  // fsType as read from the file (0 when no file was read).
  uint16 fFsType = 0;
  WideString fRecordedName;  // "Family Style", as the document names it
  WideString fFamilyName;
  WideString fStyleName;
  WideString fFullName;             // from the font file; "na" when no file was read
  WideString fFallbackName;         // what is drawn instead of a missing font ("" when nothing)
  LYFile fFile;                     // the face's file (or the substitute's for a missing font)
  bool fFileFound = false;          // fFile is the font's own file
  bool fDocumentInstalled = false;  // from the document's "Document Fonts" folder
  // The document's font object (IDocumentFont) for a font its text names;
  // the document's database with kInvalidUID for a font a placed file embeds.
  UIDRef fFontRef;
  int32 fFirstPage = -1;      // page index of the first use; -1: masters or overset text only
  WideString fFirstPageName;  // that page's name, empty when -1
  WideString fGraphicName;    // for embedded fonts: the placed file's name
  WideString fFirstUseText;   // "Page 3", "Page 2 (PDF) brochure.pdf", "Not available"
  bool fHiddenOnly = false;   // used only by hidden items (hidden frames or layers)
};
