// layoria run: runs a script of UI driver steps.
#include <filesystem>
#include <iostream>
#include <memory>

#include <CLI/CLI.hpp>

#include "layoria/app/HostRun.h"
#include "layoria/ui/UIScript.h"
#include "layoria/ui/ViewFactory.h"

namespace layoria::app {

namespace {
struct Arguments {
  std::string fScript;
  std::vector<std::string> fResources;
  std::string fPlugin;
};

// Each stage returns at its first failure. A bad --plugin throws UsageError, a script, host or
// resource failure gives kExitFailure, and a failing step gives kExitProblems, which sets it apart
// from a script that never began.
int Run(const GlobalOptions& options, const Arguments& arguments) {
  const std::string& scriptPath = arguments.fScript;
  const std::vector<std::string>& resources = arguments.fResources;
  PluginID plugin = 0;
  if (!arguments.fPlugin.empty()) {
    try {
      std::size_t used = 0;
      // Base 0 takes decimal, 0x hex and leading-0 octal, so 0x9C01 becomes 39937. stoul stops at
      // the first character it cannot use: "12ab" gives used 2 against a length of 4, and the
      // throw below then joins stoul's own failures in the one catch.
      plugin = static_cast<PluginID>(std::stoul(arguments.fPlugin, &used, 0));
      if (used != arguments.fPlugin.size()) throw std::invalid_argument(arguments.fPlugin);
    } catch (...) {
      throw UsageError{"--plugin takes an ID, not \"" + arguments.fPlugin + "\""};
    }
  }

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
    // Zero means no plug-in is chosen yet: --plugin wins over the files, else the first file with
    // a nonzero owner decides. Later files are still loaded.
    if (!plugin) plugin = owner;
  }
  UIScriptContext context;
  context.fPlugin = plugin ? plugin : 0x9C01;
  // Made absolute first, because a bare name such as steps.txt has an empty parent path; run from
  // /work it gives /work.
  context.fBaseFolder = std::filesystem::absolute(scriptPath).parent_path().string();
  int32 passed = 0;
  if (!script->Run(context, &error, &passed)) {
    std::cerr << "layoria: " << error << " (after " << passed << " steps that worked)\n";
    return kExitProblems;
  }
  std::cout << scriptPath << ": all " << passed << " steps worked\n";
  return kExitSuccess;
}

ParsedCommand Declare(CLI::App& app) {
  // CLI11 holds references to these fields and writes them after Declare has returned. The
  // captured shared_ptr keeps them alive for the returned function.
  auto arguments = std::make_shared<Arguments>();
  app.add_option("SCRIPT", arguments->fScript, "the script")->required();
  // One value per --resources, so that in "--resources views.bin steps.txt" the second word is
  // still taken as SCRIPT.
  app.add_option("--resources", arguments->fResources, "a compiled resource file whose views \"open\" shows (repeatable)")
      ->type_name("FILE")
      ->allow_extra_args(false);
  app.add_option("--plugin", arguments->fPlugin, "whose views \"open\" and \"dialog\" show by default (default: the file's, else Prelumen 0x9C01)")
      ->type_name("ID");
  return [arguments](const GlobalOptions& options) { return Run(options, *arguments); };
}

const AppCommandRegistrar gRun({"run", "",
                                "run a script of UI steps (click, type, key, pick, expect, shot ...)",
                                "Runs SCRIPT, one step per line (see docs/views.md, \"Scripts\"): it opens\n"
                                "views in windows and drives them as a person would. The first step that\n"
                                "fails stops the script with its line and what was found instead (exit 1);\n"
                                "a script that cannot be read or checked runs nothing (exit 3).\n"
                                "\"dialog ID\" opens a view as a modal dialog that the following steps drive;\n"
                                "\"book FILE\" shows a book in the book panel.\n"
                                "Pictures (\"shot FILE\") are written relative to the script's folder.\n",
                                nullptr, Declare});
}  // namespace

}  // namespace layoria::app
