/*
 * Formats gathered package facts as a plain text report, section by section, into one string
 * stream. It gathers nothing and touches no file: what it prints comes from the contents passed
 * in. The hidden-layer choice goes alike to the counts and to the font and link lists, so that
 * totals and lines are drawn from the same selection. Text kept as WideString is converted to
 * UTF-8 on the way out.
 */
#include "layoria/package/PackageReportText.h"

#include <sstream>

namespace layoria::package {
namespace {

std::string U8(const WideString& text) { return text.GetUTF8String(); }

const char* FontStatus(int32 status) {
  // The status is the index, so the order of the names is part of the meaning: 1 gives "Missing",
  // while -1 or 6 gives "Unknown".
  static const char* const kNames[] = {"OK",         "Missing",         "Embedded in EPS",
                                       "Incomplete", "Embedded in PDF", "Subscribed"};
  return status >= 0 && status < 6 ? kNames[status] : "Unknown";
}

const char* LinkState(int32 state) {
  static const char* const kNames[] = {"Linked", "Out of date", "Missing", "Not checked", "Inaccessible", "FPO"};
  return state >= 0 && state < 6 ? kNames[state] : "Unknown";
}

}  // namespace

std::string PackageReportText::Write(const PackageReportContents& c) {
  std::ostringstream out;
  // Stands in when fFacts is null, so the sections are still written, from empty facts. It must
  // outlive the reference bound to it in the next statement.
  const PackageFacts empty;
  const PackageFacts& facts = c.fFacts ? *c.fFacts : empty;
  const PackageCounts n = facts.Count(c.fIncludeHidden);
  out << (c.fPackage ? "PACKAGE REPORT" : "PACKAGE PREFLIGHT REPORT") << "\n\n";
  out << "Document: " << c.fDocumentName << "\n";
  if (!c.fDocumentFile.empty()) out << "File: " << c.fDocumentFile << "\n";
  out << "Fonts and links from hidden layers: " << (c.fIncludeHidden ? "included" : "left out") << "\n\n";

  out << "FONTS\n";
  out << "  " << n.fFontsUsed << " used, " << n.fFontsMissing << " missing, " << n.fFontsEmbedded << " embedded, "
      << n.fFontsIncomplete << " incomplete, " << n.fFontsProtected << " protected, " << n.fFontsDocumentInstalled
      << " document-installed\n";
  for (const PackageFontRecord& font : facts.Fonts(c.fIncludeHidden, false)) {
    out << "  " << U8(font.fRecordedName) << ": " << FontStatus(font.fStatus);
    // A missing font is never marked protected, whatever its embedding flag says.
    if (font.fStatus != PackageFontRecord::kMissing && !font.fEmbeddingPermitted) out << ", protected";
    if (font.fDocumentInstalled) out << ", document-installed";
    out << "; first used: " << U8(font.fFirstUseText);
    if (font.fFileFound) out << "; file: " << font.fFile.GetPathUTF8();
    out << "\n";
  }

  out << "\nLINKS AND IMAGES\n";
  out << "  " << n.fLinksFound << " found, " << n.fLinksMissing << " missing, " << n.fLinksOutOfDate
      << " out of date, " << n.fLinksInaccessible << " inaccessible, " << n.fEmbeddedImages << " embedded, "
      << n.fRGBImages << " using RGB\n";
  for (const PackageLinkRecord& link : facts.Links(c.fIncludeHidden, false)) {
    // Embedding wins over the link state: an embedded image is not shown as missing or out of
    // date.
    out << "  " << U8(link.fName) << ": " << U8(link.fFormat) << ", "
        << (link.fEmbedded ? "Embedded" : LinkState(link.fState));
    // A negative page number marks a link on a master, for which fPageName is not used.
    out << ", page " << (link.fPage < 0 ? std::string("master") : U8(link.fPageName));
    if (!link.fEmbedded && !link.fCloudAsset) out << "; " << U8(link.fTexts[0]);
    out << "\n";
  }

  out << "\nCOLORS AND INKS\n";
  out << "  " << n.fProcessInks << " process inks, " << n.fSpotInks << " spot inks, " << n.fDuplicateSpots
      << " duplicate spots, " << n.fMissingProfiles << " images without a profile\n";
  // Inks are listed in full; the hidden-layer choice does not filter this list.
  for (const PackageInkRecord& ink : facts.fInks) {
    out << "  " << U8(ink.fName) << ": angle " << ink.fAngle << ", " << ink.fFrequency << " lpi";
    if (ink.fDimmed) out << ", prints as " << U8(ink.fAlias);
    out << "\n";
  }

  out << "\nPRINT SETTINGS\n  " << U8(facts.fPrintSettingsText) << "\n";
  out << "\nEXTERNAL PLUG-INS\n";
  if (facts.fPlugInNames.empty()) out << "  none\n";
  for (const WideString& name : facts.fPlugInNames) out << "  " << U8(name) << "\n";

  if (c.fPackage) {
    out << "\nPACKAGED FILES\n";
    for (const std::string& file : c.fFilesPackaged) out << "  " << file << "\n";
    out << "\nLEFT OUT\n";
    // An empty list is spelled out, so that a reader can tell it from a section cut short.
    if (c.fLeftOut.empty()) out << "  nothing\n";
    for (const std::string& item : c.fLeftOut) out << "  " << item << "\n";
  }
  return out.str();
}

}  // namespace layoria::package
