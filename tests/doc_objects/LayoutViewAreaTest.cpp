// The pages in a document window: drawn at the view's zoom and scroll
// position, frames picked and selected with the mouse (the selection drawn),
// the wheel scrolling through the document, and a frame that the preflight
// panel goes to brought into view.
#include <gtest/gtest.h>

#include "host/core/InterfacePtr.h"
#include "host/core/Utils.h"
#include "host/doc/ILayoutUIUtils.h"
#include "host/doc/ILayoutView.h"
#include "host/doc/IDocumentPresentation.h"
#include "host/doc/ISelectionManager.h"
#include "host/ui/IControlView.h"
#include "host/ui/IPanelControlData.h"
#include "host/ui/ITextControlData.h"
#include "host/ui/IUIDriver.h"
#include "host/ui/IWindow.h"
#include "host/ui/panel/PanelIDs.h"
#include "layoria/doc/model/Document.h"
#include "layoria/doc/objects/LayoutView.h"
#include "layoria/doc/objects/ModifyDocumentCmd.h"
#include "layoria/layout/PagePicture.h"
#include "layoria/ui/Window.h"
#include "tests/doc_objects/DocObjectsFixture.h"

namespace doc_objects_test {
namespace {

using layoria::doc::LayoutView;
using layoria::doc::PageViewGeometry;
using layoria::doc::Rect;

// Two letter pages. Page 1: a red square (1), a blue square turned 45
// degrees (2), a line of text (4), a frame without size at (50, 50) (5);
// page 2: a small red square at its bottom right (3). The
// second section numbers from 7.
constexpr const char* kFrames =
    ",\"swatches\": [{\"name\": \"Red\", \"space\": \"RGB\", \"values\": [255, 0, 0]},"
    " {\"name\": \"Blue\", \"space\": \"RGB\", \"values\": [0, 0, 255]}],"
    " \"sections\": [{\"firstPage\": 0}, {\"firstPage\": 1, \"startNumber\": 7}]";

class LayoutViewAreaTest : public DocObjectsTest {
protected:
  void SetUp() override {
    DocObjectsTest::SetUp();
    const std::filesystem::path file = fFolder.Write(
        "view.lydoc",
        std::string("{\"format\": \"layoria-document\", \"version\": 1, \"pages\": ["
                    "{\"size\": [612, 792], \"frames\": ["
                    "{\"id\": 1, \"type\": \"shape\", \"bounds\": [100, 100, 300, 300], \"fill\": {\"color\": \"Red\"}},"
                    "{\"id\": 2, \"type\": \"shape\", \"bounds\": [350, 500, 450, 600], \"rotation\": 45,"
                    " \"fill\": {\"color\": \"Blue\"}},"
                    "{\"id\": 5, \"type\": \"shape\", \"bounds\": [50, 50, 50, 50], \"fill\": {\"color\": \"Red\"}},"
                    "{\"id\": 4, \"type\": \"text\", \"bounds\": [100, 650, 500, 720], \"text\": {\"paragraphs\": [{\"runs\":"
                    " [{\"text\": \"Hello\", \"font\": {\"family\": \"DejaVu Sans\", \"style\": \"Book\"}, \"size\": 48}]}]}}]},"
                    "{\"size\": [612, 792], \"frames\": ["
                    "{\"id\": 3, \"type\": \"shape\", \"bounds\": [500, 700, 560, 760], \"fill\": {\"color\": \"Red\"}}]}]") +
            kFrames + "}");
    ASSERT_TRUE(Open(file));
    fView.reset(Utils<ILayoutUIUtils>()->QueryFrontView());
    ASSERT_TRUE(fView);
    fLayout = dynamic_cast<LayoutView*>(fView.get());
    ASSERT_TRUE(fLayout);
    fSelection = InterfacePtr<ISelectionManager>(fView, IID_ISELECTIONMANAGER);
    fDriver.reset(QueryUIDriver());
    ASSERT_TRUE(fDriver);
  }
  void TearDown() override {
    fSelection.reset();
    fView.reset();
    fDriver.reset();
    DocObjectsTest::TearDown();
  }

