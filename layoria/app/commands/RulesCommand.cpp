// layoria rules: every native preflight rule with its category and its
// parameter tree, as the rule UI on the engine's rule objects describes it.
#include <cstdio>
#include <iostream>
#include <set>
#include <sstream>

#include "host/core/InterfacePtr.h"
#include "host/preflight/IPreflightManager.h"
#include "host/preflight/IPreflightRuleData.h"
#include "host/preflight/IPreflightRuleInfo.h"
#include "host/preflight/IPreflightRuleRegistry.h"
#include "host/preflight/ui/IPreflightRuleUI.h"
#include "host/preflight/ui/PreflightRuleUIParamEntry.h"
#include "host/ui/IControlView.h"
#include "layoria/app/HostRun.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

namespace layoria::app {

namespace {
// Translate works in place, so a copy is translated and the caller's key stays usable as a key.
std::string Translated(const ZmString& key) {
  ZmString text(key);
  text.Translate();
  return text.GetUTF8String();
}

// An empty name means there is no unit to mention, and PrintParameter then leaves the fact out. A
// code not listed stays visible by its number: 42 gives "unit type 42".
std::string UnitName(int32 unit) {
  switch (unit) {
    case kParamUnitNone: return "";
    case kParamUnitHorizontal: return "horizontal distance (pt)";
    case kParamUnitVertical: return "vertical distance (pt)";
    case kParamUnitDistance: return "distance (pt)";
    case kParamUnitMeasure3: return "measurement of kind 3";
    case kParamUnitTextSize: return "text size (pt)";
    case kParamUnitStrokeWeight: return "stroke weight (pt)";
    case kParamUnitMeasure6: return "measurement of kind 6";
    case kParamUnitEdgeGroup: return "group of four edges";
    case kParamUnitSizeGroup: return "group of width and height";
    case kParamUnitChoice: return "choice";
    case kParamUnitGroup: return "group";
    default: return "unit type " + std::to_string(unit);
  }
}

// A parameter's label as a list shows it: without the colon that ends it in
// the dialog ("Top" for "Top:").
std::string LabelText(const ZmString& label) {
  // An empty label is not looked up at all. The loop below strips colons and spaces in whatever
  // order they end the text, so "Top : " also becomes "Top".
  std::string text = label.empty() ? std::string() : Translated(label);
  while (!text.empty() && (text.back() == ':' || text.back() == ' ')) text.pop_back();
  return text;
}

// The value alone as JSON.
nlohmann::json ValueJson(const ScriptData& value) {
  // Numbers and booleans keep their JSON type. A value of another type, an empty one included,
  // becomes null.
  switch (value.GetType()) {
    case ScriptData::s_boolean: return value.GetBoolean();
    case ScriptData::s_int16: return value.GetInt16();
    case ScriptData::s_int32: return value.GetInt32();
    case ScriptData::s_real: return value.GetReal();
    case ScriptData::s_string: return value.GetString().GetUTF8String();
    default: return nullptr;
  }
}

// The value alone: true, 1200, 0.1, "text".
std::string ValueText(const ScriptData& value) {
  // The stream's default precision applies, so a real is shown with six significant digits:
  // 0.123456789 prints as 0.123457, while ValueJson passes on the full value. Quotes inside a
  // string are not escaped; this text is for reading, not for parsing.
  std::ostringstream out;
  switch (value.GetType()) {
    case ScriptData::s_boolean: out << (value.GetBoolean() ? "true" : "false"); break;
    case ScriptData::s_int16: out << value.GetInt16(); break;
    case ScriptData::s_int32: out << value.GetInt32(); break;
    case ScriptData::s_real: out << value.GetReal(); break;
    case ScriptData::s_string: out << '"' << value.GetString().GetUTF8String() << '"'; break;
    default: out << "none"; break;
  }
  return out.str();
}

// Prints one rule's parameters depth first, a parent before its children. The set of visited keys
// grows through the whole walk, so each rule needs a fresh printer; a reused one would report
// parameters shared with an earlier rule as repeats.
class RuleTreePrinter {
public:
  // The pointers are borrowed and must outlive the printer. ui is used without a test and must not
  // be null; data may be null, and then no parameter has a value.
  RuleTreePrinter(const IPreflightRuleUI* ui, const IPreflightRuleData* data, std::ostream& out)
      : fUI(ui), fData(data), fOut(out) {}

