// layoria demo: the main job as it stands, run by `make demo`: start the
// host with the plug-in, preflight the samples, and picture the Preflight
// panel of the sample where every rule fires.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>

#include <CLI/CLI.hpp>

#include "layoria/app/HostRun.h"
#include "layoria/core/ObjectModel.h"
#include "layoria/core/PlugInLoader.h"

namespace layoria::app {

namespace fs = std::filesystem;

namespace {
// Starts the host and lists what it loaded. The application is held only by a local of this
// function, not handed on to the steps that follow; they get the options and nothing else.
int ShowPlugIns(const GlobalOptions& options) {
  std::cout << "== Starting the Layoria host\n";
  auto application = HostRun::Start(options);
  if (!application) return kExitFailure;
  std::cout << "State folder: " << application->GetStateFolder() << "\n";
  std::cout << "Host: " << application->GetObjectModel().GetClasses().AllClasses().size() << " classes, "
            << application->GetObjectModel().CountImplementations(kLayoriaHostPluginID) << " implementations\n";
  const auto& plugIns = application->GetPlugIns().GetPlugIns();
  if (plugIns.empty()) {
    std::cout << "No plug-in was loaded.\n";
    return kExitFailure;
  }
  for (const auto& plugIn : plugIns) {
    // Mixes printf with std::cout for the hexadecimal ID; the lines stay in order as long as the
    // two remain synchronized, which is the default.
    std::printf("Loaded plug-in %s 0x%X (%u)\n", plugIn->fName.c_str(), plugIn->fID, plugIn->fID);
    std::printf("  from %s\n  resources from %s\n  %d implementation factories installed\n",
                plugIn->fLibraryPath.c_str(), plugIn->fResourcePath.c_str(), plugIn->fImplementations);
  }
  // A single plug-in error fails the demo, even when other plug-ins loaded and were listed.
  return application->GetPlugInErrors().empty() ? kExitSuccess : kExitFailure;
}

// Runs another command as a step of the demo; a command that this build
// does not have is skipped.
int Step(const std::string& title, const std::string& name, const GlobalOptions& options,
         const std::vector<std::string>& args) {
  // Prints the step as a shell command line that the reader could type. The flush puts this
  // heading out before the command writes anything, including to standard error, which has its own
  // buffer.
  std::cout << "\n== " << title << "\n$ layoria " << name;
  for (const std::string& arg : args) std::cout << " " << arg;
  std::cout << "\n" << std::flush;
  const AppCommand* command = AppCommands::Find(name);
  if (!command) {
    std::cout << "(this build has no '" << name << "' command)\n";
    // A skipped step counts as success, so a caller that expects kExitSuccess goes on to its next
    // step.
    return kExitSuccess;
  }
  int status = AppCommands::Run(*command, options, args);
  std::cout << std::flush;
  return status;
}

// The folder of the running program (build/bin, or PREFIX/bin).
fs::path ProgramFolder() {
  std::error_code ec;
  // The link names the program file itself, however it was started, so the result does not depend
  // on the PATH or on argv. When it cannot be read, the current folder stands in.
  const fs::path self = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::current_path(ec) : self.parent_path();
}

// The samples: beside an installed program (PREFIX/share/layoria/samples),
// else those of the source tree the program was built from.
std::string DefaultSamples() {
  // One level up from the program's folder: PREFIX/bin leads to PREFIX/share/layoria/samples.
  const fs::path installed = ProgramFolder().parent_path() / "share" / "layoria" / "samples";
  std::error_code ec;
  if (fs::is_directory(installed, ec)) return installed.string();
#ifdef LAYORIA_SOURCE_DIR
  // This path is fixed at compile time, so it holds only while the source tree stays where it was
  // built.
  return (fs::path(LAYORIA_SOURCE_DIR) / "samples").string();
#else
  // Returned although it is not there; Run then finds the samples missing and names this folder in
  // its message.
  return installed.string();
#endif
}

// Where the demo writes: the build folder the program was built in
// (build/bin/layoria), else the user's cache folder (an installed program).
std::string DefaultOutputFolder() {
  const fs::path build = ProgramFolder().parent_path();
  std::error_code ec;
  // The cache file marks a CMake build folder: for /work/build/bin/layoria, /work/build is tested
  // and returned.
  if (fs::is_regular_file(build / "CMakeCache.txt", ec)) return build.string();
  const char* cache = std::getenv("XDG_CACHE_HOME");
  const char* home = std::getenv("HOME");
  // A variable that is set but empty counts as unset. XDG_CACHE_HOME=/tmp/c gives
  // /tmp/c/layoria/demo; with neither variable the result is ./.cache/layoria/demo.
  const fs::path base = cache && *cache ? fs::path(cache) : fs::path(home && *home ? home : ".") / ".cache";
  const fs::path folder = base / "layoria" / "demo";
  // The error is not looked at here, because Run tests whether the folder exists before it uses
  // it.
  fs::create_directories(folder, ec);
  return folder.string();
}

// Runs the steps in order and stops at the first one whose exit status is not the expected one. An
// empty folder argument means its default, which is why both are taken by value and replaced here.
int Run(const GlobalOptions& options, std::string buildDir, std::string samples) {
  if (buildDir.empty()) buildDir = DefaultOutputFolder();
  if (samples.empty()) samples = DefaultSamples();
  const std::string clean = (fs::path(samples) / "clean.lydoc").string();
  const std::string allRules = (fs::path(samples) / "all-rules" / "all-rules.lydoc").string();
  const std::string allRulesProfile = (fs::path(samples) / "all-rules.lyprofile").string();
  std::error_code ec;
  // All three samples are tested before the host starts, so a wrong folder gives one clear message
  // instead of a step failing halfway.
  if (!fs::is_regular_file(clean, ec) || !fs::is_regular_file(allRules, ec) || !fs::is_regular_file(allRulesProfile, ec)) {
    std::cerr << "layoria: demo: the samples are not in " << samples << " (give their folder with --samples DIR)\n";
    return kExitFailure;
  }
  if (!fs::is_directory(buildDir, ec)) {
    std::cerr << "layoria: demo: " << buildDir << " is not a folder (give one with --build-dir DIR)\n";
    return kExitFailure;
  }
  GlobalOptions demoOptions = options;
  // Gives the demo a state folder of its own unless the caller named one. Every step gets these
  // same options, so they share that state.
  if (demoOptions.fSessionFolder.empty()) demoOptions.fSessionFolder = (fs::path(buildDir) / "demo-session").string();

  if (ShowPlugIns(demoOptions) != kExitSuccess) return kExitFailure;

  // Preflight finds nothing in the clean sample (0) and problems in the other (1).
  if (Step("Preflight of the clean sample", "preflight", demoOptions, {clean}) != kExitSuccess) return kExitFailure;
  // Here finding problems is the expected result: a success status would mean that no rule fired,
  // and it ends the demo as a failure.
  if (Step("Preflight of the sample where every rule fires, with every rule on", "preflight", demoOptions,
           {allRules, "--profile", allRulesProfile}) != kExitProblems)
    return kExitFailure;
  const std::string picture = (fs::path(buildDir) / "preflight-panel.png").string();
  if (Step("The Preflight panel of that sample, with every rule on", "panel", demoOptions,
           {allRules, "--profile", allRulesProfile, "--png", picture}) != kExitSuccess)
    return kExitFailure;
  // The panel step also succeeds when this build has no such command, so the picture is announced
  // only if the file is there.
  if (fs::exists(picture)) std::cout << "\nThe picture of the Preflight panel is " << fs::absolute(picture).string() << "\n";

  // The clean sample packaged, and the package checked. The demo's last
  // package is replaced only when it is one (it has a manifest).
  const fs::path package = fs::path(buildDir) / "demo-package";
  // The manifest test protects a folder of the same name that holds something else; such a folder
  // is passed to the package command untouched.
  if (fs::is_regular_file(package / "Manifest.sha256", ec)) fs::remove_all(package, ec);
  // The order of the two operands matters: the check runs only after the packaging succeeded,
  // because || stops at the first failure.
  if (Step("The clean sample packaged", "package", demoOptions, {clean, "--to", package.string(), "--quiet"}) !=
          kExitSuccess ||
      Step("The package checked against its manifest", "package", demoOptions, {"verify", package.string()}) !=
          kExitSuccess)
    return kExitFailure;
  return kExitSuccess;
}

ParsedCommand Declare(CLI::App& app) {
  // Shared because CLI11 writes through these references when it parses, after Declare has
  // returned; the command keeps them alive until it runs.
  auto buildDir = std::make_shared<std::string>();
  auto samples = std::make_shared<std::string>();
  app.add_option("--build-dir", *buildDir, "where the picture and the demo's state folder go")->type_name("DIR");
  app.add_option("--samples", *samples, "the samples' folder")->type_name("DIR");
  return [buildDir, samples](const GlobalOptions& options) { return Run(options, *buildDir, *samples); };
}

const AppCommandRegistrar gDemo({"demo", "",
                                 "run the demo: the plug-in, a preflight of the samples, a picture of the panel",
                                 "Starts the host, loads the plug-in and shows what it installed; preflights\n"
                                 "samples/clean.lydoc and, with every rule on, samples/all-rules/all-rules.lydoc;\n"
                                 "writes a picture of the Preflight panel of the second, with the same profile, to\n"
                                 "DIR/preflight-panel.png, and packages the clean sample into DIR/demo-package\n"
                                 "(DIR is the build folder of the program, or for an\n"
                                 "installed program ~/.cache/layoria/demo, unless --build-dir is given). The\n"
                                 "samples are found beside an installed program or in the source tree it was\n"
                                 "built from (--samples DIR chooses others). The demo's state folder is\n"
                                 "DIR/demo-session unless --session is given.\n",
                                 nullptr, Declare});
}  // namespace

}  // namespace layoria::app
