// `layoria gui` on a real X server (Xvfb): the windows appear, real clicks
// sent with xdotool reach the host's widgets, and what the X display shows
// is the host's own picture of the same state. Skipped, saying why, where
// no X server can start.
#include <cairo.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/ProgramRun.h"
#include "tests/support/TempFolder.h"

namespace gui_test {
namespace {

namespace fs = std::filesystem;

// The host draws its own title bar and border around a window's content.
constexpr int kBorder = 1;
constexpr int kTitleBar = 26;

struct Picture {
  int fWidth = 0, fHeight = 0;
  std::vector<std::uint32_t> fRGB;  // 0xRRGGBB
  std::uint32_t At(int x, int y) const { return fRGB[static_cast<std::size_t>(y) * fWidth + x]; }
};

// A PNG the host wrote, without its title bar and border.
Picture ReadHostPicture(const std::string& path) {
  Picture picture;
  cairo_surface_t* surface = cairo_image_surface_create_from_png(path.c_str());
  if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS) {
    const int width = cairo_image_surface_get_width(surface), height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    picture.fWidth = width - 2 * kBorder;
    picture.fHeight = height - 2 * kBorder - kTitleBar;
    for (int y = 0; y < picture.fHeight; ++y)
      for (int x = 0; x < picture.fWidth; ++x) {
        std::uint32_t pixel;
        std::memcpy(&pixel, data + (y + kBorder + kTitleBar) * stride + (x + kBorder) * 4, 4);
        picture.fRGB.push_back(pixel & 0xFFFFFF);
      }
  }
  cairo_surface_destroy(surface);
  return picture;
}

std::uint32_t Big32(const std::string& data, std::size_t at) {
  return (std::uint32_t(std::uint8_t(data[at])) << 24) | (std::uint32_t(std::uint8_t(data[at + 1])) << 16) |
         (std::uint32_t(std::uint8_t(data[at + 2])) << 8) | std::uint32_t(std::uint8_t(data[at + 3]));
}

// An xwd dump of an X window (TrueColor, 24 or 32 bits a pixel, least
// significant byte first, as Xvfb writes it).
Picture ReadXwd(const std::string& data) {
  Picture picture;
  if (data.size() < 100) return picture;
  const std::uint32_t header = Big32(data, 0), width = Big32(data, 16), height = Big32(data, 20);
  const std::uint32_t bitsPerPixel = Big32(data, 44), bytesPerLine = Big32(data, 48), colors = Big32(data, 76);
  const std::size_t bytesPerPixel = bitsPerPixel / 8, start = header + std::size_t(colors) * 12;
  if (bytesPerPixel < 3 || start + std::size_t(height) * bytesPerLine > data.size()) return picture;
  picture.fWidth = static_cast<int>(width);
  picture.fHeight = static_cast<int>(height);
  for (std::uint32_t y = 0; y < height; ++y)
    for (std::uint32_t x = 0; x < width; ++x) {
      const std::size_t at = start + y * bytesPerLine + x * bytesPerPixel;
      picture.fRGB.push_back(std::uint32_t(std::uint8_t(data[at])) | (std::uint32_t(std::uint8_t(data[at + 1])) << 8) |
                             (std::uint32_t(std::uint8_t(data[at + 2])) << 16));
    }
  return picture;
}

// How many pixels differ visibly (a channel by more than 40); every pixel
// when the sizes differ.
std::size_t Difference(const Picture& a, const Picture& b) {
  if (a.fWidth != b.fWidth || a.fHeight != b.fHeight || a.fRGB.empty()) return std::max(a.fRGB.size(), std::size_t(1));
  std::size_t differing = 0;
  for (std::size_t i = 0; i < a.fRGB.size(); ++i)
    for (int shift : {0, 8, 16})
      if (std::abs(int((a.fRGB[i] >> shift) & 255) - int((b.fRGB[i] >> shift) & 255)) > 40) {
        ++differing;
        break;
      }
  return differing;
}

// A small tolerance: a few pixels of antialiasing.
constexpr std::size_t kTolerance = 20;

class GuiTest : public ::testing::Test {
protected:
  void SetUp() override {
    if (std::system("command -v Xvfb >/dev/null && command -v xdotool >/dev/null && command -v xwd >/dev/null") != 0)
      GTEST_SKIP() << "Xvfb, xdotool and xwd are needed (make deps installs them)";
    fDisplay = ":" + std::to_string(50 + ::getpid() % 200);
    fServer = Spawn({"Xvfb", fDisplay, "-screen", "0", "1280x900x24", "-nolisten", "tcp"});
    const fs::path socket = "/tmp/.X11-unix/X" + fDisplay.substr(1);
    for (int i = 0; i < 100 && !fs::exists(socket); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    if (!fs::exists(socket)) GTEST_SKIP() << "no X server could start on " << fDisplay;
  }
  void TearDown() override {
    for (pid_t pid : {fGui, fServer})
      if (pid > 0) {
        ::kill(pid, SIGTERM);
        ::waitpid(pid, nullptr, 0);
      }
  }

  static pid_t Spawn(const std::vector<std::string>& args, const std::string& display = std::string()) {
    const pid_t pid = ::fork();
    if (pid == 0) {
      if (!display.empty()) ::setenv("DISPLAY", display.c_str(), 1);
      ::setenv("LAYORIA_ASSERTS", "quiet", 1);
      ::unsetenv("GDK_SCALE");  // the pictures compared are at 100 %
      std::vector<char*> argv;
      for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
      argv.push_back(nullptr);
      std::freopen("/dev/null", "w", stdout);
      ::execvp(argv[0], argv.data());
      ::_exit(127);
    }
    return pid;
  }
  std::vector<std::string> Layoria(std::vector<std::string> args) const {
    args.insert(args.begin(), {PRELUMEN_LAYORIA_EXE, "--session", fSession.String(), "--no-default-plugins",
                               "--plugins", PRELUMEN_PLUGINS_DIR});
    return args;
  }
  std::string X(const std::string& command) const {
    return testsupport::RunProgram("DISPLAY=" + fDisplay + " " + command).fText;
  }
  // Plays a UI script of |steps| (its pictures go to the test's folder).
  ::testing::AssertionResult TakeHostPictures(const std::string& steps) const {
    const fs::path script = fFolder.Path() / "states.script";
    std::ofstream(script) << steps;
    std::string line;
    for (const std::string& arg : Layoria({"run", script.string()})) line += "'" + arg + "' ";
    const testsupport::ProgramOutput pictures = testsupport::RunProgram("LAYORIA_ASSERTS=quiet " + line);
    if (pictures.fStatus != 0) return ::testing::AssertionFailure() << pictures.fText;
    return ::testing::AssertionSuccess();
  }
  // The first window named |title| (a regular expression), once it is there.
  std::string FindWindow(const std::string& title) const {
    const std::string found = X("timeout 20 xdotool search --sync --name '" + title + "'");
    return found.substr(0, found.find('\n'));
  }
  // What the X server shows of |window|.
  Picture Screenshot(const std::string& window) const {
    const fs::path dump = fFolder.Path() / "window.xwd";
    X("xwd -silent -id " + window + " -out '" + dump.string() + "'");
    std::ifstream in(dump, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return ReadXwd(bytes.str());
  }
  // Waits until the display shows |window| as |expected| (the host's picture).
  std::size_t WaitUntilShown(const std::string& window, const Picture& expected) const {
    std::size_t difference = Difference(Screenshot(window), expected);
    for (int i = 0; i < 100 && difference > kTolerance; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      difference = Difference(Screenshot(window), expected);
    }
    return difference;
  }

  std::string fDisplay;
  pid_t fServer = -1, fGui = -1;
  testsupport::TempFolder fFolder{"layoria-gui"};
  testsupport::TempFolder fSession{"layoria-gui-state"};
};

TEST_F(GuiTest, RealClicksReachThePanelAndTheDisplayShowsTheHostsPicture) {
  const std::string sample = PRELUMEN_SOURCE_DIR "/samples/all-rules/all-rules.lydoc";
  // The host's own pictures of three states: checked, with the Links
  // category opened (its expander at (19, 135)), then switched off (the On
  // check box at (15, 36)).
  ASSERT_TRUE(TakeHostPictures("document " + sample + "\nidle\npanel 0x20B65\nidle\nshot checked.png\n" +
                               "click @19,135\nidle\nshot opened.png\nclick @15,36\nidle\nshot off.png\n"));
  const Picture checked = ReadHostPicture((fFolder.Path() / "checked.png").string());
  const Picture opened = ReadHostPicture((fFolder.Path() / "opened.png").string());
  const Picture off = ReadHostPicture((fFolder.Path() / "off.png").string());
  ASSERT_GT(checked.fWidth, 0);
  ASSERT_GT(Difference(checked, opened), 10 * kTolerance) << "the states look different";
  ASSERT_GT(Difference(opened, off), 10 * kTolerance) << "the states look different";

  fGui = Spawn(Layoria({"gui", sample}), fDisplay);
  const std::string window = FindWindow("^Preflight$");
  ASSERT_FALSE(window.empty()) << "the Preflight panel's window did not appear";
  EXPECT_LE(WaitUntilShown(window, checked), kTolerance) << "the panel as the host draws it, once the check is done";

  X("xdotool mousemove --window " + window + " 19 135 click 1");
  EXPECT_LE(WaitUntilShown(window, opened), kTolerance) << "a real click opened the category";
  X("xdotool mousemove --window " + window + " 15 36 click 1");
  EXPECT_LE(WaitUntilShown(window, off), kTolerance) << "a real click switched preflight off";

  // A panel does not shrink below its minimum: the window comes back to it.
  X("xdotool windowsize " + window + " 100 100");
  std::string geometry;
  for (int i = 0; i < 50; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    geometry = X("xdotool getwindowgeometry " + window);
    if (geometry.find("Geometry: 100x100") == std::string::npos) break;
  }
  EXPECT_EQ(geometry.find("Geometry: 100x100"), std::string::npos) << geometry;
}

TEST_F(GuiTest, RealClicksAndKeysOnTheWindowMenuShowAndHideThePanel) {
  const std::string sample = PRELUMEN_SOURCE_DIR "/samples/all-rules/all-rules.lydoc";
  // The host's pictures: the document window as it opens, and the panel as
  // its item in the Window menu shows it once the check is done.
  ASSERT_TRUE(TakeHostPictures("document " + sample + "\nidle\nshot document.png\npanel 0x20B65\nidle\nshot checked.png\n"));
  const Picture document = ReadHostPicture((fFolder.Path() / "document.png").string());
  const Picture checked = ReadHostPicture((fFolder.Path() / "checked.png").string());
  ASSERT_GT(document.fWidth, 0);

  fGui = Spawn(Layoria({"gui", sample, "--no-panel"}), fDisplay);
  const std::string window = FindWindow("^all-rules.lydoc$");
  ASSERT_FALSE(window.empty()) << "the document's window did not appear";
  EXPECT_LE(WaitUntilShown(window, document), kTolerance) << "the document window with its menus";
  // The strip's second title (Window), then the menu's second item
  // (Preflight: the panels in the order of their IDs, Book first).
  X("xdotool mousemove --window " + window + " 68 11 click 1");
  X("xdotool mousemove --window " + window + " 80 54 click 1");
  const std::string panel = FindWindow("^Preflight$");
  ASSERT_FALSE(panel.empty()) << "the Window menu did not open the Preflight panel";
  EXPECT_LE(WaitUntilShown(panel, checked), kTolerance) << "the panel the menu opened";
  // The menu went without a trace.
  EXPECT_LE(WaitUntilShown(window, document), kTolerance) << "the document window after its menu closed";

  // From the keyboard: F10 opens File, Right goes to Window, Down to
  // Preflight, and Return hides the panel it shows.
  X("xdotool windowfocus --sync " + window + " key F10 Right Down Return");
  std::string still = panel;
  for (int i = 0; i < 50 && !still.empty(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    still = X("xdotool search --onlyvisible --name '^Preflight$'");
  }
  EXPECT_TRUE(still.empty()) << "the keys did not hide the panel through the Window menu";
}

}  // namespace
}  // namespace gui_test