  // Window content coordinates of a point of the current page (the page
  // area sits below the window's menu strip).
  ZmPoint At(double x, double y) const {
    const ZmPoint inArea = fLayout->Geometry().ToView(x, y);
    const ZmRect area = AreaBox();
    return ZmPoint(inArea.X() + area.Left(), inArea.Y() + area.Top());
  }
  ZmRect AreaBox() const {
    InterfacePtr<IPanelControlData> panel(fView->GetPresentation()->GetWindow(), IID_IPANELCONTROLDATA);
    InterfacePtr<IControlView> area(panel ? panel->FindWidget(kLayoutViewAreaWidgetID) : nullptr, IID_ICONTROLVIEW);
    return area ? area->GetBBox() : ZmRect();
  }
  std::vector<uint32> Selected() const { return fSelection->GetSelectedFrames(); }
  std::string StatusText(WidgetID id) const {
    InterfacePtr<IPanelControlData> panel(fView->GetPresentation()->GetWindow(), IID_IPANELCONTROLDATA);
    InterfacePtr<ITextControlData> text(panel ? panel->FindWidget(id) : nullptr, IID_ITEXTCONTROLDATA);
    if (!text) return "";
    ZmString shown = text->GetString();
    shown.Translate();
    return WideString(shown).GetUTF8String();
  }
  // The window's picture; pixels of a page point, in the content.
  std::unique_ptr<layoria::layout::PagePicture> Picture() {
    const auto file = fFolder / "window.png";
    std::string error;
    EXPECT_TRUE(fView->GetPresentation()->GetWindow()->WritePNG(file.string(), &error)) << error;
    return layoria::layout::PagePicture::ReadPNG(file, &error);
  }
  uint32 PixelAt(const layoria::layout::PagePicture& picture, const ZmPoint& content) const {
    return picture.GetPixel(static_cast<int>(content.X() + layoria::Window::kBorderWidth),
                            static_cast<int>(content.Y() + layoria::Window::kBorderWidth + layoria::Window::kTitleBarHeight)) &
           0xFFFFFF;
  }