  // The key itself is not printed, which lets the caller start from the root. Nor is it put in the
  // visited set: if a table leads back to the root, the root is printed once as a child, and its
  // own children then stop the walk as repeats.
  void PrintChildren(const ZmString& key, int depth) {
    std::vector<ZmString> children;
    if (!fUI->GetDataParamDirectChildren(key, children)) return;
    for (const ZmString& child : children) {
      // A table that names a parameter beneath itself would never end.
      if (!fVisited.insert(child).second) {
        fOut << Indent(depth) << "[" << child.GetUTF8String() << "] is shown twice in the tree\n";
        continue;
      }
      PrintParameter(child, depth);
      PrintChildren(child, depth + 1);
    }
  }

private:
  // Depth 0 gives 4 spaces, two more than the rule's own line, and depth 2 gives 8.
  static std::string Indent(int depth) { return std::string(4 + 2 * depth, ' '); }

  void PrintParameter(const ZmString& key, int depth) {
    const std::string label = LabelText(fUI->GetDataParemeterDescription(key));
    const int32 unit = fUI->GetDataParemeterUnitType(key);
    // Tells a stored value from the empty fallback passed to GetData; without rule data it stays
    // false.
    bool exists = false;
    const ScriptData value = fData ? fData->GetData(key, ScriptData(), &exists) : ScriptData();

    std::vector<std::string> facts;
    if (!UnitName(unit).empty()) facts.push_back(UnitName(unit));
    // A group only holds other parameters, so a missing value is worth a remark just for the
    // remaining units.
    if (exists)
      facts.push_back(std::string(ScriptData::TypeName(value.GetType())) + " " + ValueText(value));
    else if (unit != kParamUnitEdgeGroup && unit != kParamUnitSizeGroup && unit != kParamUnitGroup)
      facts.push_back("no value");

    // Two outcomes carry limits: a true result is printed as a range, while a false one that still
    // filled in both ends is printed as limits "checked on entry". The maximum is the first of the
    // two output arguments, the minimum the second.
    ScriptData maxData, minData;
    if (fUI->GetDataParemeterRange(key, maxData, minData))
      facts.push_back("range " + ValueText(minData) + " to " + ValueText(maxData));
    else if (!maxData.IsEmpty() && !minData.IsEmpty())
      facts.push_back(ValueText(minData) + " to " + ValueText(maxData) + " checked on entry");

    std::vector<ScriptData> values, labels;
    // Values and labels are parallel lists, read only as far as the shorter one reaches.
    // "(current)" goes to each choice equal to the stored value, and to none when there is no
    // stored value.
    if (fUI->GetDataParemeterMapping(key, values, labels)) {
      std::string choices = "choices:";
      for (std::size_t i = 0; i < values.size() && i < labels.size(); ++i) {
        choices += (i ? ", " : " ") + Translated(ZmString(labels[i].GetString())) + " = " + ValueText(values[i]);
        if (exists && values[i] == value) choices += " (current)";
      }
      facts.push_back(choices);
    }
    // The label's space goes with the label, so an unlabelled parameter starts directly with its
    // bracketed key. The first fact follows a colon and the others a comma, as in "Top [key]:
    // distance (pt), no value".
    fOut << Indent(depth) << label << (label.empty() ? "[" : " [") << key.GetUTF8String() << "]";
    for (std::size_t i = 0; i < facts.size(); ++i) fOut << (i ? ", " : ": ") << facts[i];
    fOut << "\n";
  }

