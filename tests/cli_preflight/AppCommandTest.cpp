// The command table: a command that parses its own arguments and one that
// declares them run side by side, each getting its arguments as it expects.
#include <string>
#include <vector>

#include <CLI/CLI.hpp>
#include <gtest/gtest.h>

#include "layoria/app/AppCommand.h"

namespace cli_preflight_test {
namespace {

using layoria::app::AppCommand;
using layoria::app::GlobalOptions;
using layoria::app::ParsedCommand;
using layoria::app::UsageError;
namespace AppCommands = layoria::app::AppCommands;

// What a command was given when it ran. Both test commands report through it, so one set of
// expectations covers the two ways of taking arguments.
struct Seen {
  std::vector<std::string> fArgs;  // the own parser's arguments, or the declared operands
  int fCount = 0;
  bool fRan = false;
};
// Written by the commands and read by the tests. It is reset before each run, as an fRan left over
// from an earlier run would hide a command that did not run.
Seen gSeen;

const AppCommand kOwnParser{"own", "own [--name VALUE]", "parses its own arguments", "",
                            [](const GlobalOptions&, const std::vector<std::string>& args) {
                              gSeen = {args, 0, true};
                              return 0;
                            }};

// CLI11 writes into the bound variables when it parses, which is after this function has returned.
// The values therefore live in a shared object that the returned function keeps alive. The status
// 1 tells this command from the other one's 0.
const AppCommand kDeclared{"declared", "", "declares its arguments", "", nullptr, [](CLI::App& app) -> ParsedCommand {
                             auto seen = std::make_shared<Seen>();
                             app.add_option("FILE", seen->fArgs)->required();
                             app.add_option("--count", seen->fCount);
                             return [seen](const GlobalOptions&) {
                               gSeen = *seen;
                               gSeen.fRan = true;
                               return 1;
                             };
                           }};

TEST(AppCommandTest, EachKindOfCommandGetsItsArgumentsAsItTakesThem) {
  // The first command gets "--name=value" split in two, but what follows "--" stays whole. For the
  // declared one "-" is an operand, and "--count" after "--" is an operand too, so the count stays
  // 0.
  const struct {
    const AppCommand* fCommand;
    std::vector<std::string> fGiven;
    std::vector<std::string> fArgs;
    int fCount;
  } cases[] = {
      {&kOwnParser, {"--name=value", "--", "--x=y"}, {"--name", "value", "--", "--x=y"}, 0},
      {&kDeclared, {"--count=3", "-", "a"}, {"-", "a"}, 3},
      {&kDeclared, {"b", "--", "--count"}, {"b", "--count"}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fCommand->fName + " " + c.fGiven.front());
    gSeen = {};
    EXPECT_EQ(AppCommands::Run(*c.fCommand, GlobalOptions(), c.fGiven), c.fCommand == &kDeclared ? 1 : 0);
    EXPECT_TRUE(gSeen.fRan);
    EXPECT_EQ(gSeen.fArgs, c.fArgs);
    EXPECT_EQ(gSeen.fCount, c.fCount);
  }
  // Run through fRun, as one command runs another, a declared command still
  // has its arguments parsed.
  AppCommands::Register(kDeclared);
  gSeen = {};
  // kDeclared itself has a null fRun; the registered entry must have one, or a caller that goes
  // through fRun could not run it.
  ASSERT_TRUE(AppCommands::Find("declared") && AppCommands::Find("declared")->fRun);
  EXPECT_EQ(AppCommands::Find("declared")->fRun(GlobalOptions(), {"--count=2", "f"}), 1);
  EXPECT_EQ(gSeen.fCount, 2);
  EXPECT_EQ(gSeen.fArgs, std::vector<std::string>{"f"});
}

TEST(AppCommandTest, HelpIsPrintedAndABadArgumentIsAUsageErrorNamingIt) {
  for (const AppCommand* command : {&kOwnParser, &kDeclared}) {
    gSeen = {};
    testing::internal::CaptureStdout();
    // Help wins over the operand before it and returns 0 without running the command, even for the
    // one that parses its own arguments.
    EXPECT_EQ(AppCommands::Run(*command, GlobalOptions(), {"x", "--help"}), 0);
    const std::string help = testing::internal::GetCapturedStdout();
    EXPECT_FALSE(gSeen.fRan) << command->fName;
    EXPECT_NE(help.find(command->fName == "own" ? "usage: layoria own [--name VALUE]" : "--count"), std::string::npos)
        << help;
  }
  // In turn: the required operand is missing, an option lacks its value, a value is not a number,
  // an option is not declared. For the bad number the message has to name the value.
  const struct {
    std::vector<std::string> fGiven;
    const char* fNamed;
  } bad[] = {{{}, "FILE"}, {{"a", "--count"}, "--count"}, {{"a", "--count=many"}, "many"}, {{"a", "--size=1"}, "--size=1"}};
  for (const auto& c : bad) {
    gSeen = {};
    try {
      AppCommands::Run(kDeclared, GlobalOptions(), c.fGiven);
      // Reached only when Run returns instead of throwing.
      ADD_FAILURE() << c.fNamed << " was taken";
    } catch (const UsageError& error) {
      EXPECT_EQ(error.fText.rfind("declared: ", 0), 0u) << error.fText;
      EXPECT_NE(error.fText.find(c.fNamed), std::string::npos) << error.fText;
    }
    EXPECT_FALSE(gSeen.fRan);
  }
}

}  // namespace
}  // namespace cli_preflight_test
