// layoria profiles: the stored preflight profiles of the application state
// (--session DIR): list, show, import, export, delete and choose them.
#include <algorithm>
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
#include "layoria/app/ProfileNames.h"
#include "layoria/app/commands/ProfilesDialog.h"
#include "layoria/app/commands/ProfilesEdit.h"
#include "layoria/core/DataBase.h"
#include "layoria/preflight/InterchangeFile.h"
#include "layoria/preflight/PreflightEngine.h"
#include "layoria/preflight/ProfileJson.h"
#include <nlohmann/json.hpp>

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

InterfacePtr<IPreflightProfile> FindProfile(const std::string& name) { return ProfileNames::Find(name); }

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

// The stored profile with the same name, description and rules as |data|
// (its name as stored or as shown); null when there is none.
InterfacePtr<IPreflightProfile> SameAs(const preflight::ProfileData& data) {
  InterfacePtr<IPreflightProfileList> list(ApplicationProfiles());
  // Descriptions compared as read: the built-in profile's is a translation key.
  auto shownDescription = [](preflight::ProfileData profile) {
    profile.fDescription = WideString(Shown(ZmString(profile.fDescription)));
    return profile;
  };
  const nlohmann::json wanted = preflight::ProfileJson::ToJson(shownDescription(data));
  for (int32 n = 0; list && n < list->GetProfileCount(); ++n) {
    InterfacePtr<IPreflightProfile> profile(list->QueryNthProfile(n));
    if (!profile) continue;
    preflight::ProfileData stored = preflight::ProfileJson::FromProfile(profile.get());
    const bool sameName = stored.fName == data.fName || ProfileNames::Shown(profile.get()) == data.fName.GetUTF8String();
    stored.fName = data.fName;
    if (sameName && preflight::ProfileJson::ToJson(shownDescription(stored)) == wanted) return profile;
  }
  return InterfacePtr<IPreflightProfile>();
}

int Import(PreflightEngine& engine, const std::string& file, bool replace) {
  preflight::ProfileData data;
  std::string readError;
  if (preflight::InterchangeFile::Read(LYFile(fs::absolute(file)), &data, &readError) != kSuccess) {
    std::cerr << "layoria: " << readError << "\n";
    return kExitFailure;
  }
  if (InterfacePtr<IPreflightProfile> same = SameAs(data); same) {
    std::cout << "already stored as " << ProfileNames::Shown(same.get()) << "; nothing imported\n";
    return kExitSuccess;
  }
  InterfacePtr<IPreflightProfileList> list(ApplicationProfiles());
  if (replace) {
    const int32 index = list->GetProfileIndex(data.fName);
    if (index >= 0) {
      if (list->GetNthProfileUID(index) == list->GetNthProfileUID(0) &&
          data.fName.GetUTF8String() == kDefaultProfileNameKey) {
        std::cerr << "layoria: the built-in profile cannot be replaced\n";
        return kExitUsage;
      }
      DataBase scratch(WideString("import"));
      const UID uid = preflight::ProfileJson::CreateProfile(&scratch, data);
      InterfacePtr<IPreflightProfile> source(
          static_cast<IPreflightProfile*>(UIDRef(&scratch, uid).Instantiate(IID_IPREFLIGHTPROFILE)));
      const UIDRef target(list->GetProfileDataBase(), list->GetNthProfileUID(index));
      if (!source || PreflightCmdUtils::OverwriteProfile(source.get(), target) != kSuccess) {
        std::cerr << "layoria: " << file << ": the stored profile could not be replaced\n";
        return kExitFailure;
      }
      const int saved = SavedStatus(engine);
      if (saved == kExitSuccess) std::cout << "replaced " << data.fName.GetUTF8String() << "\n";
      return saved;
    }
  }
  UID uid = kInvalidUID;
  WideString error;
  if (PreflightCmdUtils::ImportProfile(LYFile(fs::absolute(file)), &uid, &error) != kSuccess) {
    std::cerr << "layoria: " << (error.empty() ? file + ": cannot be imported" : error.GetUTF8String()) << "\n";
    return kExitFailure;
  }
  InterfacePtr<IPreflightProfile> profile(list->QueryNthProfile(list->GetProfileIndexByUID(uid)));
  const int saved = SavedStatus(engine);
  if (profile && saved == kExitSuccess) std::cout << "imported " << Shown(profile->GetName()) << "\n";
  return saved;
}

