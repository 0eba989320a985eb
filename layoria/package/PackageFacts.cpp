#include "layoria/package/PackageFacts.h"

namespace layoria::package {

PackageCounts PackageFacts::Count(bool includeHidden) const {
  PackageCounts c;
  for (const PackageFontRecord& font : fFonts) {
    if (font.fHiddenOnly && !includeHidden) continue;
    ++c.fFontsUsed;
    switch (font.fStatus) {
      case PackageFontRecord::kMissing:
        ++c.fFontsMissing;
        break;
      case PackageFontRecord::kEmbeddedInEPS:
      case PackageFontRecord::kEmbeddedInPDF:
        ++c.fFontsEmbedded;
        break;
      case PackageFontRecord::kIncomplete:
        ++c.fFontsIncomplete;
        break;
      default:
        break;
    }
    if (!font.fEmbeddingPermitted) ++c.fFontsProtected;
    if (font.fDocumentInstalled) ++c.fFontsDocumentInstalled;
  }
  c.fFontStatus = (c.fFontsMissing + c.fFontsIncomplete + c.fFontsProtected) == 0 ? 1 : 0;

  for (const PackageLinkRecord& link : fLinks) {
    if (link.fHiddenOnly && !includeHidden) continue;
    ++c.fLinksFound;
    switch (link.fState) {
      case PackageLinkRecord::kMissing:
        ++c.fLinksMissing;
        break;
      case PackageLinkRecord::kOutOfDate:
        ++c.fLinksOutOfDate;
        break;
      case PackageLinkRecord::kInaccessible:
        ++c.fLinksInaccessible;
        break;
      case PackageLinkRecord::kFPO:
        ++c.fLinksFPO;
        break;
      default:
        break;
    }
    if (link.fEmbedded) ++c.fEmbeddedImages;
    if (link.fRGB) ++c.fRGBImages;
    if (link.fOPI) ++c.fOPILinks;
    if (link.fLayerOverrides) ++c.fLayerOverrides;
    if (link.fCloudAsset && link.fType == PackageLinkRecord::kText) ++c.fCloudTextAssets;
    if (link.fSecondState == PackageLinkRecord::kProfileMissing) ++c.fMissingProfiles;
  }
  c.fLinkStatus = (c.fLinksMissing + c.fLinksOutOfDate + c.fLinksInaccessible) == 0 ? 1 : 0;

  for (const PackageInkRecord& ink : fInks) (ink.fProcess ? c.fProcessInks : c.fSpotInks)++;
  c.fDuplicateSpots = fDuplicateSpots;
  c.fInksStatus = fDuplicateSpots == 0 ? 1 : 0;
  c.fColorStatus = (fDuplicateSpots == 0 && (!fColorManagement || c.fMissingProfiles == 0)) ? 1 : 0;
  return c;
}

std::vector<PackageFontRecord> PackageFacts::Fonts(bool includeHidden, bool problemsOnly) const {
  std::vector<PackageFontRecord> out;
  for (const PackageFontRecord& font : fFonts)
    if ((includeHidden || !font.fHiddenOnly) && (!problemsOnly || IsProblem(font))) out.push_back(font);
  return out;
}

std::vector<PackageLinkRecord> PackageFacts::Links(bool includeHidden, bool problemsOnly) const {
  std::vector<PackageLinkRecord> out;
  for (const PackageLinkRecord& link : fLinks)
    if ((includeHidden || !link.fHiddenOnly) && (!problemsOnly || IsProblem(link))) out.push_back(link);
  return out;
}

bool PackageFacts::IsProblem(const PackageFontRecord& font) {
  return font.fStatus == PackageFontRecord::kMissing || font.fStatus == PackageFontRecord::kIncomplete ||
         !font.fEmbeddingPermitted;
}

bool PackageFacts::IsProblem(const PackageLinkRecord& link) {
  return link.fState == PackageLinkRecord::kMissing || link.fState == PackageLinkRecord::kOutOfDate ||
         link.fState == PackageLinkRecord::kInaccessible || link.fState == PackageLinkRecord::kFPO;
}

}  // namespace layoria::package
