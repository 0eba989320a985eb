// What an input method composes, fed to the desktop front end as the native
// events it gets (SDL's dummy driver: no display is needed): the focused
// edit box draws the composition underlined at its caret and keeps its text
// until the composition is committed, once; a cancelled or abandoned one
// leaves nothing behind.
#ifdef LAYORIA_WITH_GUI
#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/ui/ITextControlData.h"
#include "layoria/app/gui/SdlFrontEnd.h"
#include "layoria/ui/TextComposition.h"
#include "layoria/ui/Window.h"
#include "layoria/ui/graphics/CairoGraphicsPort.h"
#include "tests/support/TestViews.h"
#include "tests/support/ViewsTest.h"

namespace gui_test {
namespace {

constexpr PluginID kTestPluginID = 0x7F80;
constexpr RsrcID kTwoBoxesView = 100;
constexpr WidgetID kCityWID = 11;
constexpr WidgetID kOtherWID = 12;

class CompositionTest : public testsupport::ViewsTest {
protected:
  CompositionTest() : ViewsTest("gui", kTestPluginID) {}

  void SetUp() override {
    ViewsTest::SetUp();
    // For this process only: the programs other tests start find the display.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");  // no graphics driver is loaded
    std::string error;
    fFrontEnd = layoria::app::SdlFrontEnd::Start(&error);
    if (!fFrontEnd) GTEST_SKIP() << "SDL cannot start here: " << error;
    fWindow = testsupport::OpenView(kTestPluginID, kTwoBoxesView, "Composition");
    ASSERT_TRUE(fWindow);
    fFrontEnd->RunNextStep();  // the native window
    for (Uint32 id = 1; id < 64 && fNativeID == 0; ++id)
      if (SDL_Window* native = SDL_GetWindowFromID(id); native && std::string(SDL_GetWindowTitle(native)) == "Composition")
        fNativeID = id;
    ASSERT_NE(fNativeID, 0u);
    ASSERT_TRUE(fDriver->Click(kCityWID));
    ASSERT_TRUE(fDriver->PressKey(kVirtualEndKey));
  }
  void TearDown() override {
    fWindow.reset();
    fFrontEnd.reset();
    ViewsTest::TearDown();
  }

  void Send(SDL_Event event) {
    SDL_PushEvent(&event);
    fFrontEnd->RunNextStep();
  }
  void Compose(const char* text, int cursor) {
    SDL_Event event{};
    event.type = SDL_TEXTEDITING;
    event.edit.windowID = fNativeID;
    std::strncpy(event.edit.text, text, sizeof(event.edit.text) - 1);
    event.edit.start = cursor;
    Send(event);
  }
  void Commit(const char* text) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    event.text.windowID = fNativeID;
    std::strncpy(event.text.text, text, sizeof(event.text.text) - 1);
    Send(event);
  }
  void Press(SDL_Keycode key) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.windowID = fNativeID;
    event.key.keysym.sym = key;
    Send(event);
    event.type = SDL_KEYUP;
    Send(event);
  }
  std::string Text(WidgetID id) const {
    InterfacePtr<ITextControlData> data(Widget(id), IID_ITEXTCONTROLDATA);
    return data ? data->GetString().GetUTF8String() : "(no box)";
  }
  const WideString& Composing(WidgetID id) const { return layoria::TextComposition::TextFor(Widget(id)); }
  std::string Picture() { return layoria::Window::From(fWindow.get())->EncodePNG(); }
  std::vector<uint32> Pixels() {
    const layoria::CairoGraphicsPort& now = layoria::Window::From(fWindow.get())->UpdatedPicture();
    std::vector<uint32> pixels;
    for (int32 y = 0; y < now.GetPixelHeight(); ++y)
      for (int32 x = 0; x < now.GetPixelWidth(); ++x) pixels.push_back(now.GetPixel(x, y));
    return pixels;
  }
  // The most pixels that differ in one row between |earlier| and the window now.
  int WidestDifferingRow(const std::vector<uint32>& earlier) {
    const std::vector<uint32> now = Pixels();
    const int32 width = layoria::Window::From(fWindow.get())->UpdatedPicture().GetPixelWidth();
    if (now.size() != earlier.size() || width <= 0) return -1;
    int widest = 0;
    for (std::size_t row = 0; row < now.size(); row += width) {
      int differing = 0;
      for (std::size_t x = row; x < row + width; ++x) differing += now[x] != earlier[x] ? 1 : 0;
      widest = std::max(widest, differing);
    }
    return widest;
  }

  std::unique_ptr<layoria::app::SdlFrontEnd> fFrontEnd;
  InterfacePtr<IWindow> fWindow;
  Uint32 fNativeID = 0;
};

TEST_F(CompositionTest, TheFocusedBoxDrawsTheCompositionUntilItIsCommittedOnce) {
  const std::string before = Picture();
  Compose("nihon", 2);
  EXPECT_EQ(Composing(kCityWID), WideString("nihon"));
  EXPECT_EQ(Text(kCityWID), "Tokyo ") << "the composition is not the box's text yet";
  EXPECT_NE(Picture(), before) << "the composition is drawn in the box";
  const std::vector<uint32> composed = Pixels();
  EXPECT_TRUE(layoria::Window::From(fWindow.get())->WritePNG(testsupport::OutputFolder("gui") + "/composition.png", nullptr));
  // The input method's keys edit the composition, not the box.
  Press(SDLK_BACKSPACE);
  EXPECT_EQ(Text(kCityWID), "Tokyo ");

  // Cancelled: the box is as it was.
  Compose("", 0);
  EXPECT_TRUE(Composing(kCityWID).empty());
  EXPECT_EQ(Picture(), before) << "a cancelled composition leaves nothing behind";

  Compose("nihon", 5);
  Commit("nihon");
  EXPECT_EQ(Text(kCityWID), "Tokyo nihon") << "the committed text arrives once";
  EXPECT_TRUE(Composing(kCityWID).empty());
  // The same letters, committed: what differs from the composition is its
  // underline (a row across the word) and the caret (a column).
  EXPECT_GE(WidestDifferingRow(composed), 20) << "the composition was underlined";
  Press(SDLK_BACKSPACE);
  EXPECT_EQ(Text(kCityWID), "Tokyo niho") << "after the commit, keys reach the box again";
}

TEST_F(CompositionTest, ACompositionLeftByTheFocusIsGivenUp) {
  Compose("ku", 2);
  ASSERT_EQ(Composing(kCityWID), WideString("ku"));
  ASSERT_TRUE(fDriver->Click(kOtherWID));
  fFrontEnd->RunNextStep();
  EXPECT_TRUE(Composing(kCityWID).empty());
  EXPECT_TRUE(Composing(kOtherWID).empty());
  Press(SDLK_BACKSPACE);  // keys are the widgets' again
  Commit("a");
  EXPECT_EQ(Text(kCityWID), "Tokyo ");
  EXPECT_EQ(Text(kOtherWID), "a");
}

}  // namespace
}  // namespace gui_test
#endif
