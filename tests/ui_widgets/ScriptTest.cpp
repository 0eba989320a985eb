// Scripts of UI steps: reading and checking them, running them in the host,
// and the two commands `layoria run` and `layoria shot`.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "host/core/IObjectModel.h"
#include "host/ui/IWindow.h"
#include "host/ui/WindowUtils.h"
#include "layoria/ui/UIScript.h"
#include "tests/ui_widgets/UIWidgetsFixture.h"

namespace ui_widgets_test {
namespace {

namespace fs = std::filesystem;

// Checks UI scripts at three levels: what Parse accepts and how it words its refusals, how a
// parsed script runs against the host inside the test, and how the layoria program behaves as a
// separate process. RunText parses and runs a text in one go with the test plug-in's views;
// Layoria starts the program through the shell and returns its exit status and output. The tests
// share the output folder for pictures, copied scripts and the program's session. A script runs
// against the window in front, so tests that run several scripts close the windows in between.
class ScriptTest : public UIWidgetsTest {
protected:
  bool RunText(const std::string& text, std::string* error) {
    // A parse error and a failed step both come back as false with their message in the same
    // string.
    auto script = layoria::UIScript::Parse(text, "test.lyscript", error);
    if (!script) return false;
    layoria::UIScriptContext context{kTestPluginID, OutputFolder()};
    return script->Run(context, error);
  }

