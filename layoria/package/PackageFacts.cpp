/*
 * Turns font, link and ink records into counts, filtered lists and the combined facts of a book.
 * Count, Fonts and Links compute their results afresh from the stored records and change nothing,
 * and they share the same test for hidden items. Merge folds one document into the receiver and
 * should run once for each, because links are appended without a check for repeats.
 */
#include "layoria/package/PackageFacts.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>

namespace layoria::package {

// With one good font and one missing font that only hidden items use, Count(false) gives 1 used, 0
// missing and status 1, while Count(true) gives 2 used, 1 missing and status 0.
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
    // Tested apart from the switch, so a missing font that may not be embedded counts both as
    // missing and as protected.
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
      default:
        break;
    }
    if (link.fEmbedded) ++c.fEmbeddedImages;
    if (link.fRGB) ++c.fRGBImages;
    if (link.fOPI) ++c.fOPILinks;
    if (link.fFPO) ++c.fLinksFPO;
    if (link.fLayerOverrides) ++c.fLayerOverrides;
    if (link.fCloudAsset && link.fType == PackageLinkRecord::kText) ++c.fCloudTextAssets;
    if (link.fSecondState == PackageLinkRecord::kProfileMissing) ++c.fMissingProfiles;
  }
  // FPO links do not lower the status, though IsProblem lists those in state kFPO; a status of 1
  // can therefore go with a problems-only list that is not empty.
  c.fLinkStatus = (c.fLinksMissing + c.fLinksOutOfDate + c.fLinksInaccessible) == 0 ? 1 : 0;

  for (const PackageInkRecord& ink : fInks) (ink.fProcess ? c.fProcessInks : c.fSpotInks)++;
  c.fDuplicateSpots = fDuplicateSpots;
  c.fInksStatus = fDuplicateSpots == 0 ? 1 : 0;
  // Missing profiles matter only under colour management: with no duplicate spots and 2 missing
  // profiles the status is 0 when it is on and 1 when it is off.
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

void PackageFacts::Merge(const PackageFacts& other, int32 documentIndex) {
  // The status is part of the key, so one font name found missing in one document and incomplete
  // in another keeps two records. The cast to unsigned char is needed because std::tolower is
  // undefined for negative values other than EOF.
  auto key = [](const PackageFontRecord& font) {
    std::string name = font.fRecordedName.GetUTF8String();
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name + "\n" + std::to_string(font.fStatus);
  };
  std::map<std::string, std::size_t> fonts;
  for (std::size_t i = 0; i < fFonts.size(); ++i) fonts.emplace(key(fFonts[i]), i);
  for (const PackageFontRecord& font : other.fFonts) {
    if (auto it = fonts.find(key(font)); it != fonts.end()) {
      // A font stays hidden-only just as long as every document merged so far uses it that way;
      // the rest of the first record is kept.
      if (!font.fHiddenOnly) fFonts[it->second].fHiddenOnly = false;
      continue;
    }
    // The index is taken before push_back, so it is the new record's position, and a repeat later
    // in |other| finds it.
    fonts.emplace(key(font), fFonts.size());
    fFonts.push_back(font);
  }
  // Each link is taken by value, so setting its index and moving it leave |other| untouched.
  for (PackageLinkRecord link : other.fLinks) {
    link.fDocumentIndex = documentIndex;
    fLinks.push_back(std::move(link));
  }
  // Ink names are compared exactly here, so "Gold" and "gold" both stay listed and can be counted
  // as duplicates below.
  std::set<std::string> inks;
  for (const PackageInkRecord& ink : fInks) inks.insert(ink.fName.GetUTF8String());
  for (const PackageInkRecord& ink : other.fInks)
    if (inks.insert(ink.fName.GetUTF8String()).second) fInks.push_back(ink);
  // Recounted over the merged list, since a sum would miss pairs across documents: one with "Gold"
  // and one with "gold" have 0 each but 1 together.
  fDuplicateSpots = CountDuplicateSpots(fInks);
  fColorManagement = fColorManagement || other.fColorManagement;
  fHasHiddenItems = fHasHiddenItems || other.fHasHiddenItems;
  std::set<PluginID> plugIns(fPlugIns.begin(), fPlugIns.end());
  for (std::size_t i = 0; i < other.fPlugIns.size(); ++i)
    if (plugIns.insert(other.fPlugIns[i]).second) {
      fPlugIns.push_back(other.fPlugIns[i]);
      // A name is added for each new plug-in, empty if |other| records none, so that the two lists
      // grow in step.
      fPlugInNames.push_back(i < other.fPlugInNames.size() ? other.fPlugInNames[i] : WideString());
    }
}

int32 PackageFacts::CountDuplicateSpots(const std::vector<PackageInkRecord>& inks) {
  std::map<std::string, int> names;
  int32 duplicates = 0;
  for (const PackageInkRecord& ink : inks) {
    if (ink.fProcess || ink.fDimmed) continue;
    std::string key;
    for (char c : ink.fName.GetUTF8String())
      if (!std::isspace(static_cast<unsigned char>(c)))
        key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The old count is tested before it rises: "Gold", "gold " and "GOLD" share the key "gold" and
    // see 0, 1 and 2, which gives 2 duplicates.
    if (names[key]++ > 0) ++duplicates;
  }
  return duplicates;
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
