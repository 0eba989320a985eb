// The colors section: process and spot inks, duplicate spots (the same
// name but for case and blanks), aliased inks dimmed, and images without a
// colour profile, which count only while colour management is on.
#include <gtest/gtest.h>

#include "layoria/doc/ImageFileWriter.h"
#include "layoria/doc/LinkResolver.h"
#include "tests/package_data/PackageDataFixture.h"
#include "tests/support/DocumentBuilder.h"

namespace package_data_test {
namespace {

namespace doc = layoria::doc;

// Saves small documents with chosen inks and images, gathers their package data through the
// fixture, and checks the ink counts and the ink list. Inks and settings are put straight into the
// builder's document, so they must be in place before it is saved and gathered.
class ColorsTest : public PackageDataTest {};

TEST_F(ColorsTest, CountsInksDuplicatesAndImagesWithoutAProfile) {
  struct Case {
    const char* name;
    std::vector<doc::Ink> spots;
    bool colorManagement;
    bool imageWithoutProfile;
    ColorCounts expected;
  };
  doc::Ink aliased = doc::DefaultSpotInk("Gold");
  aliased.alias = "PANTONE 185 C";
  // In the second case the first two names match once case and blanks are ignored, giving three
  // spots and one duplicate beside the four process inks. In the last two, the image is counted
  // both times, but the leading value turns from 0 to 1 when colour management is off.
  const std::vector<Case> cases{
      {"no spots", {}, true, false, {1, 4, 0, 0, 0, 1}},
      {"a duplicate spot and an aliased one",
       {doc::DefaultSpotInk("PANTONE 185 C"), doc::DefaultSpotInk("Pantone  185c"), aliased},
       true,
       false,
       {0, 4, 3, 1, 0, 0}},
      {"an image without a profile", {}, true, true, {0, 4, 0, 0, 1, 1}},
      {"the same with colour management off", {}, false, true, {1, 4, 0, 0, 1, 1}},
  };
  doc::ImageFileWriter::WritePng(fFolder.Write("Links/rgb.png", ""), doc::ImageSpec{});
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The counter gives each case its own file, colors-1 to colors-4, in the shared folder.
    testsupport::DocumentBuilder builder("colors-" + std::to_string(++n));
    builder.Text(1, "Ink");
    for (const doc::Ink& ink : c.spots) builder.Document().inks.push_back(ink);
    builder.Document().settings.colorManagement.enabled = c.colorManagement;
    if (c.imageWithoutProfile) {
      builder.Graphic(2, "Links/rgb.png");
      // Resolved before saving, so the image is found when the data is gathered.
      doc::LinkResolver::Update(builder.LastFrame().graphic->link, fFolder.Path());
    }
    InterfacePtr<IDocumentPackageData> data = Gathered(builder.Save(fFolder.Path()));
    ASSERT_TRUE(data);
    EXPECT_EQ(ColorCountsOf(data.get()), c.expected);
  }
}

TEST_F(ColorsTest, ListsEveryInkWithItsScreenAndAliasesDimmed) {
  testsupport::DocumentBuilder builder("inks");
  doc::Ink gold = doc::DefaultSpotInk("Gold");
  gold.alias = "Silver";
  gold.angle = 30;
  gold.frequency = 120;
  builder.Document().inks.push_back(doc::DefaultSpotInk("Silver"));
  builder.Document().inks.push_back(gold);
  InterfacePtr<IDocumentPackageData> data = Gathered(builder.Save(fFolder.Path()));
  ASSERT_TRUE(data);
  std::vector<PackageInkRecord> inks;
  ASSERT_TRUE(data->GetInkList(inks));
  // Four process inks come first, then the two spots in the order added: Silver at index 4 and
  // Gold at 5.
  ASSERT_EQ(inks.size(), 6u);
  EXPECT_EQ(inks[0].fName.GetUTF8String(), "Process Cyan");
  EXPECT_DOUBLE_EQ(inks[0].fAngle, 15);
  EXPECT_TRUE(inks[0].fProcess);
  EXPECT_FALSE(inks[4].fDimmed);
  EXPECT_EQ(inks[5].fName.GetUTF8String(), "Gold");
  EXPECT_DOUBLE_EQ(inks[5].fAngle, 30);
  EXPECT_DOUBLE_EQ(inks[5].fFrequency, 120);
  // Gold is dimmed because it is aliased to Silver, yet it keeps its own angle and frequency.
  EXPECT_TRUE(inks[5].fDimmed);
}

}  // namespace
}  // namespace package_data_test