int Show(const std::string& name, bool json) {
  InterfacePtr<IPreflightProfile> profile(FindProfile(name));
  if (!profile) {
    std::cerr << "layoria: " << ProfileNames::NotFound(name) << "\n";
    return kExitUsage;
  }
  const preflight::ProfileData data = preflight::ProfileJson::FromProfile(profile.get());
  if (json) {
    nlohmann::json out = preflight::ProfileJson::ToJson(data, true);
    out["shownName"] = ProfileNames::Shown(profile.get());
    std::cout << out.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
    return kExitSuccess;
  }
  std::cout << ProfileNames::Shown(profile.get()) << "\n";
  if (!data.fDescription.empty()) std::cout << "  " << Shown(ZmString(data.fDescription)) << "\n";
  InterfacePtr<IPreflightRuleList> rules(profile->QueryRuleList());
  for (int32 r = 0; rules && r < rules->GetRuleCount(); ++r) {
    InterfacePtr<IPreflightRuleInfo> rule(rules->QueryNthRule(r));
    if (!rule) continue;
    std::cout << (rule->IsOn() ? "  [x] " : "  [ ] ") << Shown(rule->GetDisplayName()) << " ("
              << rule->GetRuleID().GetUTF8String() << ")\n";
  }
  return kExitSuccess;
}

// Sets how much a rule's problems matter in a stored profile.
int SetSeverity(PreflightEngine& engine, const std::string& name, const std::string& ruleID, const std::string& level) {
  int32 severity = kPreflightSeverityError;
  if (!preflight::ProfileJson::SeverityFromName(level, &severity))
    throw UsageError{"profiles severity: " + level + ": the severities are error, warning and info"};
  InterfacePtr<IPreflightProfile> profile(FindProfile(name));
  if (!profile) {
    std::cerr << "layoria: " << ProfileNames::NotFound(name) << "\n";
    return kExitUsage;
  }
  if (profile->GetName().GetUTF8String() == kDefaultProfileNameKey) {
    std::cerr << "layoria: the built-in profile cannot be changed; import a copy of it under another name\n";
    return kExitUsage;
  }
  preflight::ProfileData data = preflight::ProfileJson::FromProfile(profile.get());
  auto rule = std::find_if(data.fRules.begin(), data.fRules.end(),
                           [&](const preflight::ProfileData::Rule& r) { return r.fID.GetUTF8String() == ruleID; });
  if (rule == data.fRules.end()) {
    std::cerr << "layoria: no rule " << ruleID << " (see layoria rules)\n";
    return kExitUsage;
  }
  rule->fSeverity = severity;
  InterfacePtr<IPreflightProfileList> list(ApplicationProfiles());
  const int32 index = list->GetProfileIndex(WideString(profile->GetName().GetUTF8String()));
  DataBase scratch(WideString("severity"));
  const UID uid = preflight::ProfileJson::CreateProfile(&scratch, data);
  InterfacePtr<IPreflightProfile> source(
      static_cast<IPreflightProfile*>(UIDRef(&scratch, uid).Instantiate(IID_IPREFLIGHTPROFILE)));
  if (index < 0 || !source ||
      PreflightCmdUtils::OverwriteProfile(source.get(), UIDRef(list->GetProfileDataBase(), list->GetNthProfileUID(index))) !=
          kSuccess) {
    std::cerr << "layoria: the profile could not be changed\n";
    return kExitFailure;
  }
  const int saved = SavedStatus(engine);
  if (saved == kExitSuccess) std::cout << ruleID << " is now " << level << " in " << ProfileNames::Shown(profile.get()) << "\n";
  return saved;
}

int Delete(PreflightEngine& engine, const std::string& name) {
  InterfacePtr<IPreflightProfile> profile(FindProfile(name));
  if (!profile) {
    std::cerr << "layoria: " << ProfileNames::NotFound(name) << "\n";
    return kExitUsage;
  }
  InterfacePtr<IPreflightProfileList> list(ApplicationProfiles());
  const ZmString stored = profile->GetName();
  const int32 index = list->GetProfileIndex(WideString(stored.GetUTF8String()));
  const ErrorCode error = index < 0 ? kFailure
                                    : PreflightCmdUtils::DeleteProfile(
                                          UIDRef(list->GetProfileDataBase(), list->GetNthProfileUID(index)));
  if (error == kPreflightBuiltInProfileError) {
    std::cerr << "layoria: the built-in profile cannot be deleted\n";
    return kExitUsage;
  }
  if (error != kSuccess) {
    std::cerr << "layoria: the profile could not be deleted (error " << error << ")\n";
    return kExitFailure;
  }
  const int saved = SavedStatus(engine);
  if (saved == kExitSuccess) std::cout << "deleted " << Shown(stored) << "\n";
  return saved;
}

