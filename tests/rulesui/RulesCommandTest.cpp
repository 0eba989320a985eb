// `layoria rules` prints the rule UI of the engine's rules, as the program
// is run: the plug-in loaded from the build's plug-ins folder.
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/support/TempFolder.h"

namespace rulesui_test {

namespace {

// What one run left behind. The status stays -1 when the pipe could not be opened or the shell did
// not exit normally, so it cannot be taken for one of the program's own exit codes.
struct Output {
  int fStatus = -1;
  std::string fText;
};

// Runs the program through the shell with a session folder made for this one call, so runs do not
// share state. The folder object lives until the function returns, which is after pclose has
// waited for the program to end.
Output RunLayoria(const std::string& arguments, bool withPlugIn = true) {
  const testsupport::TempFolder session("layoria-rules-cli");
  // The paths stand in single quotes so that blanks in them do not split them; the arguments are
  // left bare so that one string can carry several words.
  const std::string command = std::string("LAYORIA_ASSERTS=quiet '") + PRELUMEN_LAYORIA_EXE + "' --session '" +
                              session.String() + "' --no-default-plugins " +
                              (withPlugIn ? std::string("--plugins '") + PRELUMEN_PLUGINS_DIR + "' " : std::string()) +
                              arguments + " 2>&1";
  Output output;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return output;
  std::array<char, 4096> buffer;
  while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) output.fText.append(buffer.data(), n);
  // Reading to the end comes first: a program with more output than the pipe holds would block,
  // and waiting for it before draining the pipe would never finish.
  const int status = ::pclose(pipe);
  output.fStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return output;
}

TEST(RulesCommand, ListsEveryRuleWithItsParameterTree) {
  const Output output = RunLayoria("rules");
  ASSERT_EQ(output.fStatus, 0) << output.fText;
  // Fragments, not the whole listing, so other rules may come before or after. Within a fragment
  // each blank counts: a rule is indented by two, its parameters by four, and a parameter beneath
  // another by six.
  const char* expected[] = {
      "Links\n  Missing or modified links [LYPF_MissingModifiedGraphics], on in the built-in profile\n"
      "    shown in a panel of its own (widget 0x20B26)\n"
      "    missing [missing]: boolean true\n",
      "  Missing fonts [LYPF_MissingFonts], on in the built-in profile\n    no parameters\n",
      // A check box with its resolution beneath, indented, with the bounds it is checked against.
      "    Color image minimum resolution (ppi) [color_min_enabled]: boolean true\n"
      "      [color_min_res]: int32 250, 1 to 9600 checked on entry\n",
      "    [comparison_type]: choice, int32 4, choices: Exactly = 1, At least = 2, At most = 3, "
      "A multiple of = 4 (current)\n"
      "      [comparison_value]: int32 4, range 1 to 9999\n",
  };
  for (const char* text : expected) EXPECT_NE(output.fText.find(text), std::string::npos) << text << "\n---\n" << output.fText;
}

// The same tree as JSON: stable keys whatever the locale, labels apart.
TEST(RulesCommand, JsonKeepsKeysStableAndTextsApart) {
  const Output output = RunLayoria("--locale he_IL rules LYPF_BleedSlug --json 2>/dev/null");
  ASSERT_EQ(output.fStatus, 0) << output.fText;
  // With exceptions turned off, text that is not JSON gives a discarded value; is_object() then
  // fails and the output is shown, instead of an exception ending the test.
  const nlohmann::json json = nlohmann::json::parse(output.fText, nullptr, false);
  ASSERT_TRUE(json.is_object()) << output.fText;
  EXPECT_EQ(json["format"], "layoria-rules");
  // Fatal, because the next line takes element 0.
  ASSERT_EQ(json["rules"].size(), 1u);
  const nlohmann::json& rule = json["rules"][0];
  EXPECT_EQ(rule["id"], "LYPF_BleedSlug");
  EXPECT_EQ(rule["category"], "kDocumentRuleCategory");
  const nlohmann::json& bleed = rule["parameters"][0];
  EXPECT_EQ(bleed["key"], "bleed_enabled");
  EXPECT_EQ(bleed["default"], true);
  const nlohmann::json& comparison = bleed["children"][0];
  EXPECT_EQ(comparison["key"], "bleed_comparison_type");
  EXPECT_EQ(comparison["choices"].size(), 3u);
  // The value is the choice's own number, not its position: the choice at index 1 has the value 3.
  EXPECT_EQ(comparison["choices"][1]["value"], 3);
  // Two levels below bleed_enabled: its second child, after the comparison type, holds the top
  // bleed as its own first child.
  const nlohmann::json& top = bleed["children"][1]["children"][0];
  EXPECT_EQ(top["key"], "bleed_t");
  EXPECT_EQ(top["range"]["max"], 432);
  EXPECT_NE(top["label"].get<std::string>().back(), ':') << "labels without the dialog's colon";
}

TEST(RulesCommand, ShowsTheNamedRulesInTheInterfaceLanguage) {
  const Output output = RunLayoria("--locale he_IL rules LYPF_Colorspace");
  ASSERT_EQ(output.fStatus, 0) << output.fText;
  EXPECT_NE(output.fText.find("[LYPF_Colorspace]"), std::string::npos) << output.fText;
  // The label follows the locale while the key in brackets stays the same.
  EXPECT_NE(output.fText.find("    גווני אפור [no_gray]: boolean false\n"), std::string::npos) << output.fText;
  // Naming a rule limits the listing to it, so another registered rule must not show up.
  EXPECT_EQ(output.fText.find("LYPF_PageCount"), std::string::npos) << output.fText;

  const Output unknown = RunLayoria("rules LYPF_NoSuchRule");
  EXPECT_EQ(unknown.fStatus, 2) << unknown.fText;
  EXPECT_NE(unknown.fText.find("unknown rule LYPF_NoSuchRule"), std::string::npos) << unknown.fText;
}

// Names a rule and still expects 3, not the 2 given for an unknown rule: a missing rule UI is told
// apart from a mistyped ID.
TEST(RulesCommand, FailsWithoutThePlugIn) {
  const Output output = RunLayoria("rules LYPF_PageCount", /*withPlugIn=*/false);
  EXPECT_EQ(output.fStatus, 3) << output.fText;
  EXPECT_NE(output.fText.find("no rule UI (is the Prelumen plug-in loaded?)"), std::string::npos) << output.fText;
}

}  // namespace

}  // namespace rulesui_test
