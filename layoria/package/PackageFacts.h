// What gathering found in one document: every font, placed file and ink
// with its state, whether each is used only by hidden items, and the counts
// that follow from them with or without those hidden items.
#pragma once

#include <vector>

#include "host/core/WideString.h"
#include "host/package/PackageFontRecord.h"
#include "host/package/PackageInkRecord.h"
#include "host/package/PackageLinkRecord.h"
#include "layoria/core/LayoriaAPI.h"

namespace layoria::package {

struct PackageCounts {
  // Fonts.
  int16 fFontStatus = 1;
  int32 fFontsUsed = 0, fFontsMissing = 0, fFontsEmbedded = 0, fFontsIncomplete = 0, fFontsProtected = 0,
        fFontsDocumentInstalled = 0;
  // Links.
  int16 fLinkStatus = 1;
  int32 fLinksFound = 0, fLinksMissing = 0, fLinksOutOfDate = 0, fLinksFPO = 0, fLinksInaccessible = 0,
        fEmbeddedImages = 0, fRGBImages = 0, fOPILinks = 0, fLayerOverrides = 0, fCloudTextAssets = 0;
  // Colors and inks.
  int16 fColorStatus = 1;
  int16 fInksStatus = 1;
  int32 fProcessInks = 0, fSpotInks = 0, fDuplicateSpots = 0, fMissingProfiles = 0;
};

struct LAYORIA_API PackageFacts {
  std::vector<PackageFontRecord> fFonts;
  std::vector<PackageLinkRecord> fLinks;
  std::vector<PackageInkRecord> fInks;  // in the document's order
  int32 fDuplicateSpots = 0;
  bool fColorManagement = true;
  bool fHasHiddenItems = false;  // a hidden frame, or a frame on a hidden layer, that holds text or a file
  WideString fPrintSettingsText;
  std::vector<PluginID> fPlugIns;
  std::vector<WideString> fPlugInNames;  // the names the document records, beside fPlugIns

  PackageCounts Count(bool includeHidden) const;
  // The records as listed: without those only hidden items use (unless
  // |includeHidden|), and only those with a problem when asked.
  std::vector<PackageFontRecord> Fonts(bool includeHidden, bool problemsOnly) const;
  std::vector<PackageLinkRecord> Links(bool includeHidden, bool problemsOnly) const;

  // Adds the facts of a book's document (at |documentIndex| in the book):
  // a font already listed keeps its record (shown when either document
  // shows it), links are added with their document's index, inks and
  // plug-ins already listed by name are not listed again.
  void Merge(const PackageFacts& other, int32 documentIndex);

  // Spot inks that are not aliased and whose names are the same but for
  // case and blanks: each beyond the first counts one.
  static int32 CountDuplicateSpots(const std::vector<PackageInkRecord>& inks);

  // A font that is missing, only partly embedded, or whose licence forbids embedding.
  static bool IsProblem(const PackageFontRecord& font);
  // A link that is missing, out of date, inaccessible or a stand-in (FPO).
  static bool IsProblem(const PackageLinkRecord& link);
};

}  // namespace layoria::package