int Export(const std::string& name, const std::string& file) {
  InterfacePtr<IPreflightProfile> profile(FindProfile(name));
  if (!profile) {
    std::cerr << "layoria: " << ProfileNames::NotFound(name) << "\n";
    return kExitUsage;
  }
  if (file == "-") {  // standard output
    std::cout << preflight::InterchangeFile::Text(preflight::ProfileJson::FromProfile(profile.get()));
    return kExitSuccess;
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
    std::cerr << "layoria: " << ProfileNames::NotFound(name) << "\n";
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
  if (args.empty())
    throw UsageError{"profiles needs list, show NAME, import FILE, export NAME FILE, delete NAME, use NAME, edit or dialog"};
  const std::string& action = args[0];
  if (action == "edit") return RunProfilesEdit(globals, std::vector<std::string>(args.begin() + 1, args.end()));
  if (action == "dialog") return RunProfilesDialog(globals, std::vector<std::string>(args.begin() + 1, args.end()));
  std::vector<std::string> operands;
  bool json = false, replace = false, operandsOnly = false;
  for (std::size_t i = 1; i < args.size(); ++i) {
    if (args[i].empty()) throw UsageError{"profiles " + action + ": an empty argument"};
    const bool option = !operandsOnly && args[i].size() > 1 && args[i][0] == '-';
    if (!option) operands.push_back(args[i]);
    else if (args[i] == "--") operandsOnly = true;
    else if (args[i] == "--json" && action == "show") json = true;
    else if (args[i] == "--replace" && action == "import") replace = true;
    else throw UsageError{"profiles " + action + ": unknown argument " + args[i]};
  }
  const std::size_t wanted = action == "list" ? 0
                             : action == "import" || action == "use" || action == "show" || action == "delete" ? 1
                             : action == "export" ? 2
                             : action == "severity" ? 3
                                                  : 99;
  if (wanted == 99) throw UsageError{"unknown profiles action '" + action + "'"};
  if (operands.size() != wanted)
    throw UsageError{action == "list"     ? "profiles list takes no arguments"
                     : action == "import" ? "profiles import takes one FILE"
                     : action == "export" ? "profiles export takes a NAME and a FILE"
                     : action == "severity" ? "profiles severity takes a NAME, a RULE_ID and error, warning or info"
                                          : "profiles " + action + " takes one NAME"};

  auto application = HostRun::Start(globals);
  if (!application) return kExitFailure;
  PreflightEngine* engine = PreflightEngine::Current();
  if (!engine) {
    std::cerr << "layoria: the preflight engine is not running\n";
    return kExitFailure;
  }
  for (const std::string& warning : engine->GetWarnings()) std::cerr << "layoria: warning: " << warning << "\n";
  if (action == "list") return List(std::cout);
  if (action == "show") return Show(operands[0], json);
  if (action == "import") return Import(*engine, operands[0], replace);
  if (action == "delete") return Delete(*engine, operands[0]);
  if (action == "severity") return SetSeverity(*engine, operands[0], operands[1], operands[2]);
  if (action == "use") return Use(*engine, operands[0]);
  return Export(operands[0], operands[1]);
}

const AppCommandRegistrar gProfiles(
    {"profiles",
     "profiles list | show NAME [--json] | import FILE [--replace] | export NAME FILE | delete NAME | "
     "severity NAME RULE_ID error|warning|info | use NAME | "
     "edit [--doc FILE] [--expand all] [--png OUT] [--rtl] | dialog [--doc FILE] [--png OUT] [--rtl]",
     "list, show, import, export, delete and choose the stored preflight profiles; show a profile's rules",
     "Works on the preflight profiles stored in the application state folder\n"
     "(--session DIR).\n"
     "  list               every stored profile, \"*\" before the working one, with\n"
     "                     how many of its rules are on\n"
     "  show NAME          the profile's description and each rule, on or off, with\n"
     "                     its ID; --json the profile as its interchange file has it\n"
     "  import FILE        adds the profile of an interchange file (.lyprofile); a\n"
     "                     name that is taken gets a number (\"Print 1\"), and a profile\n"
     "                     that is stored already, the same in every rule, is not\n"
     "                     stored twice; --replace overwrites the stored profile of\n"
     "                     that name instead\n"
     "  delete NAME        removes a stored profile (never the built-in one)\n"
     "  severity NAME RULE_ID error|warning|info\n"
     "                     how much the rule's problems matter in the stored profile\n"
     "                     NAME (reports show it; preflight --fail-on chooses which\n"
     "                     fail a run)\n"
     "  export NAME FILE   writes the stored profile NAME to an interchange file (FILE\n"
     "                     - for standard output)\n"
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
     "NAME is the name as stored or as shown, a built-in profile's with or without its\n"
     "brackets (\"Basic\"). A profile that is not there exits with status 2, a file\n"
     "that cannot be read or is not a valid profile with status 3.\n",
     Run});

}  // namespace

}  // namespace layoria::app
