#include "layoria/app/AppCommand.h"

#include <algorithm>

namespace layoria::app {

namespace {
// Process-wide: the commands register from the program's own files as it
// loads, before any host runs.
std::vector<AppCommand>& Commands() {
  static std::vector<AppCommand> commands;
  return commands;
}
}  // namespace

void AppCommands::Register(AppCommand command) {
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