  // Runs the layoria program; its exit status and what it printed.
  static int Layoria(const std::string& args, std::string* output) {
    // The quotes keep paths with spaces together in the shell. Joining the error stream to the
    // output lets the tests search one string for messages, whichever stream they were printed to.
    const std::string command = std::string("\"") + PRELUMEN_LAYORIA_EXE + "\" --no-default-plugins --session \"" +
                                OutputFolder() + "/session\" " + args + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return -1;
    char buffer[512];
    // Callers reuse one string for several runs; emptying it keeps an earlier run's text from
    // satisfying a later search.
    output->clear();
    while (std::fgets(buffer, sizeof buffer, pipe)) *output += buffer;
    // The pipe has been read to its end before this call, which waits for the program and gives
    // its wait status.
    const int status = ::pclose(pipe);
    // Only a normal exit has an exit code. A program ended by a signal gives -1, which no exit
    // code can equal.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
};

TEST_F(ScriptTest, AScriptLargerThanTheLimitIsRefusedByName) {
  std::string error;
  // A text made only of # is one long comment: valid, without any step, and exactly as large as
  // allowed. One more byte tips it over, so nothing but the size can cause the refusal.
  const std::string largest(layoria::UIScript::kMaxBytes, '#');
  EXPECT_TRUE(layoria::UIScript::Parse(largest, "big.lyscript", &error)) << error;
  EXPECT_FALSE(layoria::UIScript::Parse(largest + "#", "big.lyscript", &error));
  EXPECT_EQ(error, "big.lyscript: too large: more than " + std::to_string(layoria::UIScript::kMaxBytes) + " bytes");
}

TEST_F(ScriptTest, ScriptsAreCheckedWholeBeforeAnythingRuns) {
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"open 100\nfrobnicate 3\n", "test.lyscript:2: unknown step \"frobnicate\""},
      {"click\n", "test.lyscript:1: click takes a widget or @X,Y"},
      {"click okButton\n", "test.lyscript:1: \"okButton\" is not a widget ID or a name given before"},
      {"# comment\n\n  key shift+Fly\n", "test.lyscript:3: unknown key \"shift+Fly\""},
      {"type \"open\n", "test.lyscript:1: a quoted text is not closed"},
      {"expect 14 state on\n", "test.lyscript:1: state is selected, unselected or mixed"},
      {"expect 14 colour red\n", "test.lyscript:1: unknown property \"colour\""},
      {"drag 3 @1,2\n", "test.lyscript:1: drag takes FROM to TO"},
      {"click 3 with hyper\n", "test.lyscript:1: unknown modifier in \"hyper\""},
      {"open view\n", "test.lyscript:1: open takes a view resource ID"},
      // Every number of every step, not only how many words it has.
      {"open 100\nexpect 14 frame a b c d\n", "test.lyscript:2: frame takes LEFT TOP RIGHT BOTTOM"},
      {"expect 14 frame 0 0 10 1e999\n", "test.lyscript:1: frame takes LEFT TOP RIGHT BOTTOM"},
      {"expect 14 frame 0 0 10 inf\n", "test.lyscript:1: frame takes LEFT TOP RIGHT BOTTOM"},
      {"expect 14 frame 0 0 10 10x\n", "test.lyscript:1: frame takes LEFT TOP RIGHT BOTTOM"},
      {"expect 14 scrolled 1e999 0\n", "test.lyscript:1: scrolled takes X Y"},
      {"expect 14 scrolled 0 nan\n", "test.lyscript:1: scrolled takes X Y"},
      {"click @1e999,2\n", "test.lyscript:1: \"@1e999,2\" is not a widget ID or a name given before"},
      {"wheel 14 99999999999\n", "test.lyscript:1: wheel takes a widget or @X,Y and a number of units"},
      {"expect 14 value 1e3\n", "test.lyscript:1: value takes a number"},
      {"idle 99999999999\n", "test.lyscript:1: idle takes at most a number of passes"},
      {"expect page\n", "test.lyscript:1: expect page takes the page's name"},
      {"expect selection 3 frame\n",
       "test.lyscript:1: expect selection takes frame IDs (none for nothing selected), not \"frame\""},
      {"expect selection 0\n",
       "test.lyscript:1: expect selection takes frame IDs (none for nothing selected), not \"0\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string error;
    // In the cases that begin with a correct "open 100", the whole script is still refused, not
    // just the line at fault.
    EXPECT_FALSE(layoria::UIScript::Parse(c.text, "test.lyscript", &error));
    EXPECT_EQ(error, c.error);
  }
  std::string error;
  auto script = layoria::UIScript::Parse(
      "open 100 # the dialog\nname ok 1538\nclick ok with shift+ctrl\ntype \"a \\\"b\\\" c\"\n", "test.lyscript",
      &error);
  ASSERT_TRUE(script) << error;
  // An assertion rather than an expectation, because the lines below index the steps.
  ASSERT_EQ(script->GetSteps().size(), 4u);
  // The step's text ends before the comment and the space in front of it.
  EXPECT_EQ(script->GetSteps()[0].fText, "open 100");
  // Word 0 is the step's name. The outer quotes are gone from word 1 and the escaped ones inside
  // have become plain quotes.
  EXPECT_EQ(script->GetSteps()[3].fWords[1], "a \"b\" c");
  EXPECT_EQ(script->GetSteps()[2].fLine, 3);
}

TEST_F(ScriptTest, AFailingStepStopsTheScriptWithItsLineAndWhatWasFound) {
  struct Case {
    const char* text;
    const char* error;
  };
  // These texts all pass Parse; what fails is the comparison with the dialog or the lack of a
  // window. The message repeats the step and adds what was really there, as in the frame 126 44
  // 190 66 of widget 13.
  const Case cases[] = {
      {"open 100\nexpect 14 state selected\n", "test.lyscript:2: expect 14 state selected: the state is unselected"},
      {"open 100\nexpect 11 text \"Draft\"\n", "test.lyscript:2: expect 11 text \"Draft\": the text is \"Untitled\""},
      {"open 100\nclick 4242\n", "test.lyscript:2: click 4242: no widget 4242 in the front window"},
      {"open 100\ntype \"x\"\n", "test.lyscript:2: type \"x\": no widget has the keyboard focus to type into"},
      {"open 100\nexpect 20 enabled\n", "test.lyscript:2: expect 20 enabled: the widget is disabled"},
      {"open 100\npick 16 9\n", "test.lyscript:2: pick 16 9: drop-down 16 has 4 items, not item 9"},
      {"open 100\nexpect 13 frame 0 0 1 1\n", "test.lyscript:2: expect 13 frame 0 0 1 1: the frame is 126 44 190 66"},
      {"open 999\n", "test.lyscript:1: open 999: view 999 of plug-in 0x7E00: no such view resource (locale en_US)"},
      {"close\n", "test.lyscript:1: close: no window is open"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string error;
    EXPECT_FALSE(RunText(c.text, &error));
    EXPECT_EQ(error, c.error);
    // A failed script leaves its dialog open. Without this, the last case would find a window to
    // close and would not fail.
    WindowUtils::CloseAllWindows();
  }
}

TEST_F(ScriptTest, AScriptDrivesTheDialog) {
  // The script is read from the source tree, but its picture is written to the output folder named
  // in the context.
  const fs::path source = fs::path(PRELUMEN_SOURCE_DIR) / "tests/ui_widgets/scripts/dialog.lyscript";
  std::string error;
  auto script = layoria::UIScript::Load(source.string(), &error);
  ASSERT_TRUE(script) << error;
  layoria::UIScriptContext context{kTestPluginID, OutputFolder()};
  int32 passed = 0;
  EXPECT_TRUE(script->Run(context, &error, &passed)) << error;
  // Counting the steps makes sure that the script went through to its end.
  EXPECT_EQ(passed, static_cast<int32>(script->GetSteps().size()));
  EXPECT_TRUE(fs::exists(OutputFolder() + "/script-dialog.png"));
}

TEST_F(ScriptTest, AModalLoopTakesItsStepsFromTheRunningScript) {
  // Pressing Cancel starts a loop that waits, as a modal dialog does, until
  // the check box is ticked; the steps after the click are the loop's input.
  InterfacePtr<IWindow> window = Open(kDialogView);
  InterfacePtr<IZmUnknown> loop(::CreateObject(kTestModalLoopBoss, IID_IUNKNOWN));
  InterfacePtr<IObserver> observer(loop, IID_IOBSERVER);
  auto* waiting = static_cast<ModalLoopObserver*>(observer.get());
  // The observer listens to the Cancel button's on/off data, so it is called while the script's
  // first click is still being carried out.
  waiting->Attach(Widget(kCancelButtonWidgetID), IID_IBOOLEANCONTROLDATA);
  std::string error;
  // The script has no open step; it works on the window opened above.
  auto script =
      layoria::UIScript::Parse("click 1539\nclick 14\nexpect 14 state selected\nexpect 14 enabled\n", "modal", &error);
  ASSERT_TRUE(script) << error;
  layoria::UIScriptContext context{kTestPluginID, OutputFolder()};
  int32 passed = 0;
  ASSERT_TRUE(script->Run(context, &error, &passed)) << error;
  // The click on the check box counts although the loop ran it and not the script's own round. The
  // two checks after it run once the loop has ended, which makes four.
  EXPECT_EQ(passed, 4);
  EXPECT_EQ(waiting->fStepsInLoop, 1) << "the loop ran the click on the check box";
  EXPECT_TRUE(waiting->fBoxWasTicked);
  // Without an input source a loop has nothing to wait for.
  EXPECT_FALSE(fDriver->RunNextInput());
  EXPECT_EQ(fDriver->GetLastFailure(), "no input is waiting");
}

TEST_F(ScriptTest, TheRunAndShotCommandsDriveAndPictureViews) {
  std::string output;
  const std::string script = std::string(PRELUMEN_SOURCE_DIR) + "/tests/ui_widgets/scripts/dialog.lyscript";
  // The script's pictures go beside it; run a copy in the output folder.
  const std::string copy = OutputFolder() + "/cli.lyscript";
  // Overwriting lets the test run again in a folder that still holds the copy from last time.
  fs::copy_file(script, copy, fs::copy_options::overwrite_existing);
  EXPECT_EQ(Layoria("run \"" + copy + "\" --resources \"" + CompiledResources() + "\"", &output), 0) << output;
  EXPECT_NE(output.find("steps worked"), std::string::npos) << output;

  // A failing step: exit 1 with the line.
  {
    std::ofstream bad(OutputFolder() + "/bad.lyscript");
    bad << "open 100\n\nexpect 14 state mixed\n";
  }
  EXPECT_EQ(Layoria("run \"" + OutputFolder() + "/bad.lyscript\" --resources \"" + CompiledResources() + "\"", &output), 1);
  EXPECT_NE(output.find("bad.lyscript:3: expect 14 state mixed: the state is unselected"), std::string::npos) << output;

  const std::string png = OutputFolder() + "/shot.png";
  // A picture left by an earlier run would pass the size check below even if this run wrote none.
  // Removing a file that is not there is no error.
  fs::remove(png);
  EXPECT_EQ(Layoria("shot --resources \"" + CompiledResources() + "\" --view 100 --png \"" + png + "\"", &output), 0)
      << output;
  EXPECT_NE(output.find("(362 x 264)"), std::string::npos) << output;
  EXPECT_GT(fs::file_size(png), 1000u);
  // The views there are to picture, by ID.
  EXPECT_EQ(Layoria("shot --resources \"" + CompiledResources() + "\" --list", &output), 0) << output;
  // Each ID is listed in decimal and in hex: 100 is 0x64.
  EXPECT_NE(output.find("100 (0x64)\n"), std::string::npos) << output;

  struct Case {
    std::string args;
    int status;
    const char* says;
  };
  // The exit status tells the kinds of failure apart: 2 for a command line that is incomplete or
  // malformed, 3 for a view, resource file or script that cannot be found or read. A step that
  // fails while running gives 1, as above.
  const Case cases[] = {
      {"shot --view 100", 2, "shot needs --png FILE"},
      {"shot --png x.png", 2, "shot needs --view ID"},
      {"shot --view ten --png x.png", 2, "--view takes an ID"},
      {"shot --resources \"" + CompiledResources() + "\" --view 999 --png x.png", 3, "view 999 of plug-in 0x7E00"},
      {"shot --resources /no/such.lyrsrc --view 1 --png x.png", 3, "/no/such.lyrsrc: cannot be read"},
      {"run", 2, "run: SCRIPT is required"},
      {"run /no/such.lyscript", 3, "/no/such.lyscript: cannot be read"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    EXPECT_EQ(Layoria(c.args, &output), c.status) << output;
    // The text is searched for and not compared whole, since the program may print more around it.
    EXPECT_NE(output.find(c.says), std::string::npos) << output;
  }
}

}  // namespace
}  // namespace ui_widgets_test
