// `layoria panel` with a problem selected, as a user runs it: by its row or
// by its record key, the list, then the selected row and the info box as
// drawn with its bold text marked; and the choices it refuses.
#include <cstdio>
#include <string>
#include <vector>

#include <sys/wait.h>

#include <gtest/gtest.h>

#include "tests/support/TempFolder.h"

namespace paneltest {
namespace {

struct Outcome {
  int fStatus = -1;
  std::string fOutput;  // standard output, then standard error
};

class PanelCommandTest : public ::testing::Test {
protected:
  // The program of the build with its plug-in, on a state folder of the test's own.
  Outcome Panel(const std::vector<std::string>& args) const {
    std::string command = std::string("'") + PRELUMEN_LAYORIA_EXE + "' --session '" + (fFolder / "state").string() +
                          "' panel '" + PRELUMEN_SOURCE_DIR + "/samples/book/chapter-2.lydoc'";
    for (const std::string& arg : args) command += " '" + arg + "'";
    Outcome outcome;
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return outcome;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe)) outcome.fOutput += buffer;
    const int status = ::pclose(pipe);
    outcome.fStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
  }

  testsupport::TempFolder fFolder{"layoria-panel-command"};
};

// The overset text of the chapter is the third row once every row is open.
constexpr const char* kSelected =
    "Selected: Chapter story 2  [2]\n"
    "Info:\n"
    "  **Overset characters: **34\n";

TEST_F(PanelCommandTest, AProblemChosenByItsRowOrItsKeyShowsItsRowAndTheInfoBox) {
  const Outcome keys = Panel({"--expand", "all", "--keys"});
  ASSERT_EQ(keys.fStatus, 0) << keys.fOutput;
  const std::string row = "    Chapter story 2  [2]  {";
  const std::size_t at = keys.fOutput.find(row);
  ASSERT_NE(at, std::string::npos) << keys.fOutput;
  const std::size_t start = at + row.size();
  const std::string key = keys.fOutput.substr(start, keys.fOutput.find('}', start) - start);
  EXPECT_EQ(key, "LYPF_OversetText/frame:2");

  const std::string opened = "2 errors\nText (2)\n  Overset text (1)\n    Chapter story 2  [2]\n"
                             "  Unresolved caption variables (1)\n";
  struct Case {
    std::vector<std::string> fArgs;
    std::string fList;
  };
  // By its key, only the rows down to the problem open.
  const Case cases[] = {{{"--expand", "all", "--select", "3"}, opened + "    Chapter story 2  [2]\n"},
                        {{"--select-key", key}, opened}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fArgs.back());
    const Outcome selected = Panel(c.fArgs);
    ASSERT_EQ(selected.fStatus, 0) << selected.fOutput;
    EXPECT_EQ(selected.fOutput, c.fList + kSelected);
  }
}

TEST_F(PanelCommandTest, ARowOrAKeyThatIsNotThereIsRefused) {
  struct Case {
    std::vector<std::string> fArgs;
    int fStatus;
    std::string fMessage;
  };
  const Case cases[] = {
      {{"--select", "0"}, 2, "layoria: --select takes a row number from 1, not \"0\""},
      {{"--select", "two"}, 2, "layoria: --select takes a row number from 1, not \"two\""},
      {{"--select", "1", "--select-key", "k"}, 2, "layoria: --select and --select-key choose one row"},
      {{"--select", "9"}, 3, "layoria: --select 9: there is no row 9 (the panel shows 1)\n"},
      {{"--select-key", "nope"}, 3, "layoria: --select-key: no row of the panel has the key \"nope\"\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fArgs.back());
    const Outcome outcome = Panel(c.fArgs);
    EXPECT_EQ(outcome.fStatus, c.fStatus);
    EXPECT_NE(outcome.fOutput.find(c.fMessage), std::string::npos) << outcome.fOutput;
    EXPECT_EQ(outcome.fOutput.find("Info:"), std::string::npos) << outcome.fOutput;
  }
}

}  // namespace
}  // namespace paneltest