  InterfacePtr<ILayoutView> fView;
  LayoutView* fLayout = nullptr;
  InterfacePtr<ISelectionManager> fSelection;
  InterfacePtr<IUIDriver> fDriver;
};

TEST(PageViewGeometryTest, CentresWhatFitsAndScrollsWhatDoesNot) {
  const Rect letter{0, 0, 612, 792};
  struct Case {
    const char* name;
    double zoom, scrollX, scrollY;
    PageViewGeometry expected;
  };
  const Case cases[] = {
      // 640 x 416 view: the height decides the fit, (416 - 40) / 792.
      {"fits", 0, 50, 50, {376.0 / 792, (640 - 612 * 376.0 / 792) / 2, 20, 0, 0, 0, 0}},
      {"fits across, scrolls down", 0.5, 0, 100, {0.5, 167, 0, 0, 40, 0, (792 * 0.5 + 40 - 416) / 0.5}},
      {"scrolled past the end", 1, 1000, 1000, {1, 20 - 12, 20 - 416, 12, 416, 12, 416}},
      {"scrolled before the start", 2, -5, -5, {2, 20, 20, 0, 0, (1224 + 40 - 640) / 2.0, (1584 + 40 - 416) / 2.0}},
      {"zoom kept within its range", 1000, 0, 0, {PageViewGeometry::kMaxZoom, 20, 20, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    const PageViewGeometry g = PageViewGeometry::Compute(640, 416, letter, c.zoom, c.scrollX, c.scrollY);
    EXPECT_NEAR(g.scale, c.expected.scale, 1e-9) << c.name;
    EXPECT_NEAR(g.originX, c.expected.originX, 1e-6) << c.name;
    EXPECT_NEAR(g.originY, c.expected.originY, 1e-6) << c.name;
    EXPECT_NEAR(g.scrollX, c.expected.scrollX, 1e-6) << c.name;
    EXPECT_NEAR(g.scrollY, c.expected.scrollY, 1e-6) << c.name;
    if (c.zoom < 100) {
      EXPECT_NEAR(g.maxScrollX, c.expected.maxScrollX, 1e-6) << c.name;
      EXPECT_NEAR(g.maxScrollY, c.expected.maxScrollY, 1e-6) << c.name;
    }
  }
  // The bleed and slug are part of what is shown: the page moves in.
  const PageViewGeometry grown = PageViewGeometry::Compute(640, 416, {-36, -36, 648, 828}, 1, 0, 0);
  EXPECT_NEAR(grown.originX, 20 + 36, 1e-9);
}

TEST_F(LayoutViewAreaTest, DrawsThePageAndTheSelectionAtTheZoom) {
  EXPECT_EQ(StatusText(kStatusBarZoomWidgetID), "45%") << "the page fits the area below the menus";
  EXPECT_EQ(StatusText(kStatusBarPageWidgetID), "Page 1");
  auto picture = Picture();
  ASSERT_TRUE(picture);
  EXPECT_EQ(PixelAt(*picture, At(200, 200)), 0xFF0000u) << "the red square";
  EXPECT_EQ(PixelAt(*picture, At(400, 550)), 0x0000FFu) << "the turned square's centre";
  EXPECT_EQ(PixelAt(*picture, At(353, 503)), 0xFFFFFFu) << "its corner before the turn";
  EXPECT_EQ(PixelAt(*picture, At(50, 50)), 0xFFFFFFu) << "the paper";

  // A click on the red square selects it; its outline and handles are drawn.
  ASSERT_TRUE(fDriver->ClickAt(At(200, 200)));
  EXPECT_EQ(Selected(), std::vector<uint32>{1});
  picture = Picture();
  const ZmPoint corner = At(100, 100);
  EXPECT_EQ(PixelAt(*picture, ZmPoint(std::round(corner.X()), std::round(corner.Y()))), 0xFFFFFFu) << "a handle";
  const uint32 outline = PixelAt(*picture, ZmPoint(At(150, 100).X(), corner.Y()));
  EXPECT_GT(outline & 0xFF, (outline >> 16) & 0xFF) << "the blue outline: " << std::hex << outline;
}

TEST_F(LayoutViewAreaTest, ClicksPickTheFrontFrameUnderTheMouse) {
  struct Step {
    const char* name;
    double x, y;
    EventModifiers modifiers;
    std::vector<uint32> selected;
  };
  const Step steps[] = {
      {"the turned square", 400, 550, kNoModifiers, {2}},
      {"where the turned square was before its turn", 353, 503, kNoModifiers, {}},
      {"the red square", 150, 150, kNoModifiers, {1}},
      {"Shift adds", 400, 550, kShiftModifier, {1, 2}},
      {"Shift takes out", 150, 150, kShiftModifier, {2}},
      {"Shift on nothing changes nothing", 50, 50, kShiftModifier, {2}},
      {"nothing (a frame without size) deselects", 50, 50, kNoModifiers, {}},
  };
  for (const Step& step : steps) {
    ASSERT_TRUE(fDriver->ClickAt(At(step.x, step.y), step.modifiers)) << step.name;
    EXPECT_EQ(Selected(), step.selected) << step.name;
  }
}

TEST_F(LayoutViewAreaTest, TheWheelScrollsThroughTheDocumentAndZooms) {
  const ZmPoint middle(320, 200);
  // The whole page fits: a notch goes to the next page, and back.
  ASSERT_TRUE(fDriver->Wheel(middle, -1));
  EXPECT_EQ(fView->GetCurrentPageIndex(), 1);
  EXPECT_EQ(StatusText(kStatusBarPageWidgetID), "Page 7") << "the page's name";
  ASSERT_TRUE(fDriver->Wheel(middle, -1));
  EXPECT_EQ(fView->GetCurrentPageIndex(), 1) << "the last page";
  ASSERT_TRUE(fDriver->Wheel(middle, 1));
  EXPECT_EQ(fView->GetCurrentPageIndex(), 0);
  // A click gives the pages the keys.
  ASSERT_TRUE(fDriver->ClickAt(middle));
  ASSERT_TRUE(fDriver->PressKey(kVirtualPageDownKey));
  EXPECT_EQ(fView->GetCurrentPageIndex(), 1);
  ASSERT_TRUE(fDriver->PressKey(kVirtualPageUpKey));
  EXPECT_EQ(fView->GetCurrentPageIndex(), 0);

  // Control zooms in; then the wheel scrolls down the page before it goes on.
  ASSERT_TRUE(fDriver->Wheel(middle, 3, kControlModifier));
  EXPECT_EQ(StatusText(kStatusBarZoomWidgetID), "87%");
  ASSERT_TRUE(fDriver->Wheel(middle, -2));
  EXPECT_EQ(fView->GetCurrentPageIndex(), 0);
  EXPECT_NEAR(fLayout->GetScrollY(), 96 / fLayout->Geometry().scale, 1e-6);
  for (int i = 0; i < 20 && fView->GetCurrentPageIndex() == 0; ++i) ASSERT_TRUE(fDriver->Wheel(middle, -1));
  EXPECT_EQ(fView->GetCurrentPageIndex(), 1);
  EXPECT_EQ(fLayout->GetScrollY(), 0) << "the next page from its top";
  ASSERT_TRUE(fDriver->Wheel(middle, 1));
  EXPECT_EQ(fView->GetCurrentPageIndex(), 0);
  EXPECT_NEAR(fLayout->GetScrollY(), fLayout->Geometry().maxScrollY, 1e-6) << "the page before from its end";
}

// Dark pixels of the window's picture within a box of the page.
int DarkPixels(const layoria::layout::PagePicture& picture, const ZmPoint& a, const ZmPoint& b) {
  int dark = 0;
  const int top = static_cast<int>(a.Y() + layoria::Window::kBorderWidth + layoria::Window::kTitleBarHeight);
  const int bottom = static_cast<int>(b.Y() + layoria::Window::kBorderWidth + layoria::Window::kTitleBarHeight);
  for (int y = top; y < bottom; ++y)
    for (int x = static_cast<int>(a.X()); x < static_cast<int>(b.X()); ++x) dark += (picture.GetPixel(x, y) & 0xFF) < 128;
  return dark;
}

TEST_F(LayoutViewAreaTest, AnEditedStoryIsDrawnAsItIsNow) {
  EXPECT_GT(DarkPixels(*Picture(), At(100, 650), At(500, 720)), 50) << "the text";
  ASSERT_EQ(layoria::doc::ModifyDocumentCmd::Process(
                fLayout->GetDocumentDataBase(), ZmString("kTypeCmd"),
                [](layoria::doc::Document& model, std::string*) {
                  model.FindFrame(4)->text->paragraphs[0].runs[0].text = "";
                  return true;
                }),
            kSuccess);
  EXPECT_EQ(DarkPixels(*Picture(), At(100, 650), At(500, 720)), 0);
}

// What the panel's double-click and page cells do: the page, then the frame
// selected, which comes into view.
TEST_F(LayoutViewAreaTest, GoingToAFrameBringsItIntoView) {
  fLayout->SetZoom(4);
  ASSERT_TRUE(fView->ShowPage(1));
  ASSERT_TRUE(fSelection->SelectFrames({3}));
  const ZmPoint a = At(500, 700), b = At(560, 760);
  EXPECT_GE(a.X(), 0);
  EXPECT_GE(a.Y(), 0);
  EXPECT_LE(b.X(), 640);
  EXPECT_LE(b.Y(), 416);
  EXPECT_EQ(PixelAt(*Picture(), At(530, 730)), 0xFF0000u);
  // A frame of another page is not followed: the page is asked for first.
  const double scrollX = fLayout->GetScrollX(), scrollY = fLayout->GetScrollY();
  ASSERT_TRUE(fSelection->SelectFrames({1}));
  EXPECT_EQ(fLayout->GetScrollX(), scrollX);
  EXPECT_EQ(fLayout->GetScrollY(), scrollY);
}

}  // namespace
}  // namespace doc_objects_test
