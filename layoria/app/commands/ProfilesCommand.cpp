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
#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

namespace layoria::app {

namespace fs = std::filesystem;
using layoria::preflight::PreflightEngine;

namespace {

// Translates a by-value copy, so the caller keeps the stored key. Stored names and descriptions
// may be translation keys: compare and look up with the untranslated string, and use this result
// for output or for comparing texts as read.
std::string Shown(ZmString text) {
  text.Translate();
  return text.GetUTF8String();
}

// Gives a null list when there is no preflight manager, which is why the loops in List and SameAs
// test the list before asking for its count.
InterfacePtr<IPreflightProfileList> ApplicationProfiles() {
  InterfacePtr<IPreflightManager> manager(QueryPreflightManager());
  return InterfacePtr<IPreflightProfileList>(manager ? manager->QueryApplicationProfileList() : nullptr);
}

InterfacePtr<IPreflightProfile> FindProfile(const std::string& name) { return ProfileNames::Find(name); }

// What the state folder says after a change: a failed write is a failure.
int SavedStatus(PreflightEngine& engine) {
  // An empty error text counts as a completed save. The changing actions call this after their
  // edit and print their success line only if it returns kExitSuccess, so a change that did not
  // reach the state folder is not announced as done.
  if (engine.GetLastSaveError().empty()) return kExitSuccess;
  std::cerr << "layoria: " << engine.GetLastSaveError() << "\n";
  return kExitFailure;
}

// Walks the list in stored order and counts the active rules of each profile. A profile with five
// rules, three of them on, ends in "(3 of 5 rules on)"; one without a rule list shows "0 of 0".
int List(std::ostream& out) {
  InterfacePtr<IPreflightProfileList> list(ApplicationProfiles());
  InterfacePtr<IPreflightManager> manager(QueryPreflightManager());
  InterfacePtr<IPreflightOptions> options(manager->QueryApplicationOptions());
  // With no options object the working name is empty, so the star goes only to a profile whose
  // stored name equals this text.
  const std::string working = options ? options->GetProfileName().GetUTF8String() : std::string();
  for (int32 n = 0; list && n < list->GetProfileCount(); ++n) {
    InterfacePtr<IPreflightProfile> profile(list->QueryNthProfile(n));
    if (!profile) continue;
    InterfacePtr<IPreflightRuleList> rules(profile->QueryRuleList());
    int32 on = 0, all = rules ? rules->GetRuleCount() : 0;
    for (int32 r = 0; r < all; ++r)
      if (InterfacePtr<IPreflightRuleInfo> rule(rules->QueryNthRule(r)); rule && rule->IsOn()) ++on;
    const std::string stored = profile->GetName().GetUTF8String();
    // Both tests use the stored name rather than the translated one, because the working profile's
    // name and the built-in key are held in stored form. Only the printed name is translated.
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
    // The lambda has its own copy of the profile data, so translating the description here changes
    // neither the caller's data nor the stored profile.
    profile.fDescription = WideString(Shown(ZmString(profile.fDescription)));
    return profile;
  };
  // The wanted side is converted once, before the loop. Comparing whole JSON values means that
  // anything ToJson writes takes part in the comparison, not just the rules.
  const nlohmann::json wanted = preflight::ProfileJson::ToJson(shownDescription(data));
  for (int32 n = 0; list && n < list->GetProfileCount(); ++n) {
    InterfacePtr<IPreflightProfile> profile(list->QueryNthProfile(n));
    if (!profile) continue;
    preflight::ProfileData stored = preflight::ProfileJson::FromProfile(profile.get());
    // Must be worked out before the stored name is overwritten below. It accepts a file that
    // carries the stored name as well as one that carries the name as the user sees it.
    const bool sameName = stored.fName == data.fName || ProfileNames::Shown(profile.get()) == data.fName.GetUTF8String();
    // With both names made equal, a difference between stored and shown form can no longer make
    // the JSON differ. The name has already been judged by sameName.
    stored.fName = data.fName;
    if (sameName && preflight::ProfileJson::ToJson(shownDescription(stored)) == wanted) return profile;
  }
  return InterfacePtr<IPreflightProfile>();
}

// Goes from the cheapest outcome to the most invasive: an unreadable file stops first, an
// identical stored profile ends in success without a change, then --replace tries to overwrite,
// and otherwise the profile is added.
int Import(PreflightEngine& engine, const std::string& file, bool replace) {
  preflight::ProfileData data;
  std::string readError;
  if (preflight::InterchangeFile::Read(LYFile(fs::absolute(file)), &data, &readError) != kSuccess) {
    std::cerr << "layoria: " << readError << "\n";
    return kExitFailure;
  }
  // Comes before the replace branch, so --replace with an unchanged file also reports "already
  // stored" and writes nothing.
  if (InterfacePtr<IPreflightProfile> same = SameAs(data); same) {
    std::cout << "already stored as " << ProfileNames::Shown(same.get()) << "; nothing imported\n";
    return kExitSuccess;
  }
  InterfacePtr<IPreflightProfileList> list(ApplicationProfiles());
  if (replace) {
    // A negative index means that no stored profile has the file's name. The replace branch is
    // then left and the file is imported as a new profile, so --replace does not require an
    // existing one.
    const int32 index = list->GetProfileIndex(data.fName);
    if (index >= 0) {
      // Both conditions are needed for the refusal: the match is the first entry of the list and
      // the file's name is the built-in key. Another profile at the first position can still be
      // replaced.
      if (list->GetNthProfileUID(index) == list->GetNthProfileUID(0) &&
          data.fName.GetUTF8String() == kDefaultProfileNameKey) {
        std::cerr << "layoria: the built-in profile cannot be replaced\n";
        return kExitUsage;
      }
      // OverwriteProfile takes a profile object, not parsed data, so the data is first built as a
      // profile in a temporary database. The database is declared before the pointer into it and
      // is therefore destroyed after that pointer.
      DataBase scratch(WideString("import"));
      const UID uid = preflight::ProfileJson::CreateProfile(&scratch, data);
      InterfacePtr<IPreflightProfile> source(
          static_cast<IPreflightProfile*>(UIDRef(&scratch, uid).Instantiate(IID_IPREFLIGHTPROFILE)));
      // Addresses the existing entry by its UID in the list's own database, so the overwrite goes
      // to that entry instead of adding a second one.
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
  // Takes the path and not the data parsed above, which served only the duplicate and replace
  // checks. The UID it returns is the way to find the new entry.
  if (PreflightCmdUtils::ImportProfile(LYFile(fs::absolute(file)), &uid, &error) != kSuccess) {
    // Prefers the importer's own message and falls back to a general one with the file name when
    // that message is empty.
    std::cerr << "layoria: " << (error.empty() ? file + ": cannot be imported" : error.GetUTF8String()) << "\n";
    return kExitFailure;
  }
  // The name is read back from the stored entry because it can differ from the one in the file: a
  // taken name gets a number, such as "Print 1".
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
    // The JSON form keeps the stored name and adds the translated one under its own key, so a
    // script can use either.
    nlohmann::json out = preflight::ProfileJson::ToJson(data, true);
    out["shownName"] = ProfileNames::Shown(profile.get());
    // Indents by two spaces and leaves non-ASCII characters unescaped. The replace handler puts a
    // replacement character where the text is not valid UTF-8; the default handler would throw in
    // the middle of the output.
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
  // The level is checked before the profile is looked up, so a misspelled severity is a usage
  // error even when the profile does not exist either.
  if (!preflight::ProfileJson::SeverityFromName(level, &severity))
    throw UsageError{"profiles severity: " + level + ": the severities are error, warning and info"};
  InterfacePtr<IPreflightProfile> profile(FindProfile(name));
  if (!profile) {
    std::cerr << "layoria: " << ProfileNames::NotFound(name) << "\n";
    return kExitUsage;
  }
  // Tested on the stored name, so the refusal applies whichever form of the name the user typed.
  if (profile->GetName().GetUTF8String() == kDefaultProfileNameKey) {
    std::cerr << "layoria: the built-in profile cannot be changed; import a copy of it under another name\n";
    return kExitUsage;
  }
  // From here the change is made on a plain data copy: one rule's severity is altered, a whole
  // profile is rebuilt from the data, and that profile overwrites the stored one. Until the
  // overwrite the stored profile is untouched.
  preflight::ProfileData data = preflight::ProfileJson::FromProfile(profile.get());
  // The ID must match exactly, including case, since the UTF-8 strings are compared as they are.
  // An unknown ID ends the command before anything is written.
  auto rule = std::find_if(data.fRules.begin(), data.fRules.end(),
                           [&](const preflight::ProfileData::Rule& r) { return r.fID.GetUTF8String() == ruleID; });
  if (rule == data.fRules.end()) {
    std::cerr << "layoria: no rule " << ruleID << " (see layoria rules)\n";
    return kExitUsage;
  }
  rule->fSeverity = severity;
  InterfacePtr<IPreflightProfileList> list(ApplicationProfiles());
  // Looks up by the profile's own stored name and not by the argument, which may be the shown
  // form.
  const int32 index = list->GetProfileIndex(WideString(profile->GetName().GetUTF8String()));
  DataBase scratch(WideString("severity"));
  const UID uid = preflight::ProfileJson::CreateProfile(&scratch, data);
  InterfacePtr<IPreflightProfile> source(
      static_cast<IPreflightProfile*>(UIDRef(&scratch, uid).Instantiate(IID_IPREFLIGHTPROFILE)));
  // The index is tested first, so a negative one is not passed on to GetNthProfileUID.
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
  // Taken before the deletion because the success message needs the name after the entry has gone.
  const ZmString stored = profile->GetName();
  const int32 index = list->GetProfileIndex(WideString(stored.GetUTF8String()));
  // A profile missing from the list becomes kFailure without a call to DeleteProfile, and so ends
  // in the general message below.
  const ErrorCode error = index < 0 ? kFailure
                                    : PreflightCmdUtils::DeleteProfile(
                                          UIDRef(list->GetProfileDataBase(), list->GetNthProfileUID(index)));
  // Here the refusal for the built-in profile comes from DeleteProfile as an error code of its
  // own, unlike Import and SetSeverity, which test for it themselves. It is reported as a usage
  // error rather than a failure.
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
  // Only the bare "-" selects standard output. A file of that name can still be written as "./-",
  // which takes the path below.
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
  // Copies the current settings into a new options object first, then sets the name. In the
  // reverse order the copy would bring the old profile name back; without the copy the other
  // settings would be lost.
  options->CopyOptions(current.get());
  options->SetProfileName(profile->GetName());
  if (PreflightCmdUtils::SetApplicationOptions(options.get()) != kSuccess) {
    std::cerr << "layoria: the working profile cannot be set\n";
    return kExitFailure;
  }
  return SavedStatus(engine);
}

// Filled by the callbacks set up in Declare while the command line is parsed, and read by Run
// afterwards. It is held by shared pointer because the parser's callbacks and the returned command
// both refer to it.
struct Arguments {
  std::string fAction;
  std::vector<std::string> fOperands;  // in the action's order
  bool fJson = false;
  bool fReplace = false;
  bool fExpandAll = false;
  WindowArguments fWindow;  // edit and dialog
};

// Dispatches on the action name. The edit and dialog actions get the global options and return
// before a host is started here; the rest share the host start, the engine check and the warnings
// below.
int Run(const GlobalOptions& globals, const Arguments& arguments) {
  const std::string& action = arguments.fAction;
  const std::vector<std::string>& operands = arguments.fOperands;
  const bool json = arguments.fJson, replace = arguments.fReplace;
  if (action.empty())
    throw UsageError{"profiles needs list, show NAME, import FILE, export NAME FILE, delete NAME, severity, use NAME, edit or dialog"};
  if (action == "edit") return RunProfilesEdit(globals, arguments.fWindow, arguments.fExpandAll);
  if (action == "dialog") return RunProfilesDialog(globals, arguments.fWindow);
  for (const std::string& operand : operands)
    if (operand.empty()) throw UsageError{"profiles " + action + ": an empty argument"};

  // Held until Run returns, so the application object outlives the use of the engine and the
  // profiles in the action functions.
  auto application = HostRun::Start(globals);
  if (!application) return kExitFailure;
  PreflightEngine* engine = PreflightEngine::Current();
  if (!engine) {
    std::cerr << "layoria: the preflight engine is not running\n";
    return kExitFailure;
  }
  // Warnings go to standard error, which keeps standard output clear for the JSON of show and the
  // text of an export to "-".
  for (const std::string& warning : engine->GetWarnings()) std::cerr << "layoria: warning: " << warning << "\n";
  if (action == "list") return List(std::cout);
  // Indexing the operands without a size check relies on Declare, which makes every positional of
  // an action required. An operand made optional there would need a check here.
  if (action == "show") return Show(operands[0], json);
  if (action == "import") return Import(*engine, operands[0], replace);
  if (action == "delete") return Delete(*engine, operands[0]);
  if (action == "severity") return SetSeverity(*engine, operands[0], operands[1], operands[2]);
  if (action == "use") return Use(*engine, operands[0]);
  // Export is what remains, since the other names in Declare's table are handled above. A new
  // action added to that table needs its own line before this one.
  return Export(operands[0], operands[1]);
}

// Each action is a subcommand of its own, its operands in order.
ParsedCommand Declare(CLI::App& app) {
  auto arguments = std::make_shared<Arguments>();
  // Allows no subcommand as well as one. A bare "profiles" therefore parses, leaves the action
  // empty and gets the usage message from Run.
  app.require_subcommand(0, 1);
  struct Action {
    const char* fName;
    const char* fSummary;
    std::vector<std::pair<const char*, const char*>> fOperands;  // name, what it is
  };
  // The order of the operands in this table is the order in which Run indexes them: for severity,
  // 0 is the profile, 1 the rule and 2 the level. Reordering one side without the other would swap
  // the arguments.
  const Action actions[] = {
      {"list", "every stored profile, \"*\" before the working one, with how many of its rules are on", {}},
      {"show", "the profile's description and each rule, on or off, with its ID", {{"NAME", "the profile"}}},
      {"import", "adds the profile of an interchange file (.lyprofile)", {{"FILE", "the interchange file"}}},
      {"export", "writes a stored profile to an interchange file",
       {{"NAME", "the profile"}, {"FILE", "the interchange file; - for standard output"}}},
      {"delete", "removes a stored profile (never the built-in one)", {{"NAME", "the profile"}}},
      {"severity", "how much a rule's problems matter in a stored profile",
       {{"NAME", "the profile"}, {"RULE_ID", "the rule"}, {"SEVERITY", "error, warning or info"}}},
      {"use", "makes a stored profile the working profile", {{"NAME", "the profile"}}},
      {"edit", "prints (and pictures) the rules tree of the profiles dialog for the working profile", {}},
      {"dialog", "opens the profiles dialog, prints its profile list and closes it without changes", {}},
  };
  for (const Action& action : actions) {
    CLI::App* sub = app.add_subcommand(action.fName, action.fSummary);
    // A CLI11 subcommand takes over its parent's footer when it is created; the empty one keeps
    // that text out of the help of each action.
    sub->footer("");
    // Copies the name into a string and shares ownership of the arguments, as the callback runs
    // after Declare has returned and its local table is gone.
    sub->callback([arguments, name = std::string(action.fName)] { arguments->fAction = name; });
    // Operands are collected in order into one list, each its own positional.
    auto slots = std::make_shared<std::vector<std::string>>(action.fOperands.size());
    for (std::size_t n = 0; n < action.fOperands.size(); ++n)
      sub->add_option(action.fOperands[n].first, (*slots)[n], action.fOperands[n].second)->required();
    // Runs once the subcommand has been parsed. For export with "Basic" and "a.lyprofile" the two
    // slots become fOperands[0] and fOperands[1]. Capturing the slots also keeps them alive for
    // the bound options.
    sub->parse_complete_callback([arguments, slots] { arguments->fOperands = *slots; });
    const std::string name = action.fName;
    // The flag writes straight into the shared arguments, so it is offered only where Run passes
    // it on: --json to Show, and likewise --replace to Import.
    if (name == "show") sub->add_flag("--json", arguments->fJson, "the profile as its interchange file has it");
    if (name == "import")
      sub->add_flag("--replace", arguments->fReplace, "overwrite the stored profile of the file's name instead");
    if (name == "edit") {
      sub->add_option_function<std::string>(
             "--expand",
             [arguments](const std::string& value) {
               // Any value but "all" is raised as a CLI11 validation error, so it is reported as a
               // parsing problem before Run starts.
               if (value != "all") throw CLI::ValidationError("--expand takes all, not " + value);
               arguments->fExpandAll = true;
             },
             "all: every rule's parameters")
          ->type_name("all");
    }
    // The edit and dialog actions declare their options on the same fWindow. They cannot collide,
    // because at most one subcommand is accepted per call.
    if (name == "edit") arguments->fWindow.Declare(*sub, "the rules tree");
    if (name == "dialog") arguments->fWindow.Declare(*sub, "the dialog");
  }
  // The returned command owns a share of the arguments, so the values that the parser stored are
  // still there when it is called after Declare has ended.
  return [arguments](const GlobalOptions& globals) { return Run(globals, *arguments); };
}

// A namespace-scope object whose construction passes the command's name, help text and Declare to
// the registrar; nothing else in this code refers to it. The help text describes behaviour
// implemented above, such as the accepted names, and has to change along with it.
const AppCommandRegistrar gProfiles(
    {"profiles", "",
     "list, show, import, export, delete and choose the stored preflight profiles; show a profile's rules",
     "Works on the preflight profiles stored in the application state folder\n"
     "(--session DIR); `layoria profiles ACTION --help` tells about one action.\n"
     "  import: a name that is taken gets a number (\"Print 1\"), and a profile that is\n"
     "    stored already, the same in every rule, is not stored twice\n"
     "  severity: reports show it; preflight --fail-on chooses which problems fail a run\n"
     "  edit: prints the rules tree as its user reads it: the General node, each\n"
     "    category and rule with its box ([x] on, [ ] off, [-] some), and with\n"
     "    --expand all every rule's parameters, \"(off)\" after what cannot be used;\n"
     "    the tree is of the front document's profile in use with --doc. `layoria run`\n"
     "    scripts open the same tree with \"open 5010\" and drive it\n"
     "  dialog: with --doc, the document's embedded profile too, underlined (\"_\");\n"
     "    prints \"> \" before the selected profile, the name and the embedded profile.\n"
     "    `layoria run` scripts open it with \"dialog 5000\" and work in it\n"
     "NAME is the name as stored or as shown, a built-in profile's with or without its\n"
     "brackets (\"Basic\"). A profile that is not there exits with status 2, a file\n"
     "that cannot be read or is not a valid profile with status 3.\n",
     nullptr, Declare});

}  // namespace

}  // namespace layoria::app
