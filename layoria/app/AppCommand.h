// The layoria command line: global options, then one command with its own
// arguments. Each command registers itself from its own file.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace layoria::app {

struct GlobalOptions {
  std::string fSessionFolder;             // --session DIR
  std::vector<std::string> fPlugInFolders;  // --plugins DIR (repeatable)
  bool fNoDefaultPlugIns = false;         // --no-default-plugins
  std::string fLocale;                    // --locale CODE
};

// Exit statuses, the same for every command: 0 success (no problems), 1
// problems found (a check's findings, a script's failed expectation), 2 a
// usage error, 3 an input could not be read or the job could not be done
// (the other inputs are still checked and reported).
constexpr int kExitSuccess = 0;
constexpr int kExitProblems = 1;
constexpr int kExitUsage = 2;
constexpr int kExitFailure = 3;

// Thrown by a command for a bad argument: printed as one line, exit 2.
struct UsageError {
  std::string fText;
};

// What a command that declares its arguments runs once they are parsed.
using ParsedCommand = std::function<int(const GlobalOptions&)>;

// A command either parses its own arguments (fRun) or declares them (fDeclare).
// A declared command adds its options, operands and subcommands to |app|,
// bound to values the returned function holds, and the program parses them:
// "--name=value", "--" before operands, "-" as an operand, generated help,
// and a usage error (exit 2) naming any bad argument. A command that parses
// its own arguments gets them with every "--name=value" split in two.
struct AppCommand {
  std::string fName;
  std::string fSynopsis;  // "preflight FILE... [--json]"; a declared command's help makes its own
  std::string fSummary;   // one line for the command list
  std::string fHelp;      // the rest of `layoria help COMMAND`
  std::function<int(const GlobalOptions&, const std::vector<std::string>& args)> fRun;
  std::function<ParsedCommand(CLI::App& app)> fDeclare = nullptr;
};

namespace AppCommands {
void Register(AppCommand command);
const std::vector<AppCommand>& All();
const AppCommand* Find(const std::string& name);
// Parses |args| as |command| takes them and runs it (or prints its help for
// --help). Throws UsageError for a bad argument.
int Run(const AppCommand& command, const GlobalOptions& options, const std::vector<std::string>& args);
void PrintHelp(const AppCommand& command, std::ostream& out);
}  // namespace AppCommands

struct AppCommandRegistrar {
  explicit AppCommandRegistrar(AppCommand command) { AppCommands::Register(std::move(command)); }
};

}  // namespace layoria::app
