// The icon registry and the icons that views load from it.
#include <gtest/gtest.h>

#include "host/ui/PNGIcon.h"
#include "layoria/ui/graphics/IconRegistry.h"
#include "layoria/ui/graphics/RecordingGraphicsPort.h"
#include "tests/ui_graphics/GraphicsTestSupport.h"

namespace ui_graphics_test {

namespace {

// Registers small generated PNG pictures under a plug-in ID and an icon ID, then checks what the
// registry answers and what icons loaded from it draw into a recording port. The registry is
// shared by the whole process, so the fixture removes both plug-ins' icons after each test. Adding
// has to come before loading, as an ID without a picture yields an invalid icon.
constexpr PluginID kPlugin = 0x9C01;

class IconsTest : public ::testing::Test {
protected:
  void TearDown() override {
    layoria::IconRegistry::Get().RemovePlugin(kPlugin);
    // The host's icons are registered under a separate ID, so removing the test plug-in does not
    // take them along.
    layoria::IconRegistry::Get().RemovePlugin(kHostIconsPluginID);
  }
  AssertionScope fAssertions;
};

TEST_F(IconsTest, BadPicturesAreRefusedWithAReason) {
  const std::string png = SolidPNG(4, 4, 1, 0, 0);
  struct Case {
    const char* name;
    std::string bytes;
    const char* reason;
  };
  // The third entry keeps 40 bytes: the 8-byte PNG signature and the 25-byte header chunk survive,
  // so it is recognised as a PNG and fails only in decoding.
  const Case cases[] = {
      {"empty", "", "not a PNG picture"},
      {"text", "hello, world", "not a PNG picture"},
      {"cut short", png.substr(0, 40), "cannot be decoded"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    EXPECT_FALSE(layoria::IconRegistry::Get().AddIcon(kPlugin, 6100, c.bytes, &error));
    EXPECT_NE(error.find("icon 6100 of plug-in 0x9C01"), std::string::npos) << error;
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    // A refused picture leaves no entry behind.
    EXPECT_FALSE(layoria::IconRegistry::Get().HasIcon(kPlugin, 6100));
  }
}

TEST_F(IconsTest, IconsAreKeyedByPlugInAndID) {
  layoria::IconRegistry& icons = layoria::IconRegistry::Get();
  ASSERT_TRUE(icons.AddIcon(kPlugin, 260, SolidPNG(9, 7, 0, 0, 1), nullptr));
  // The same icon ID with another size, so the width tells which plug-in's picture is found.
  ASSERT_TRUE(icons.AddIcon(kHostIconsPluginID, 260, SolidPNG(11, 11, 0, 0, 1), nullptr));
  int32 width = 0;
  int32 height = 0;
  ASSERT_TRUE(icons.GetIconSize(kPlugin, 260, width, height));
  EXPECT_EQ(width, 9);
  EXPECT_EQ(height, 7);
  ASSERT_TRUE(icons.GetIconSize(kHostIconsPluginID, 260, width, height));
  EXPECT_EQ(width, 11);
  // A later picture with the same ID replaces the earlier one.
  ASSERT_TRUE(icons.AddIcon(kPlugin, 260, SolidPNG(5, 5, 0, 0, 1), nullptr));
  ASSERT_TRUE(icons.GetIconSize(kPlugin, 260, width, height));
  EXPECT_EQ(width, 5);
  icons.RemovePlugin(kPlugin);
  EXPECT_FALSE(icons.HasIcon(kPlugin, 260));
  EXPECT_TRUE(icons.HasIcon(kHostIconsPluginID, 260));
}

TEST_F(IconsTest, LoadedIconsDrawThroughThePort) {
  ASSERT_TRUE(layoria::IconRegistry::Get().AddIcon(kPlugin, 9300, SolidPNG(7, 4, 0, 0, 0), nullptr));
  const std::unique_ptr<PNGIcon> arrow = PNGIcon::Load(kPlugin, 9300);
  EXPECT_TRUE(arrow->IsValid());
  EXPECT_EQ(arrow->GetWidth(), 7);
  EXPECT_EQ(arrow->GetHeight(), 4);
  // Loading an unknown ID still gives an object, with the placeholder's size, so callers can lay
  // it out without a null check.
  const std::unique_ptr<PNGIcon> missing = PNGIcon::Load(kPlugin, 9301);
  EXPECT_FALSE(missing->IsValid());
  EXPECT_EQ(missing->GetWidth(), layoria::IconRegistry::kPlaceholderSize);
  EXPECT_TRUE(DebugAssertions::Recorded().empty());  // only drawing asserts

  layoria::RecordingGraphicsPort port;
  arrow->Draw(&port, 3, 4, true);
  missing->Draw(&port, 0, 0);
  const std::vector<layoria::DrawingOp> ops = port.GetOps(layoria::DrawingOp::Kind::kIcon);
  ASSERT_EQ(ops.size(), 2u);
  EXPECT_EQ(ops[0].fIconID, 9300u);
  EXPECT_TRUE(ops[0].fDimmed);
  // The position plus the icon's own size: 3 + 7 = 10 and 4 + 4 = 8.
  EXPECT_EQ(ops[0].fBounds, ZmRect(3, 4, 10, 8));
  EXPECT_FALSE(ops[1].fIconFound);
  EXPECT_TRUE(DebugAssertions::WasRaised("Icon 9301 of plug-in 0x9C01 is missing"));
}

// Centring moves by whole pixels: centre - round((size + 1) / 2).
TEST_F(IconsTest, CentredIconsMoveByWholePixels) {
  struct Case {
    int32 width;
    int32 height;
    ZmPoint center;
    ZmPoint origin;
  };
  const Case cases[] = {
      {7, 4, ZmPoint(50, 10), ZmPoint(46, 7)},         // 4 and 2.5 rounded up to 3
      {8, 8, ZmPoint(50, 10), ZmPoint(45, 5)},         // 4.5 rounded up to 5
      {9, 5, ZmPoint(20.5, 7.5), ZmPoint(15.5, 4.5)},  // the centre is not rounded
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    // Every case reuses ID 1 and replaces the previous picture, so the icon has to be loaded after
    // this line.
    ASSERT_TRUE(layoria::IconRegistry::Get().AddIcon(kPlugin, 1, SolidPNG(c.width, c.height, 0, 0, 0), nullptr));
    const std::unique_ptr<PNGIcon> icon = PNGIcon::Load(kPlugin, 1);
    // For 9 x 5 the offsets are (9 + 1) / 2 = 5 and (5 + 1) / 2 = 3, which takes (20.5, 7.5) to
    // (15.5, 4.5).
    EXPECT_EQ(icon->CenteredOrigin(c.center), c.origin);
    layoria::RecordingGraphicsPort port;
    icon->DrawCentered(&port, c.center);
    EXPECT_EQ(port.GetOps(layoria::DrawingOp::Kind::kIcon).at(0).fBounds.LeftTop(), c.origin);
  }
}

}  // namespace

}  // namespace ui_graphics_test
