// The hidden-data switch: fonts and links used only by hidden frames or on
// hidden layers are counted and listed only while it is on; the choice is
// kept for the document, and it is the include-hidden-layers setting too.
#include <gtest/gtest.h>

#include "host/core/ErrorUtils.h"
#include "tests/package_data/PackageDataFixture.h"
#include "tests/support/DocumentBuilder.h"

namespace package_data_test {
namespace {

namespace doc = layoria::doc;

class HiddenLayersTest : public PackageDataTest {
 protected:
  std::filesystem::path Fixture() {
    testsupport::DocumentBuilder builder("hidden");
    builder.Document().layers.push_back(doc::Layer{"Hidden", false, true, false});
    builder
        .Text(1, "Seen")  // DejaVu Sans, on the visible layer
        .Text(2, "Unseen")
        .Font("Hidden Only Sans")
        .Layer("Hidden")
        .Graphic(3, "Links/on-hidden-layer.png")
        .Layer("Hidden")
        .Graphic(4, "Links/hidden-frame.png");
    builder.LastFrame().hidden = true;
    // A font used both on a hidden layer and in view counts as used in view.
    builder.Text(5, "Both").Font("Both Ways Sans").Text(6, "Both, hidden").Font("Both Ways Sans").Layer("Hidden");
    return builder.Save(fFolder.Path());
  }
};

TEST_F(HiddenLayersTest, TheSwitchChangesTheCountsAndLists) {
  struct Case {
    bool include;
    FontCounts fonts;
    int32 linksFound, linksMissing;
    ErrorCode error;
  };
  const Case cases[] = {
      {false, {0, 2, 1, 0, 0, 0, 0}, 0, 0, kPackageGatherProblem},
      {true, {0, 3, 2, 0, 0, 0, 0}, 2, 2, kPackageGatherProblem},
  };
  const auto file = Fixture();
  IDocument* document = Open(file);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.include ? "hidden included" : "hidden left out");
    InterfacePtr<IDocumentPackageData> data = DataFor(document);
    ASSERT_TRUE(data);
    data->SetIncludeHiddenLayers(c.include);
    data->GatherData();
    EXPECT_EQ(ErrorUtils::ZmGetGlobalErrorCode(), c.error);
    EXPECT_EQ(FontCountsOf(data.get()), c.fonts);
    const LinkCounts links = LinkCountsOf(data.get());
    EXPECT_EQ(links.found, c.linksFound);
    EXPECT_EQ(links.missing, c.linksMissing);
    EXPECT_EQ(links.status, c.linksMissing ? 0 : 1);
    std::vector<PackageFontRecord> fonts;
    data->GetFontList(fonts);
    EXPECT_EQ(static_cast<int32>(fonts.size()), c.fonts.used);
    EXPECT_TRUE(data->CanShowHiddenData());
    EXPECT_EQ(data->GetShowHiddenData(), c.include);
  }
}

TEST_F(HiddenLayersTest, SwitchingWithoutGatheringAgainAndRestoring) {
  IDocument* document = Open(Fixture());
  InterfacePtr<IDocumentPackageData> data = DataFor(document);
  ASSERT_TRUE(data);
  data->GatherData();
  // What a package run does: remember, read with and without, restore.
  const bool remembered = data->GetIncludeHiddenLayers();
  data->SetIncludeHiddenLayers(true);
  EXPECT_EQ(FontCountsOf(data.get()).used, 3);
  data->SetIncludeHiddenLayers(false);
  EXPECT_EQ(FontCountsOf(data.get()).used, 2);
  data->SetShowHiddenData(true);
  InterfacePtr<IDocumentPackageData> later = DataFor(document);
  EXPECT_TRUE(later->GetIncludeHiddenLayers());
  EXPECT_EQ(LinkCountsOf(later.get()).found, 2);
  data->SetIncludeHiddenLayers(remembered);
  EXPECT_FALSE(later->GetShowHiddenData());
}

TEST_F(HiddenLayersTest, ADocumentWithNothingHiddenDoesNotOfferTheSwitch) {
  InterfacePtr<IDocumentPackageData> data =
      Gathered(testsupport::DocumentBuilder("plain").Text(1, "Seen").Save(fFolder.Path()));
  ASSERT_TRUE(data);
  EXPECT_FALSE(data->CanShowHiddenData());
  EXPECT_TRUE(data->HasNoProblems());
  EXPECT_EQ(ErrorUtils::ZmGetGlobalErrorCode(), kSuccess);
}

}  // namespace
}  // namespace package_data_test
