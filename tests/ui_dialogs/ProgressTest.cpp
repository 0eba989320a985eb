// Progress bars: recorded for the driver with their range and positions,
// shown in a window by the user interface's display, and as a bar on the
// terminal by the command line's display only when asked or on a terminal.
#include <cstdio>
#include <string>

#include "host/preflight/PreflightProgressBar.h"
#include "host/ui/IWindow.h"
#include "host/ui/WindowUtils.h"
#include "host/ui/dialog/RangeProgressBar.h"
#include "layoria/ui/dialog/ProgressWindow.h"
#include "tests/ui_dialogs/DialogsFixture.h"

// The command line's display lives in the layoria executable's sources.
#include "layoria/app/TerminalProgress.cpp"  // NOLINT(bugprone-suspicious-include)

namespace ui_dialogs_test {
namespace {

using ProgressTest = DialogsTest;

TEST_F(ProgressTest, ABarIsRecordedWithItsRangeAndItsPositionsClamped) {
  {
    RangeProgressBar bar(ZmString("Preflighting book", ZmString::kNoTranslate), 0, 100);
    bar.SetPosition(30, WideString("Chapter 1"));
    bar.SetPosition(150, WideString("Chapter 2"));
    EXPECT_EQ(bar.GetPosition(), 100);
    EXPECT_DOUBLE_EQ(bar.GetFraction(), 1.0);
    bar.SetPosition(-5);
    EXPECT_EQ(bar.GetPosition(), 0);
    EXPECT_FALSE(bar.IsCancelled());
    bar.Cancel();
    EXPECT_FALSE(bar.IsCancelled());  // not a cancellable bar
    const auto records = fDialogs->GetProgressRecords();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_FALSE(records[0].fEnded);
  }
  const auto records = fDialogs->GetProgressRecords();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].fTitle, WideString("Preflighting book"));
  EXPECT_EQ(records[0].fMaximum, 100);
  EXPECT_EQ(records[0].fLastPosition, 0);
  EXPECT_EQ(records[0].fUpdates, 3);
  EXPECT_TRUE(records[0].fEnded);
  RangeProgressBar empty(ZmString("Nothing", ZmString::kNoTranslate), 5, 5);
  EXPECT_DOUBLE_EQ(empty.GetFraction(), 1.0);
  // The engine's progress interface drives a bar of its own.
  {
    PreflightProgressBar engine(ZmString("Book", ZmString::kNoTranslate));
    IPreflightProgress& progress = engine;
    progress.SetRange(0, 3);
    progress.SetPosition(2, WideString("Chapter 2"));
  }
  const ProgressRecord last = fDialogs->GetProgressRecords().back();
  EXPECT_EQ(last.fMaximum, 3);
  EXPECT_EQ(last.fLastItem, WideString("Chapter 2"));
  EXPECT_TRUE(last.fEnded);
}

TEST_F(ProgressTest, TheWindowDisplayShowsTheBarWhileItRuns) {
  layoria::ProgressWindowDisplay display;
  ProgressDisplay* previous = ProgressDisplays::SetDisplay(&display);
  {
    RangeProgressBar bar(ZmString("Packaging", ZmString::kNoTranslate), 0, 4);
    bar.SetPosition(3, WideString("Copying fonts"));
    ASSERT_TRUE(display.GetWindow());
    EXPECT_TRUE(display.GetWindow()->IsOpen());
    EXPECT_EQ(fDriver->ReadWidget(kProgressTextWidgetID).fText, WideString("Copying fonts"));
    EXPECT_TRUE(fDriver->TakePicture(OutputFolder() + "/progress.png"));
  }
  EXPECT_EQ(display.GetWindow(), nullptr);
  EXPECT_EQ(WindowUtils::CountOpenWindows(), 0);
  ProgressDisplays::SetDisplay(previous);
}

std::string Drawn(layoria::app::TerminalProgress::Mode mode) {
  std::FILE* out = std::tmpfile();
  {
    layoria::app::TerminalProgress display(mode, out, 10);
    RangeProgressBar bar(ZmString("Preflighting book", ZmString::kNoTranslate), 0, 4);
    bar.SetPosition(1, WideString("Chapter 1"));
    bar.SetPosition(1, WideString("Chapter 1"));  // nothing new: not drawn again
    bar.SetPosition(2, WideString("Ch 2"));
  }
  std::string text;
  std::rewind(out);
  for (int c; (c = std::fgetc(out)) != EOF;) text += static_cast<char>(c);
  std::fclose(out);
  return text;
}

TEST_F(ProgressTest, TheTerminalBarDrawsOnlyWhenAskedOrOnATerminal) {
  EXPECT_EQ(Drawn(layoria::app::TerminalProgress::kNever), "");
  EXPECT_EQ(Drawn(layoria::app::TerminalProgress::kWhenTerminal), "");  // a file is not a terminal
  EXPECT_EQ(Drawn(layoria::app::TerminalProgress::kAlways),
            "\rPreflighting book [..........]   0%"
            "\rPreflighting book [##........]  25% Chapter 1"
            "\rPreflighting book [#####.....]  50% Ch 2     "
            "\rPreflighting book [#####.....]  50% Ch 2\n");
  EXPECT_EQ(ProgressDisplays::GetDisplay(), nullptr);  // each display restores the one before
}

}  // namespace
}  // namespace ui_dialogs_test
