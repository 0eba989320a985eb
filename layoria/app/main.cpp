// layoria: the page-layout host, run from the command line.
#include <algorithm>
#include <iostream>
#include <memory>

#include <CLI/CLI.hpp>

#include "layoria/app/AppCommand.h"
#include "layoria/app/HostRun.h"

#ifndef LAYORIA_VERSION
#define LAYORIA_VERSION "0.0.0"
#endif

namespace layoria::app {

namespace {
// Each name is padded to at least 14 columns so that the summaries line up: "help" would grow from
// 4 characters to 14. A name of 13 or more letters gets two spaces instead, so it never runs into
// its summary.
std::string CommandList() {
  std::string out = "Commands:\n";
  for (const AppCommand& command : AppCommands::All()) {
    std::string name = command.fName;
    name.resize(std::max<std::size_t>(name.size() + 2, 14), ' ');
    out += "  " + name + command.fSummary + "\n";
  }
  return out + "\n`layoria help COMMAND` (or `layoria COMMAND --help`) tells about one command.\n";
}

// The program's usage line names the command that follows its options.
class ProgramFormatter : public CLI::Formatter {
public:
  std::string make_usage(const CLI::App*, std::string name) const override {
    return "Usage: " + name + " [OPTIONS] COMMAND [ARGS]...\n";
  }
};

// The program's own options, before the command.
struct ProgramLine {
  CLI::App fApp{"Layoria is a page-layout host; its Prelumen plug-in checks documents\n"
                "against preflight profiles and packages them with their fonts and links.",
                "layoria"};
  GlobalOptions fOptions;
  bool fVersion = false;

  ProgramLine() {
    fApp.prefix_command();  // the command and its arguments are left as they are
    fApp.formatter(std::make_shared<ProgramFormatter>());
    // Passed as a function, so the command list is put together only when help is printed.
    fApp.footer(CommandList);
    fApp.set_help_flag("-h,--help", "this text");
    fApp.add_option("--session", fOptions.fSessionFolder,
                    "the application state folder (default: $XDG_CONFIG_HOME/layoria, else ~/.config/layoria)")
        ->type_name("DIR");
    // Without allow_extra_args(false) this vector option would go on taking words after its first
    // value, and in `--plugins DIR help` the command would be swallowed as a second folder.
    fApp.add_option("--plugins", fOptions.fPlugInFolders, "load the plug-ins of DIR too (repeatable)")
        ->type_name("DIR")
        ->allow_extra_args(false);
    fApp.add_flag("--no-default-plugins", fOptions.fNoDefaultPlugIns, "do not load the plug-ins folder beside the program");
    fApp.add_option("--locale", fOptions.fLocale, "user-interface locale: en_US (default) or he_IL")
        ->type_name("CODE")
        ->check(CLI::IsMember({"en_US", "he_IL"}));
    fApp.add_flag("--version", fVersion, "the version");
  }
};

// An unknown name is thrown as a UsageError, which Main turns into the message and exit status.
// Words after the first are ignored.
int Help(const std::vector<std::string>& args) {
  if (args.empty()) {
    std::cout << ProgramLine().fApp.help();
    return kExitSuccess;
  }
  const AppCommand* command = AppCommands::Find(args[0]);
  if (!command) throw UsageError{"unknown command '" + args[0] + "'"};
  AppCommands::PrintHelp(*command, std::cout);
  return kExitSuccess;
}

}  // namespace

int Main(int argc, char** argv) {
  std::string help = "layoria --help";  // where a usage error points to
  try {
    ProgramLine line;
    try {
      line.fApp.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
      // CLI11 reports a request for help as a ParseError too, with exit code 0; any other code is
      // a real mistake on the command line.
      if (error.get_exit_code() != 0) throw UsageError{error.what()};
      std::cout << line.fApp.help();
      return kExitSuccess;
    }
    if (line.fVersion) {
      std::cout << "layoria " << LAYORIA_VERSION << "\n";
      return kExitSuccess;
    }
    std::vector<std::string> rest = line.fApp.remaining();
    if (rest.empty()) throw UsageError{"no command given"};
    // Parsing stops at the first word it does not recognise, so a mistyped option ends up here in
    // the command's place. A lone "-" is let through and fails as an unknown command.
    if (rest[0].size() > 1 && rest[0][0] == '-') throw UsageError{"unknown option " + rest[0]};
    const std::string name = rest[0];
    const std::vector<std::string> args(rest.begin() + 1, rest.end());
    if (name == "help") return Help(args);
    const AppCommand* command = AppCommands::Find(name);
    if (!command) throw UsageError{"unknown command '" + name + "'"};
    // From here on a usage error comes from the command itself, so the hint points to that
    // command's help.
    help = "layoria help " + name;
    const int status = AppCommands::Run(*command, line.fOptions, args);
    // A command that succeeded still exits with a failure when something was lost during the run;
    // a command's own failure status is passed on unchanged.
    return status == kExitSuccess && HostRun::SomethingWasLost() ? kExitFailure : status;
  } catch (const UsageError& error) {
    std::cerr << "layoria: " << error.fText << " (see " << help << ")\n";
    return kExitUsage;
  }
}

}  // namespace layoria::app

int main(int argc, char** argv) { return layoria::app::Main(argc, argv); }