  const IPreflightRuleUI* fUI;
  const IPreflightRuleData* fData;
  std::ostream& fOut;
  // Holds the keys met anywhere in the tree, not just those above the current one, so a parameter
  // listed under two parents is also printed in full only once.
  std::set<ZmString> fVisited;
};

// The parameters below |key| as JSON: stable keys, the label translated.
nlohmann::json ParametersJson(const IPreflightRuleUI* ui, const IPreflightRuleData* data, const ZmString& key,
                              std::set<ZmString>& visited) {
  // Follows the same walk as RuleTreePrinter, but the caller owns the visited set and passes it by
  // reference, so that all levels of the recursion share it. No children gives an empty array, not
  // null.
  nlohmann::json out = nlohmann::json::array();
  std::vector<ZmString> children;
  if (!ui->GetDataParamDirectChildren(key, children)) return out;
  for (const ZmString& child : children) {
    // A repeated key is dropped without a trace here, where the text output prints a line about
    // it.
    if (!visited.insert(child).second) continue;
    const int32 unit = ui->GetDataParemeterUnitType(child);
    // The unit goes out as its numeric code, not as the wording of UnitName, so a reader of the
    // JSON does not depend on that wording.
    nlohmann::json parameter{{"key", child.GetUTF8String()},
                             {"label", LabelText(ui->GetDataParemeterDescription(child))},
                             {"unit", unit}};
    bool exists = false;
    const ScriptData value = data ? data->GetData(child, ScriptData(), &exists) : ScriptData();
    // Without a stored value both fields are absent, which differs from a "default" of null: that
    // means a value of a type ValueJson does not convert.
    if (exists) {
      parameter["type"] = ScriptData::TypeName(value.GetType());
      parameter["default"] = ValueJson(value);
    }
    ScriptData maxData, minData;
    // Only a true result is written. The limits that the text output calls "checked on entry" do
    // not appear in the JSON.
    if (ui->GetDataParemeterRange(child, maxData, minData))
      parameter["range"] = {{"min", ValueJson(minData)}, {"max", ValueJson(maxData)}};
    std::vector<ScriptData> values, labels;
    if (ui->GetDataParemeterMapping(child, values, labels)) {
      nlohmann::json choices = nlohmann::json::array();
      for (std::size_t i = 0; i < values.size() && i < labels.size(); ++i)
        choices.push_back({{"value", ValueJson(values[i])}, {"label", Translated(ZmString(labels[i].GetString()))}});
      parameter["choices"] = std::move(choices);
    }
    nlohmann::json below = ParametersJson(ui, data, child, visited);
    // A parameter without children has no "children" field at all, so readers must not expect an
    // empty array.
    if (!below.empty()) parameter["children"] = std::move(below);
    out.push_back(std::move(parameter));
  }
  return out;
}

// The rule as JSON; "ruleUI" false when the rule object carries none.
nlohmann::json RuleJson(const IPreflightRuleRegistry* registry, const PreflightRuleID& ruleID, const ZmString& category) {
  InterfacePtr<IPreflightRuleInfo> info(registry->QueryRuleInfo(ruleID));
  // A rule whose info object could not be had is still listed, with "onInBuiltInProfile" false.
  nlohmann::json rule{{"id", ruleID.GetUTF8String()},
                      {"name", Translated(registry->GetRuleDisplayName(ruleID))},
                      {"category", category.GetUTF8String()},
                      {"categoryName", Translated(category)},
                      {"onInBuiltInProfile", info && info->IsOn()}};
  InterfacePtr<IPreflightRuleUI> ui(info.get(), IID_IPREFLIGHTRULEUI);
  // Set before the early return, because Run reads this field back from each rule to work out the
  // exit status.
  rule["ruleUI"] = ui != nullptr;
  if (!ui) return rule;
  InterfacePtr<IPreflightRuleData> data(info->QueryRuleData());
  std::set<ZmString> visited;
  // With a rule UI the field is present even if the rule takes no parameters, as an empty array;
  // without one it is absent.
  rule["parameters"] = ui->HasDataParameters() ? ParametersJson(ui.get(), data.get(), ui->GetDataParamRoot(), visited)
                                               : nlohmann::json::array();
  return rule;
}

// False when the rule object carries no rule UI.
bool PrintRule(const IPreflightRuleRegistry* registry, const PreflightRuleID& ruleID, std::ostream& out) {
  InterfacePtr<IPreflightRuleInfo> info(registry->QueryRuleInfo(ruleID));
  out << "  " << Translated(registry->GetRuleDisplayName(ruleID)) << " [" << ruleID.GetUTF8String() << "]"
      << (info && info->IsOn() ? ", on in the built-in profile" : "") << "\n";
  InterfacePtr<IPreflightRuleUI> ui(info.get(), IID_IPREFLIGHTRULEUI);
  if (!ui) {
    out << "    no rule UI (is the Prelumen plug-in loaded?)\n";
    return false;
  }
  // Having no parameters is a normal answer and counts as success, unlike having no rule UI.
  if (!ui->HasDataParameters()) {
    out << "    no parameters\n";
    return true;
  }
  // The panel is created without a parent, just to learn its widget ID, and is held only for this
  // block. The parameter tree is printed afterwards all the same.
  if (InterfacePtr<IControlView> panel(ui->CreateCustomPanel(nullptr)); panel) {
    char id[32];
    std::snprintf(id, sizeof id, "0x%X", panel->GetWidgetID());
    out << "    shown in a panel of its own (widget " << id << ")\n";
  }
  InterfacePtr<IPreflightRuleData> data(info->QueryRuleData());
  RuleTreePrinter(ui.get(), data.get(), out).PrintChildren(ui->GetDataParamRoot(), 0);
  return true;
}

int Run(const GlobalOptions& options, const std::vector<std::string>& args, bool json) {
  auto application = HostRun::Start(options);
  if (!application) return kExitFailure;
  InterfacePtr<IPreflightManager> manager(QueryPreflightManager());
  InterfacePtr<IPreflightRuleRegistry> registry(manager ? manager->QueryRuleRegistry() : nullptr);
  if (!registry) {
    std::cerr << "layoria: the preflight engine is not running\n";
    return kExitFailure;
  }
  // A set, so a rule named twice is checked once, and the order of the arguments has no effect:
  // the output follows the registry.
  const std::set<std::string> wanted(args.begin(), args.end());
  // All names are checked before anything is printed, so a mistyped one leaves no partial output.
  // The check needs the registry, which is why the host is started first.
  for (const std::string& ruleID : wanted)
    if (!registry->IsRegistered(WideString(ruleID))) throw UsageError{"unknown rule " + ruleID};

  bool complete = true;
  nlohmann::json rules = nlohmann::json::array();
  std::vector<ZmString> categories;
  registry->GetCategories(categories);
  for (const ZmString& category : categories) {
    std::vector<PreflightRuleID> ruleIDs;
    registry->GetCategoryRuleIDs(category, ruleIDs);
    // The heading waits for the first rule that passes the filter, so a category with no wanted
    // rule leaves no empty heading.
    bool headed = false;
    for (const PreflightRuleID& ruleID : ruleIDs) {
      // An empty set means no filter: every rule is shown.
      if (!wanted.empty() && !wanted.count(ruleID.GetUTF8String())) continue;
      if (json) {
        rules.push_back(RuleJson(registry.get(), ruleID, category));
        complete = rules.back()["ruleUI"].get<bool>() && complete;
        continue;
      }
      if (!headed) std::cout << Translated(category) << "\n";
      headed = true;
      // PrintRule has to stand on the left of &&: the other way round, one rule without a UI would
      // keep all later rules from being printed.
      complete = PrintRule(registry.get(), ruleID, std::cout) && complete;
    }
  }
  // Written once after the loop, so standard output holds a single object. The replace handler
  // turns invalid UTF-8 into the replacement character, where the default handler would throw and
  // lose the whole result.
  if (json)
    std::cout << nlohmann::json{{"format", "layoria-rules"}, {"version", 1}, {"rules", std::move(rules)}}.dump(
                     2, ' ', false, nlohmann::json::error_handler_t::replace)
              << "\n";
  // A plug-in error makes the run fail even when each rule shown was complete, since the rules it
  // would have supplied may be absent.
  return complete && application->GetPlugInErrors().empty() ? kExitSuccess : kExitFailure;
}

ParsedCommand Declare(CLI::App& app) {
  // The parser writes through references to these two values and the returned function reads them
  // later, after Declare has returned, so they live in shared pointers that the function keeps.
  auto rules = std::make_shared<std::vector<std::string>>();
  auto json = std::make_shared<bool>(false);
  app.add_option("RULE_ID", *rules, "only these rules");
  app.add_flag("--json", *json, "one JSON object: stable keys, the texts in separate fields");
  return [rules, json](const GlobalOptions& options) { return Run(options, *rules, *json); };
}

const AppCommandRegistrar gRules(
    {"rules", "", "list the native preflight rules and their parameters",
     "Prints every native preflight rule (or only the rules named) by category, in the\n"
     "registry's order, with its parameter tree as the rule UI describes it: each\n"
     "parameter's label in the user-interface locale (--locale), its data key, unit,\n"
     "default value, range and choices, children indented beneath their parent.\n"
     "--json prints them as one JSON object instead: stable keys (rule ID, category\n"
     "key, data key, unit code), the texts in separate fields.\n"
     "Exits 3 when a rule carries no rule UI (the Prelumen plug-in did not load).\n",
     nullptr, Declare});
}  // namespace

}  // namespace layoria::app
