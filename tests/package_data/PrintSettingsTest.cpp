// The print-settings summary object: twenty-two lines from the document's
// print settings, and the ready-made line of the package data.
#include <gtest/gtest.h>

#include "host/core/IObjectModel.h"
#include "host/package/IPrintSettingsSummary.h"
#include "host/ui/IBoolData.h"
#include "tests/package_data/PackageDataFixture.h"
#include "tests/support/DocumentBuilder.h"

namespace package_data_test {
namespace {

namespace doc = layoria::doc;

class PrintSettingsTest : public PackageDataTest {
 protected:
  // Writes the settings into a new document, opens it and gives it to a summary object. The checks
  // in here do not stop the test, since a fatal assertion cannot be used in a function that
  // returns a value, so callers assert the pointer themselves.
  InterfacePtr<IPrintSettingsSummary> SummaryOf(const doc::PrintSettings& print) {
    // The counter gives each document of a test its own file name.
    testsupport::DocumentBuilder builder("print-" + std::to_string(++fCount));
    builder.Document().print = print;
    IDocument* document = Open(builder.Save(fFolder.Path()));
    InterfacePtr<IPrintSettingsSummary> summary(CreateObject2<IPrintSettingsSummary>(kPrintSettingsSummaryBoss));
    EXPECT_TRUE(summary && summary->SetDocument(document));
    return summary;
  }
  int fCount = 0;
};

TEST_F(PrintSettingsTest, TwentyTwoLinesFromTheSettings) {
  doc::PrintSettings print;
  // Only some settings are given, so the lines without one show what the summary says by default.
  print.values = {
      {"printer", std::string("Laser 1")},    {"copies", 2.0},     {"collate", true},          {"scale", 85.0},
      {"output", std::string("separations")}, {"cropMarks", true}, {"useDocumentBleed", true}, {"includeSlug", true},
      {"pages", std::string("1-3")}};
  InterfacePtr<IPrintSettingsSummary> summary = SummaryOf(print);
  ASSERT_TRUE(summary);
  const std::pair<int32, const char*> table[] = {
      {0, "Printer: Laser 1"},    {1, "PPD: None"},         {4, "Scale: 85%"},
      {5, "Copies: 2, Collated"}, {6, "Pages: 1-3"},        {9, "Output: Separations"},
      {14, "Crop Marks: On"},     {15, "Bleed Marks: Off"}, {19, "Bleed: Document Bleed, Include Slug"},
      {21, "Send Data: All"},
  };
  for (const auto& [line, text] : table) EXPECT_EQ(summary->GetText(line).GetUTF8String(), text) << "line " << line;
  // The named getters must agree with the numbered lines; the first and the last stand for the
  // range.
  EXPECT_EQ(summary->GetPrinter(), summary->GetText(0));
  EXPECT_EQ(summary->GetSendData(), summary->GetText(21));
  for (int32 n = 0; n < IPrintSettingsSummary::kLineCount; ++n) EXPECT_FALSE(summary->GetText(n).empty()) << n;
  // Lines run from 0 to 21. A number just outside either end gives an empty text, not an error.
  EXPECT_TRUE(summary->GetText(22).empty());
  EXPECT_TRUE(summary->GetText(-1).empty());
}

TEST_F(PrintSettingsTest, ASettingOfAnotherTypeIsShownAsItIs) {
  doc::PrintSettings print;
  // Copies normally holds a number. A string there is put into the line unchanged, neither dropped
  // nor turned into a default.
  print.values = {{"copies", std::string("many")}, {"trapping", std::string("Application Built-in")}};
  InterfacePtr<IPrintSettingsSummary> summary = SummaryOf(print);
  ASSERT_TRUE(summary);
  EXPECT_EQ(summary->GetCopies().GetUTF8String(), "Copies: many");
  EXPECT_EQ(summary->GetTrapping().GetUTF8String(), "Trapping: Application Built-in");
}

TEST_F(PrintSettingsTest, TheBookFlagWithoutBookDataLeavesTheDocumentsSettings) {
  doc::PrintSettings print;
  print.values = {{"printer", std::string("Proofer")}};
  InterfacePtr<IPrintSettingsSummary> summary = SummaryOf(print);
  ASSERT_TRUE(summary);
  // The flag is another interface on the same summary object, so setting it here affects the
  // summary that is read below.
  InterfacePtr<IBoolData> isBook(summary);
  ASSERT_TRUE(isBook);
  // Set after the document was given, and with no book data to draw on, the flag must leave the
  // printer line as it was.
  isBook->Set(true);
  EXPECT_EQ(summary->GetPrinter().GetUTF8String(), "Printer: Proofer");
}

TEST_F(PrintSettingsTest, ThePackageDataGivesOneLine) {
  testsupport::DocumentBuilder builder("print-line");
  builder.Document().print.values = {{"printer", std::string("Laser 1")}, {"ppd", std::string("Generic")}};
  InterfacePtr<IDocumentPackageData> data = Gathered(builder.Save(fFolder.Path()));
  ASSERT_TRUE(data);
  // Three settings are joined with semicolons. No output was set, so "Composite" is the default.
  EXPECT_EQ(data->GetPrintSettingsText().GetUTF8String(), "Printer: Laser 1; PPD: Generic; Output: Composite");
}

}  // namespace
}  // namespace package_data_test
