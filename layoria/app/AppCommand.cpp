#include "layoria/app/AppCommand.h"

#include <algorithm>
#include <iostream>
#include <memory>

#include <CLI/CLI.hpp>

namespace layoria::app {

namespace {
// Process-wide: the commands register from the program's own files as it
// loads, before any host runs.
std::vector<AppCommand>& Commands() {
  static std::vector<AppCommand> commands;
  return commands;
}

// Operands are shown by their names alone in the help ("NAME", not "NAME TEXT").
void PlainOperands(CLI::App& app) {
  for (CLI::Option* option :
       app.get_options([](CLI::Option* o) { return o->get_positional() && o->get_type_name() == "TEXT"; }))
    option->type_name("");
  for (CLI::App* sub : app.get_subcommands([](CLI::App*) { return true; })) PlainOperands(*sub);
}

// The parser of a command that declares its arguments, and what it runs.
std::unique_ptr<CLI::App> CommandLine(const AppCommand& command, ParsedCommand* run) {
  auto app = std::make_unique<CLI::App>(command.fSummary, "layoria " + command.fName);
  app->set_help_flag("-h,--help", "this text");
  app->footer(command.fHelp);
  ParsedCommand parsed = command.fDeclare(*app);
  PlainOperands(*app);
  if (run) *run = std::move(parsed);
  return app;
}

// "--name=value" is "--name value" to a command that parses its own arguments.
std::vector<std::string> SplitOptionValues(const std::vector<std::string>& args) {
  std::vector<std::string> out;
  bool operands = false;  // after "--" every argument is taken as it is
  for (const std::string& arg : args) {
    const std::size_t equals = arg.find('=');
    if (arg == "--") operands = true;
    if (!operands && arg.rfind("--", 0) == 0 && equals != std::string::npos && equals > 2) {
      out.push_back(arg.substr(0, equals));
      out.push_back(arg.substr(equals + 1));
    } else {
      out.push_back(arg);
    }
  }
  return out;
}
}  // namespace

void AppCommands::PrintHelp(const AppCommand& command, std::ostream& out) {
  if (command.fDeclare) {
    out << CommandLine(command, nullptr)->help();
    return;
  }
  out << "usage: layoria " << command.fSynopsis << "\n\n" << command.fSummary << "\n";
  if (!command.fHelp.empty()) out << "\n" << command.fHelp;
}

int AppCommands::Run(const AppCommand& command, const GlobalOptions& options, const std::vector<std::string>& given) {
  if (!command.fDeclare) {  // it parses its own
    const std::vector<std::string> args = SplitOptionValues(given);
    for (const std::string& arg : args) {
      if (arg == "--") break;
      if (arg == "--help" || arg == "-h") {
        PrintHelp(command, std::cout);
        return kExitSuccess;
      }
    }
    return command.fRun(options, args);
  }
  ParsedCommand run;
  std::unique_ptr<CLI::App> app = CommandLine(command, &run);
  std::vector<std::string> reversed(given.rbegin(), given.rend());  // the parser takes them last first
  try {
    app->parse(reversed);
  } catch (const CLI::ParseError& error) {
    // Named after the subcommand it was parsing ("profiles show").
    CLI::App* at = app.get();
    std::string where = command.fName;
    for (std::vector<CLI::App*> chosen = at->get_subcommands(); !chosen.empty(); chosen = at->get_subcommands()) {
      at = chosen.front();
      where += " " + at->get_name();
    }
    if (error.get_exit_code() == 0) {  // --help
      std::cout << app->help();  // the chosen subcommand's
      return kExitSuccess;
    }
    if (dynamic_cast<const CLI::ExtrasError*>(&error)) {
      // The ones the parser could not place, in the order given.
      const std::vector<std::string> left = app->remaining(true);
      std::string extras;
      for (const std::string& arg : left) extras += " " + arg;
      throw UsageError{where + ": unexpected argument" + (left.size() == 1 ? "" : "s") + extras};
    }
    throw UsageError{where + ": " + error.what()};
  }
  return run(options);
}

void AppCommands::Register(AppCommand command) {
  // Whoever runs a command through fRun (as the demo runs its steps) runs a
  // declared one too: its arguments are parsed first.
  if (command.fDeclare && !command.fRun)
    command.fRun = [declared = command](const GlobalOptions& options, const std::vector<std::string>& args) {
      return Run(declared, options, args);
    };
  auto& commands = Commands();
  commands.push_back(std::move(command));
  std::sort(commands.begin(), commands.end(), [](const AppCommand& a, const AppCommand& b) { return a.fName < b.fName; });
}

const std::vector<AppCommand>& AppCommands::All() { return Commands(); }

const AppCommand* AppCommands::Find(const std::string& name) {
  for (const AppCommand& command : Commands())
    if (command.fName == name) return &command;
  return nullptr;
}

}  // namespace layoria::app
