// The steps of UI scripts that reach beyond the front window: documents,
// books, panels, modal dialogs, panel menus, answers for alerts and file dialogs, files on disk.
#include <gtest/gtest.h>

#include <fstream>

#include "layoria/ui/UIScript.h"
#include "tests/support/HostTest.h"
#include "tests/support/TempFolder.h"

namespace ui_widgets_test {
namespace {

// Feeds short script texts to the UI script parser and runner and compares the error messages word
// for word. Errors come at two stages: Parse refuses a malformed step before anything runs, while
// Run reports a well-formed step that fails against the host or the disk. The first test uses
// Parse alone; the second goes through the Run helper, which does both and gives the script the
// test's temporary folder to work in.
class ScriptHostStepsTest : public testsupport::HostTest {
protected:
  bool Run(const std::string& text, std::string* error) {
    // A text that does not parse leaves its message in error and nothing is run. Otherwise the
    // same string receives the message of the step that failed.
    auto script = layoria::UIScript::Parse(text, "test.lyscript", error);
    if (!script) return false;
    // Relative file names in a script are looked up in this folder, as the full paths in the
    // expected messages show.
    layoria::UIScriptContext context{0, fFolder.Path().string()};
    return script->Run(context, error);
  }
};

TEST_F(ScriptHostStepsTest, StepsAreCheckedBeforeAnythingRuns) {
  struct Case {
    const char* text;
    const char* error;
  };
  // The messages start with the name given to Parse and the line of the step. Words are checked as
  // well as their number: "panel preflight" has the right count, but its second word is not an ID.
  const Case cases[] = {
      {"document\n", "test.lyscript:1: document takes one file"},
      {"document a.lydoc b.lydoc\n", "test.lyscript:1: document takes one file"},
      {"panel preflight\n", "test.lyscript:1: panel takes a panel's widget ID"},
      {"menu 0x20B65\n", "test.lyscript:1: menu takes a panel's widget ID and an item (action or label)"},
      {"menu panel 3\n", "test.lyscript:1: menu takes a panel's widget ID and an item (action or label)"},
      {"answer alert 4\n", "test.lyscript:1: answer alert takes a button, 1 to 3"},
      {"answer alert 0\n", "test.lyscript:1: answer alert takes a button, 1 to 3"},
      {"answer alert\n", "test.lyscript:1: answer takes \"alert BUTTON\" or \"file PATH\" (or \"file cancel\")"},
      {"answer dialog 1\n", "test.lyscript:1: answer takes \"alert BUTTON\" or \"file PATH\" (or \"file cancel\")"},
      {"book\n", "test.lyscript:1: book takes one file"},
      {"dialog\n", "test.lyscript:1: dialog takes a view resource ID [plugin ID]"},
      {"dialog options\n", "test.lyscript:1: dialog takes a view resource ID [plugin ID]"},
      {"dialog 5800 plugin\n", "test.lyscript:1: dialog takes a view resource ID [plugin ID]"},
      {"popup 0x20B0F\n", "test.lyscript:1: popup takes a menu button's widget ID and an item (action or label)"},
      {"popup menu Load\n", "test.lyscript:1: popup takes a menu button's widget ID and an item (action or label)"},
      {"save a.lydoc b.lydoc\n", "test.lyscript:1: save takes nothing or the file to save the front document as"},
      {"expect file a.html\n", "test.lyscript:1: expect file takes a path and exists or missing"},
      {"expect file a.html there\n", "test.lyscript:1: expect file takes a path and exists or missing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string error;
    EXPECT_FALSE(layoria::UIScript::Parse(c.text, "test.lyscript", &error));
    EXPECT_EQ(error, c.error);
  }
  std::string error;
  // Parsing touches no files, so the documents and books named here need not exist. A quoted text
  // such as "Save Report..." counts as one word.
  EXPECT_TRUE(layoria::UIScript::Parse(
      "document a.lydoc\npanel 0x20B65\nmenu 0x20B65 \"Save Report...\"\nanswer alert 3\nanswer file cancel\n"
      "answer file \"my report.html\"\nexpect file x missing\nbook a.lybook\ndialog 5800\ndialog 100 plugin 0x9C01\n"
      "popup 0x20B0F \"Load Profile...\"\nsave\nsave copy.lydoc\n",
      "test.lyscript", &error))
      << error;
}

TEST_F(ScriptHostStepsTest, AFailingStepSaysWhatWasFound) {
  // The stream is a temporary that closes at the end of this statement, so the file is complete on
  // disk before the first script looks for it.
  std::ofstream(fFolder.Path() / "there.txt") << "x";
  struct Case {
    const char* text;
    std::string error;  // empty: the script runs
  };
  // The expected errors are built while the test runs, because they contain the path of the
  // temporary folder. IDs such as 0x7777 are well formed and pass Parse; that there is no such
  // panel or dialog shows only when the step runs.
  const Case cases[] = {
      {"expect file there.txt exists\nexpect file gone.txt missing\n", ""},
      {"expect file gone.txt exists\n",
       "test.lyscript:1: expect file gone.txt exists: " + (fFolder.Path() / "gone.txt").string() + " does not exist"},
      {"expect file there.txt missing\n",
       "test.lyscript:1: expect file there.txt missing: " + (fFolder.Path() / "there.txt").string() + " exists"},
      {"document gone.lydoc\n",
       "test.lyscript:1: document gone.lydoc: " + (fFolder.Path() / "gone.lydoc").string() + " cannot be opened"},
      {"panel 0x7777\n", "test.lyscript:1: panel 0x7777: there is no panel 0x7777"},
      {"dialog 0x7777\n", "test.lyscript:1: dialog 0x7777: there is no dialog 0x7777"},
      {"save\n", "test.lyscript:1: save: no document is open"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string error;
    // An empty expected error stands for success, so the return value and the message have to
    // agree.
    EXPECT_EQ(Run(c.text, &error), c.error.empty());
    EXPECT_EQ(error, c.error);
  }
}

}  // namespace
}  // namespace ui_widgets_test
