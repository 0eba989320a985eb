// layoria: the page-layout host, run from the command line.
#include <cstring>
#include <iostream>

#include "layoria/app/AppCommand.h"
#include "layoria/app/HostRun.h"

#ifndef LAYORIA_VERSION
#define LAYORIA_VERSION "0.0.0"
#endif

namespace layoria::app {

namespace {
void PrintUsage(std::ostream& out) {
  out << "usage: layoria [--session DIR] [--plugins DIR]... [--no-default-plugins] [--locale CODE] COMMAND [ARGS]\n"
         "\n"
         "Layoria is a page-layout host; its Prelumen plug-in checks documents\n"
         "against preflight profiles and packages them with their fonts and links.\n"
         "\n"
         "Options:\n"
         "  --session DIR         the application state folder\n"
         "                        (default: $XDG_CONFIG_HOME/layoria, else ~/.config/layoria)\n"
         "  --plugins DIR         load the plug-ins of DIR too (repeatable)\n"
         "  --no-default-plugins  do not load the plug-ins folder beside the program\n"
         "  --locale CODE         user-interface locale: en_US (default) or he_IL\n"
         "  -h, --help            this text; `layoria help COMMAND` tells about one command\n"
         "  --version             the version\n"
         "\n"
         "Commands:\n";
  for (const AppCommand& command : AppCommands::All()) {
    std::string name = command.fName;
    name.resize(std::max<std::size_t>(name.size() + 2, 14), ' ');
    out << "  " << name << command.fSummary << "\n";
  }
}

int Help(const std::vector<std::string>& args) {
  if (args.empty()) {
    PrintUsage(std::cout);
    return kExitSuccess;
  }
  const AppCommand* command = AppCommands::Find(args[0]);
  if (!command) {
    std::cerr << "layoria: unknown command '" << args[0] << "' (see layoria --help)\n";
    return kExitUsage;
  }
  std::cout << "usage: layoria " << command->fSynopsis << "\n\n" << command->fSummary << "\n";
  if (!command->fHelp.empty()) std::cout << "\n" << command->fHelp;
  return kExitSuccess;
}
}  // namespace

// "--name=value" is "--name value" to every command.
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

int Main(int argc, char** argv) {
  GlobalOptions options;
  const std::vector<std::string> all = SplitOptionValues(std::vector<std::string>(argv + 1, argv + argc));
  std::size_t i = 0;
  auto value = [&](const char* option) -> std::string {
    if (i + 1 >= all.size()) throw UsageError{std::string(option) + " needs a value"};
    return all[++i];
  };
  try {
    for (; i < all.size() && !all[i].empty() && all[i][0] == '-'; ++i) {
      const std::string& arg = all[i];
      if (arg == "-h" || arg == "--help") {
        PrintUsage(std::cout);
        return kExitSuccess;
      } else if (arg == "--version") {
        std::cout << "layoria " << LAYORIA_VERSION << "\n";
        return kExitSuccess;
      } else if (arg == "--session") {
        options.fSessionFolder = value("--session");
      } else if (arg == "--plugins") {
        options.fPlugInFolders.push_back(value("--plugins"));
      } else if (arg == "--no-default-plugins") {
        options.fNoDefaultPlugIns = true;
      } else if (arg == "--locale") {
        options.fLocale = value("--locale");
        if (options.fLocale != "en_US" && options.fLocale != "he_IL")
          throw UsageError{"--locale " + options.fLocale + ": the locales are en_US and he_IL"};
      } else {
        throw UsageError{"unknown option " + arg};
      }
    }
    if (i >= all.size()) throw UsageError{"no command given"};
    const std::string name = all[i++];
    const std::vector<std::string> args(all.begin() + static_cast<std::ptrdiff_t>(i), all.end());
    if (name == "help") return Help(args);
    const AppCommand* command = AppCommands::Find(name);
    if (!command) throw UsageError{"unknown command '" + name + "'"};
    for (const std::string& arg : args)
      if (arg == "--help" || arg == "-h") return Help({name});
    const int status = command->fRun(options, args);
    return status == kExitSuccess && HostRun::SomethingWasLost() ? kExitFailure : status;
  } catch (const UsageError& error) {
    std::cerr << "layoria: " << error.fText << " (see layoria --help)\n";
    return kExitUsage;
  }
}

}  // namespace layoria::app

int main(int argc, char** argv) { return layoria::app::Main(argc, argv); }
