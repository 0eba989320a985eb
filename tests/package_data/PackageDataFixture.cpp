/*
 * Turns a document file into package data a test can read: Gathered opens the file, hands the
 * document to DataFor, sets the hidden-layers choice and then gathers. The count functions
 * afterwards copy the results into plain structs that can be compared whole. The printers put a
 * failed comparison into words.
 */
#include "tests/package_data/PackageDataFixture.h"

#include <ostream>

#include "host/core/IObjectModel.h"
#include "host/doc/IDocument.h"
#include "tests/support/OpenDocument.h"

namespace package_data_test {

// GoogleTest finds these printers by argument-dependent lookup, so they must stay in the namespace
// of the structs; otherwise a mismatch would be shown as raw bytes.
void PrintTo(const FontCounts& c, std::ostream* out) {
  *out << "{status " << c.status << ", used " << c.used << ", missing " << c.missing << ", embedded " << c.embedded
       << ", incomplete " << c.incomplete << ", protected " << c.protectedFonts << ", document-installed "
       << c.documentInstalled << "}";
}
void PrintTo(const LinkCounts& c, std::ostream* out) {
  *out << "{status " << c.status << ", found " << c.found << ", missing " << c.missing << ", out of date "
       << c.outOfDate << ", fpo " << c.fpo << ", inaccessible " << c.inaccessible << ", embedded " << c.embedded
       << ", rgb " << c.rgb << ", opi " << c.opi << ", layer overrides " << c.layerOverrides << ", cloud " << c.cloud
       << "}";
}
void PrintTo(const ColorCounts& c, std::ostream* out) {
  *out << "{status " << c.status << ", process " << c.process << ", spot " << c.spot << ", duplicates " << c.duplicates
       << ", missing profiles " << c.missingProfiles << ", inks status " << c.inksStatus << "}";
}

FontCounts FontCountsOf(const IDocumentPackageData* data) {
  FontCounts c;
  // The counts come back through reference parameters, so the order here must follow the
  // interface: most are plain int32 values, and two swapped ones would still compile.
  data->GetFontCounts(c.status, c.used, c.missing, c.embedded, c.incomplete, c.protectedFonts, c.documentInstalled);
  return c;
}
LinkCounts LinkCountsOf(const IDocumentPackageData* data) {
  LinkCounts c;
  data->GetLinkCounts(c.status, c.found, c.missing, c.outOfDate, c.fpo, c.inaccessible, c.embedded, c.rgb, c.opi,
                      c.layerOverrides, c.cloud);
  return c;
}
ColorCounts ColorCountsOf(const IDocumentPackageData* data) {
  ColorCounts c;
  data->GetColorCounts(c.status, c.process, c.spot, c.duplicates, c.missingProfiles);
  // The inks status is not part of the colour counts call and is read separately.
  c.inksStatus = data->GetInksStatus();
  return c;
}

IDocument* PackageDataTest::Open(const std::filesystem::path& file) { return testsupport::OpenDocument(file); }

InterfacePtr<IDocumentPackageData> PackageDataTest::DataFor(IDocument* document) {
  // A failure is recorded but does not stop the test. The result is null only if the object could
  // not be created; a refused document still gives a pointer.
  InterfacePtr<IDocumentPackageData> data(CreateObject2<IDocumentPackageData>(kDocumentPackageDataBoss));
  if (!data)
    ADD_FAILURE() << "no document package data";
  else if (!data->SetDocument(document))
    ADD_FAILURE() << "the package data refuses the document";
  return data;
}

InterfacePtr<IDocumentPackageData> PackageDataTest::Gathered(const std::filesystem::path& file, bool includeHidden) {
  InterfacePtr<IDocumentPackageData> data = DataFor(Open(file));
  if (data) {
    // The choice is made before gathering, so the first gathering already runs with it.
    data->SetIncludeHiddenLayers(includeHidden);
    data->GatherData();
  }
  return data;
}

}  // namespace package_data_test
