// layoria profiles: the stored preflight profiles of the application state
// (--session DIR): list them, import an interchange file, export one.
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "host/core/IObjectModel.h"
#include "host/core/InterfacePtr.h"
#include "host/preflight/IPreflightManager.h"
#include "host/preflight/IPreflightOptions.h"
#include "host/preflight/IPreflightProfile.h"
#include "host/preflight/IPreflightProfileList.h"
#include "host/preflight/IPreflightRuleInfo.h"
#include "host/preflight/IPreflightRuleList.h"
#include "host/preflight/PreflightCmdUtils.h"
#include "host/preflight/PreflightIDs.h"
#include "layoria/app/HostRun.h"
#include "layoria/app/commands/ProfilesDialog.h"
#include "layoria/app/commands/ProfilesEdit.h"
#include "layoria/preflight/PreflightEngine.h"

namespace layoria::app {

namespace fs = std::filesystem;
using layoria::preflight::PreflightEngine;

namespace {

std::string Shown(ZmString text) {
  text.Translate();
  return text.GetUTF8String();
}

InterfacePtr<IPreflightProfileList> ApplicationProfiles() {
  InterfacePtr<IPreflightManager> manager(QueryPreflightManager());
  return InterfacePtr<IPreflightProfileList>(manager ? manager->QueryApplicationProfileList() : nullptr);
}

// The stored profile named |name| as stored or as shown; null when none is.
InterfacePtr<IPreflightProfile> FindProfile(const std::string& name) {
  InterfacePtr<IPreflightProfileList> list(ApplicationProfiles());
  for (int32 n = 0; list && n < list->GetProfileCount(); ++n) {
    InterfacePtr<IPreflightProfile> profile(list->QueryNthProfile(n));
    if (profile && (profile->GetName().GetUTF8String() == name || Shown(profile->GetName()) == name)) return profile;
  }
  return InterfacePtr<IPreflightProfile>();
}

// What the state folder says after a change: a failed write is a failure.
int SavedStatus(PreflightEngine& engine) {
  if (engine.GetLastSaveError().empty()) return kExitSuccess;
  std::cerr << "layoria: " << engine.GetLastSaveError() << "\n";
  return kExitFailure;
}

int List(std::ostream& out) {
  InterfacePtr<IPreflightProfileList> list(ApplicationProfiles());
  InterfacePtr<IPreflightManager> manager(QueryPreflightManager());
  InterfacePtr<IPreflightOptions> options(manager->QueryApplicationOptions());
  const std::string working = options ? options->GetProfileName().GetUTF8String() : std::string();
  for (int32 n = 0; list && n < list->GetProfileCount(); ++n) {
    InterfacePtr<IPreflightProfile> profile(list->QueryNthProfile(n));
    if (!profile) continue;
    InterfacePtr<IPreflightRuleList> rules(profile->QueryRuleList());
    int32 on = 0, all = rules ? rules->GetRuleCount() : 0;
    for (int32 r = 0; r < all; ++r)
      if (InterfacePtr<IPreflightRuleInfo> rule(rules->QueryNthRule(r)); rule && rule->IsOn()) ++on;
    const std::string stored = profile->GetName().GetUTF8String();
    out << (stored == working ? "* " : "  ") << Shown(profile->GetName()) << "  (" << on << " of " << all
        << " rules on" << (stored == kDefaultProfileNameKey ? ", built in" : "") << ")\n";
  }
  return kExitSuccess;
}

int Import(PreflightEngine& engine, const std::string& file) {
  UID uid = kInvalidUID;
  WideString error;
  if (PreflightCmdUtils::ImportProfile(LYFile(fs::absolute(file)), &uid, &error) != kSuccess) {
    std::cerr << "layoria: " << (error.empty() ? file + ": cannot be imported" : error.GetUTF8String()) << "\n";
    return kExitUsage;
  }
  InterfacePtr<IPreflightProfileList> list(ApplicationProfiles());
  InterfacePtr<IPreflightProfile> profile(list->QueryNthProfile(list->GetProfileIndexByUID(uid)));
  const int saved = SavedStatus(engine);
  if (profile && saved == kExitSuccess) std::cout << "imported " << Shown(profile->GetName()) << "\n";
  return saved;
}

int Export(const std::string& name, const std::string& file) {
  InterfacePtr<IPreflightProfile> profile(FindProfile(name));
  if (!profile) {
    std::cerr << "layoria: no profile named \"" << name << "\" (see layoria profiles list)\n";
    return kExitUsage;
  }
  if (PreflightCmdUtils::ExportProfile(profile.get(), LYFile(fs::absolute(file))) != kSuccess) {
    std::cerr << "layoria: " << file << ": the profile could not be written\n";
    return kExitFailure;
  }
  return kExitSuccess;
}

// Makes the stored profile |name| the application's working profile.
int Use(PreflightEngine& engine, const std::string& name) {
  InterfacePtr<IPreflightProfile> profile(FindProfile(name));
  if (!profile) {
    std::cerr << "layoria: no profile named \"" << name << "\" (see layoria profiles list)\n";
    return kExitUsage;
  }
  InterfacePtr<IPreflightManager> manager(QueryPreflightManager());
  InterfacePtr<IPreflightOptions> current(manager->QueryApplicationOptions());
  InterfacePtr<IPreflightOptions> options(CreateObject2<IPreflightOptions>(kPreflightOptionsBoss));
  if (!current || !options) return kExitFailure;
  options->CopyOptions(current.get());
  options->SetProfileName(profile->GetName());
  if (PreflightCmdUtils::SetApplicationOptions(options.get()) != kSuccess) {
    std::cerr << "layoria: the working profile cannot be set\n";
    return kExitFailure;
  }
  return SavedStatus(engine);
}

int Run(const GlobalOptions& globals, const std::vector<std::string>& args) {
  if (args.empty()) throw UsageError{"profiles needs list, import FILE, export NAME FILE, use NAME, edit or dialog"};
  const std::string& action = args[0];
  if (action == "edit") return RunProfilesEdit(globals, std::vector<std::string>(args.begin() + 1, args.end()));
  if (action == "dialog") return RunProfilesDialog(globals, std::vector<std::string>(args.begin() + 1, args.end()));
  const std::size_t wanted =
      action == "list" ? 1 : action == "import" || action == "use" ? 2 : action == "export" ? 3 : 0;
  if (wanted == 0) throw UsageError{"unknown profiles action '" + action + "'"};
  if (args.size() != wanted)
    throw UsageError{action == "list"     ? "profiles list takes no arguments"
                     : action == "import" ? "profiles import takes one FILE"
                     : action == "use"    ? "profiles use takes one NAME"
                                          : "profiles export takes a NAME and a FILE"};
  for (std::size_t i = 1; i < args.size(); ++i)
    if (args[i].empty()) throw UsageError{"profiles " + action + ": an empty argument"};

  auto application = HostRun::Start(globals);
  if (!application) return kExitFailure;
  PreflightEngine* engine = PreflightEngine::Current();
  if (!engine) {
    std::cerr << "layoria: the preflight engine is not running\n";
    return kExitFailure;
  }
  for (const std::string& warning : engine->GetWarnings()) std::cerr << "layoria: warning: " << warning << "\n";
  if (action == "list") return List(std::cout);
  if (action == "import") return Import(*engine, args[1]);
  if (action == "use") return Use(*engine, args[1]);
  return Export(args[1], args[2]);
}

const AppCommandRegistrar gProfiles(
    {"profiles", "profiles list | import FILE | export NAME FILE | use NAME | edit [--doc FILE] [--expand all] [--png OUT] [--rtl] | dialog [--doc FILE] [--png OUT] [--rtl]",
     "list, import, export and choose the stored preflight profiles; show a profile's rules",
     "Works on the preflight profiles stored in the application state folder\n"
     "(--session DIR).\n"
     "  list               every stored profile, \"*\" before the working one, with\n"
     "                     how many of its rules are on\n"
     "  import FILE        adds the profile of an interchange file (.lyprofile); a\n"
     "                     name that is taken gets a number (\"Print 1\")\n"
     "  export NAME FILE   writes the stored profile NAME (as stored or as shown) to\n"
     "                     an interchange file\n"
     "  use NAME           makes the stored profile NAME the working profile\n"
     "  edit               opens the rules tree of the profiles dialog for the working\n"
     "                     profile (the front document's profile in use with --doc) and\n"
     "                     prints it as its user reads it: the General node, each\n"
     "                     category and rule with its box ([x] on, [ ] off, [-] some),\n"
     "                     and with --expand all every rule's parameters, \"(off)\" after\n"
     "                     what cannot be used; --png writes a picture of it, --rtl\n"
     "                     shows it right to left (Hebrew). `layoria run` scripts open\n"
     "                     the same tree with \"open 5010\" and drive it\n"
     "  dialog             opens the profiles dialog on the stored profiles (and, with\n"
     "                     --doc, the document's embedded profile, underlined: \"_\"),\n"
     "                     prints its profile list (\"> \" before the selected one),\n"
     "                     the name and the embedded profile, writes a picture with\n"
     "                     --png and closes it without changes. `layoria run` scripts\n"
     "                     open it with \"dialog 5000\" and work in it\n"
     "A file that cannot be read or is not a valid profile, or a profile that is not\n"
     "there, exits with status 2.\n",
     Run});

}  // namespace

}  // namespace layoria::app
