// layoria run: runs a script of UI driver steps.
#include <filesystem>
#include <iostream>

#include "layoria/app/HostRun.h"
#include "layoria/ui/UIScript.h"
#include "layoria/ui/ViewFactory.h"

namespace layoria::app {

namespace {
int Run(const GlobalOptions& options, const std::vector<std::string>& args) {
  std::string scriptPath;
  std::vector<std::string> resources;
  PluginID plugin = 0;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--resources" || args[i] == "--plugin") {
      if (i + 1 >= args.size()) throw UsageError{args[i] + " needs a value"};
      if (args[i] == "--resources") {
        resources.push_back(args[++i]);
      } else {
        try {
          plugin = static_cast<PluginID>(std::stoul(args[++i], nullptr, 0));
        } catch (...) {
          throw UsageError{"--plugin takes an ID, not \"" + args[i] + "\""};
        }
      }
    } else if (!args[i].empty() && args[i][0] == '-') {
      throw UsageError{"unknown run argument " + args[i]};
    } else if (scriptPath.empty()) {
      scriptPath = args[i];
    } else {
      throw UsageError{"run takes one script"};
    }
  }
  if (scriptPath.empty()) throw UsageError{"run needs a SCRIPT"};

  // The script is read and checked before the host starts.
  std::string error;
  auto script = UIScript::Load(scriptPath, &error);
  if (!script) {
    std::cerr << "layoria: " << error << "\n";
    return kExitFailure;
  }
  auto application = HostRun::Start(options);
  if (!application) return kExitFailure;
  for (const std::string& file : resources) {
    PluginID owner = 0;
    if (!ViewFactory::LoadResourceFile(file, &owner, &error)) {
      std::cerr << "layoria: " << error << "\n";
      return kExitFailure;
    }
    if (!plugin) plugin = owner;
  }
  UIScriptContext context;
  context.fPlugin = plugin ? plugin : 0x9C01;
  context.fBaseFolder = std::filesystem::absolute(scriptPath).parent_path().string();
  int32 passed = 0;
  if (!script->Run(context, &error, &passed)) {
    std::cerr << "layoria: " << error << " (after " << passed << " steps that worked)\n";
    return kExitProblems;
  }
  std::cout << scriptPath << ": all " << passed << " steps worked\n";
  return kExitSuccess;
}

const AppCommandRegistrar gRun({"run", "run SCRIPT [--resources FILE]... [--plugin ID]",
                                "run a script of UI steps (click, type, key, pick, expect, shot ...)",
                                "Runs SCRIPT, one step per line (see docs/views.md, \"Scripts\"): it opens\n"
                                "views in windows and drives them as a person would. The first step that\n"
                                "fails stops the script with its line and what was found instead (exit 1);\n"
                                "a script that cannot be read or checked runs nothing (exit 3).\n"
                                "\"dialog ID\" opens a view as a modal dialog that the following steps drive;\n"
                                "\"book FILE\" shows a book in the book panel.\n"
                                "  --resources FILE  a compiled resource file whose views \"open\" shows\n"
                                "  --plugin ID       whose views \"open\" and \"dialog\" show by default (default:\n"
                                "                    the file's, else Prelumen 0x9C01)\n"
                                "Pictures (\"shot FILE\") are written relative to the script's folder.\n",
                                Run});
}  // namespace

}  // namespace layoria::app
