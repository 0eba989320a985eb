/*
 * Converts preflight profiles and options between JSON, plain value structs and live profile
 * objects in a database. Reading runs from Parse through FromJson, which validates into a
 * ProfileData, to CreateProfile, which makes the object and fills it with ApplyTo; writing runs
 * back through FromProfile and ToJson. Options take the same route but stop at their value
 * structs. The readers refuse unknown members and report the first problem with a JSON pointer to
 * it, and they assign their result only when everything has passed. The catalog of native rules
 * decides which rules a profile may name and which values each starts with.
 */
#include "layoria/preflight/ProfileJson.h"

#include <algorithm>
#include <set>

#include "host/core/DebugAssert.h"
#include "host/core/IDataBase.h"
#include "host/core/InterfacePtr.h"
#include "host/preflight/IPreflightProfile.h"
#include "host/preflight/IPreflightRuleData.h"
#include "host/preflight/IPreflightRuleInfo.h"
#include "host/preflight/IPreflightRuleList.h"
#include "layoria/core/JsonText.h"
#include "layoria/core/ScriptDataJson.h"
#include "layoria/preflight/NativeRule.h"
#include "layoria/preflight/Profile.h"
#include "layoria/preflight/RuleRegistry.h"

namespace layoria::preflight {

using nlohmann::json;

namespace {
// Returns false so that a check can report and leave in one statement. The error pointer may be
// null, and an empty pointer, meaning the root, is shown as "/".
bool Fail(std::string* error, const std::string& pointer, const std::string& what) {
  if (error) *error = (pointer.empty() ? std::string("/") : pointer) + ": " + what;
  return false;
}

// Escapes a member name for use in a JSON pointer: "a/b~c" becomes "a~1b~0c". Working one
// character at a time keeps the "~" of an inserted "~1" from being escaped again.
std::string Segment(const std::string& key) {
  std::string out;
  for (char c : key) {
    if (c == '~')
      out += "~0";
    else if (c == '/')
      out += "~1";
    else
      out += c;
  }
  return out;
}

// For messages only: text over 60 bytes is cut to its first 60 and "..." is added, so a long id
// cannot swell the error.
std::string Quoted(const std::string& text) {
  std::string shown = text.size() > 60 ? text.substr(0, 60) + "..." : text;
  return "\"" + shown + "\"";
}

// Refuses any member not listed. A member added to one of the writers must therefore be added to
// the matching reader's list as well, or the engine will refuse its own output.
bool OnlyMembers(const json& object, std::initializer_list<const char*> allowed, const std::string& pointer,
                 std::string* error) {
  for (auto it = object.begin(); it != object.end(); ++it) {
    bool known = false;
    for (const char* name : allowed) known = known || it.key() == name;
    if (!known) return Fail(error, pointer + "/" + Segment(it.key()), "unknown member");
  }
  return true;
}

// Control characters other than line feed and tab (and U+2028/2029) have no place in a name or text.
bool HasControlCharacter(const WideString& text, bool allowLineBreaks) {
  for (int32 i = 0; i < text.CharCount(); ++i) {
    const UTF32TextChar c = text.GetChar(i);
    // Only line feed and tab are let through; a carriage return is still refused by the next test,
    // even where line breaks are allowed.
    if (allowLineBreaks && (c == '\n' || c == '\t')) continue;
    if (c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0) || c == 0x2028 || c == 0x2029) return true;
  }
  return false;
}

// The member must exist, since at() throws otherwise; callers look for it first when it is
// optional. The limit counts characters, not UTF-8 bytes, and *out is untouched on failure.
bool ReadString(const json& object, const char* member, const std::string& pointer, std::size_t maxChars,
                WideString* out, std::string* error) {
  const json& value = object.at(member);
  const std::string at = pointer + "/" + member;
  if (!value.is_string()) return Fail(error, at, "expected text");
  const WideString text(value.get<std::string>());
  if (static_cast<std::size_t>(text.CharCount()) > maxChars)
    return Fail(error, at, "too long (" + std::to_string(text.CharCount()) + " characters, at most " +
                               std::to_string(maxChars) + ")");
  *out = text;
  return true;
}

// An absent member counts as success and leaves *out alone, so the default already in the caller's
// struct stands. ReadChoice and ReadProfileName do the same.
bool ReadBool(const json& object, const char* member, const std::string& pointer, bool* out, std::string* error) {
  auto it = object.find(member);
  if (it == object.end()) return true;
  if (!it->is_boolean()) return Fail(error, pointer + "/" + member, "expected true or false");
  *out = it->get<bool>();
  return true;
}

bool ReadChoice(const json& object, const char* member, const std::string& pointer, int32 low, int32 high,
                int32* out, std::string* error) {
  auto it = object.find(member);
  if (it == object.end()) return true;
  // The range is tested at 64 bits before narrowing to int32: 4294967296 would otherwise become 0
  // and pass as a valid choice. A number written as 2.0 is refused, as it is not stored as an
  // integer.
  if (!it->is_number_integer() || it->get<int64>() < low || it->get<int64>() > high)
    return Fail(error, pointer + "/" + member,
                "expected a whole number from " + std::to_string(low) + " to " + std::to_string(high));
  *out = static_cast<int32>(it->get<int64>());
  return true;
}

bool ReadProfileName(const json& object, const char* member, const std::string& pointer, ZmString* out,
                     std::string* error) {
  if (object.find(member) == object.end()) return true;
  WideString name;
  if (!ReadString(object, member, pointer, ProfileLimits::kMaxNameChars, &name, error)) return false;
  // An option can thus only name what would also be accepted as a profile's own name.
  if (std::string why = ProfileJson::CheckName(name); !why.empty())
    return Fail(error, pointer + "/" + member, why);
  *out = StoredProfileText(name);
  return true;
}

// Only the two built-in keys are translated; a name or description the user typed is returned
// unchanged.
WideString ExportedText(const WideString& stored) {
  if (stored == WideString(kDefaultProfileNameKey) || stored == WideString(kDefaultProfileDescriptionKey))
    return ZmString::Translated(stored);
  return stored;
}
}  // namespace

// Returns the reason for refusal, or an empty string when the name is acceptable. ReadString has
// already tested the length for names from JSON; the test here covers names that come by another
// way.
std::string ProfileJson::CheckName(const WideString& name) {
  if (name.IsAllWhiteSpace()) return "a profile name cannot be blank";
  if (static_cast<std::size_t>(name.CharCount()) > ProfileLimits::kMaxNameChars)
    return "the name is too long (" + std::to_string(name.CharCount()) + " characters, at most " +
           std::to_string(ProfileLimits::kMaxNameChars) + ")";
  // With false, tabs and line feeds are refused too, unlike in a description.
  if (HasControlCharacter(name, false)) return "a profile name cannot hold control characters";
  // Dots matter only when they are the whole name: "v1.2" passes, while "..", "a/b" and "a\b" do
  // not.
  if (name.Contains(WideString("/")) || name.Contains(WideString("\\")) || name == WideString(".") ||
      name == WideString(".."))
    return "a profile name cannot look like a path (no \"/\", \"\\\", \".\" or \"..\")";
  return {};
}

// Gives one rule for each catalog definition, with its default data and the struct's own default
// severity. With onAsDefault false, every rule comes out off, which is the base FromJson lays a
// stored profile over.
std::vector<ProfileData::Rule> ProfileJson::RegistryRules(bool onAsDefault) {
  std::vector<ProfileData::Rule> rules;
  for (const NativeRuleDefinition& definition : NativeRuleCatalog::All()) {
    ProfileData::Rule rule;
    rule.fID = WideString(definition.fRuleID);
    rule.fState = onAsDefault && definition.fOnInDefaultProfile ? kPreflightRuleOn : kPreflightRuleOff;
    rule.fData = definition.fDefaultData;
    rules.push_back(std::move(rule));
  }
  return rules;
}

// Error is the severity ToJson leaves out, so this tells whether the written profile will hold any
// "severity" member; the state file's version number depends on it.
bool ProfileJson::UsesSeverities(const ProfileData& profile) {
  return std::any_of(profile.fRules.begin(), profile.fRules.end(),
                     [](const ProfileData::Rule& rule) { return rule.fSeverity != kPreflightSeverityError; });
}

// A number outside the known three is written as "error".
const char* ProfileJson::SeverityName(int32 severity) {
  switch (severity) {
    case kPreflightSeverityWarning: return "warning";
    case kPreflightSeverityInfo: return "info";
    default: return "error";
  }
}

// Searches through SeverityName instead of a second table, so the two directions cannot drift
// apart. The match is case-sensitive, and *severity is left alone when nothing matches.
bool ProfileJson::SeverityFromName(const std::string& name, int32* severity) {
  for (int32 s : {kPreflightSeverityError, kPreflightSeverityWarning, kPreflightSeverityInfo})
    if (name == SeverityName(s)) {
      *severity = s;
      return true;
    }
  return false;
}

// Name and description are set to the built-in keys, not to text in one language; ApplyTo turns
// them into translatable strings.
ProfileData ProfileJson::DefaultProfile() {
  ProfileData profile;
  profile.fName = WideString(kDefaultProfileNameKey);
  profile.fDescription = WideString(kDefaultProfileDescriptionKey);
  profile.fRules = RegistryRules(true);
  return profile;
}

// With exported true the built-in name and description are written as translated text. Otherwise
// the keys themselves are written, so stored state does not depend on the language and
// EnsureDefaultProfile can find the default profile again.
json ProfileJson::ToJson(const ProfileData& profile, bool exported) {
  json rules = json::array();
  for (const ProfileData::Rule& rule : profile.fRules) {
    json data = json::object();
    for (const auto& [key, value] : rule.fData) data[key.GetUTF8String()] = ScriptDataJson::ToJson(value);
    json entry{{"id", rule.fID.GetUTF8String()},
               {"state", rule.fState == kPreflightRuleOn ? "on" : "off"},
               {"data", std::move(data)}};
    // Written only when it is not the default, so that a profile without
    // severities reads as before.
    if (rule.fSeverity != kPreflightSeverityError) entry["severity"] = SeverityName(rule.fSeverity);
    rules.push_back(std::move(entry));
  }
  return json{{"name", (exported ? ExportedText(profile.fName) : profile.fName).GetUTF8String()},
              {"description", (exported ? ExportedText(profile.fDescription) : profile.fDescription).GetUTF8String()},
              {"rules", std::move(rules)}};
}

// Works on a local profile and moves it to *out at the end, so a failure at any depth leaves the
// caller's data as it was. Only the name is required; a missing description stays empty, and
// missing rules leave the catalog's rules switched off.
bool ProfileJson::FromJson(const json& object, const std::string& pointer, ProfileData* out, std::string* error) {
  if (!object.is_object()) return Fail(error, pointer, "expected a profile object");
  if (!OnlyMembers(object, {"name", "description", "rules"}, pointer, error)) return false;
  if (object.find("name") == object.end()) return Fail(error, pointer + "/name", "missing");
  ProfileData profile;
  if (!ReadString(object, "name", pointer, ProfileLimits::kMaxNameChars, &profile.fName, error)) return false;
  if (std::string why = CheckName(profile.fName); !why.empty()) return Fail(error, pointer + "/name", why);
  if (object.find("description") != object.end()) {
    if (!ReadString(object, "description", pointer, ProfileLimits::kMaxDescriptionChars, &profile.fDescription,
                    error))
      return false;
    if (HasControlCharacter(profile.fDescription, true))
      return Fail(error, pointer + "/description", "control characters are not allowed");
  }
  // Starts with every catalog rule off and overlays the listed ones. A rule the text does not
  // mention, such as one added to the catalog after the profile was stored, is therefore present
  // but off, with its default data.
  profile.fRules = RegistryRules(false);
  if (auto rules = object.find("rules"); rules != object.end()) {
    const std::string at = pointer + "/rules";
    if (!rules->is_array()) return Fail(error, at, "expected a list of rules");
    if (rules->size() > ProfileLimits::kMaxRules)
      return Fail(error, at, "too many rules (" + std::to_string(rules->size()) + ", at most " +
                                 std::to_string(ProfileLimits::kMaxRules) + ")");
    std::set<std::string> seen;
    for (std::size_t i = 0; i < rules->size(); ++i) {
      const json& entry = (*rules)[i];
      const std::string where = at + "/" + std::to_string(i);
      if (!entry.is_object()) return Fail(error, where, "expected a rule object");
      if (!OnlyMembers(entry, {"id", "state", "severity", "data"}, where, error)) return false;
      if (entry.find("id") == entry.end()) return Fail(error, where + "/id", "missing");
      WideString id;
      if (!ReadString(entry, "id", where, ProfileLimits::kMaxKeyChars, &id, error)) return false;
      const NativeRuleDefinition* definition = NativeRuleCatalog::Find(id);
      if (!definition) return Fail(error, where + "/id", "unknown rule " + Quoted(id.GetUTF8String()));
      // insert reports false for an id already seen. A repeated rule would otherwise silently
      // overlay the state and data of its first entry.
      if (!seen.insert(id.GetUTF8String()).second)
        return Fail(error, where + "/id", "rule " + Quoted(id.GetUTF8String()) + " is listed twice");
      // Relies on the catalog's Find and All covering the same ids: Find accepted this one above,
      // and RegistryRules made an entry for each definition, so the result is used without a test
      // against end().
      auto rule = std::find_if(profile.fRules.begin(), profile.fRules.end(),
                               [&](const ProfileData::Rule& r) { return r.fID == id; });
      auto state = entry.find("state");
      if (state == entry.end()) return Fail(error, where + "/state", "missing");
      if (!state->is_string() || (*state != "on" && *state != "off"))
        return Fail(error, where + "/state", "expected \"on\" or \"off\"");
      rule->fState = *state == "on" ? kPreflightRuleOn : kPreflightRuleOff;
      // Severity is optional and keeps the default when absent, which is how profiles without
      // severities are read.
      if (auto severity = entry.find("severity"); severity != entry.end()) {
        if (!severity->is_string() || !SeverityFromName(severity->get<std::string>(), &rule->fSeverity))
          return Fail(error, where + "/severity", "expected \"error\", \"warning\" or \"info\"");
      }
      auto data = entry.find("data");
      // Without data the rule keeps its default values; its state and severity have already been
      // applied.
      if (data == entry.end()) continue;
      if (!data->is_object()) return Fail(error, where + "/data", "expected an object of values");
      if (data->size() > ProfileLimits::kMaxDataValues)
        return Fail(error, where + "/data", "too many values (" + std::to_string(data->size()) + ")");
      // The values are laid over the defaults one by one, so a default whose key is not listed
      // here stays.
      for (auto value = data->begin(); value != data->end(); ++value) {
        const std::string valueAt = where + "/data/" + Segment(value.key());
        if (WideString(value.key()).CharCount() > static_cast<int32>(ProfileLimits::kMaxKeyChars))
          return Fail(error, valueAt, "the key is too long");
        if (value.key().empty()) return Fail(error, valueAt, "a value needs a key");
        ScriptData parsed;
        std::string why;
        if (!ScriptDataJson::FromJson(value.value(), &parsed, &why)) return Fail(error, valueAt, why);
        if (parsed.IsEmpty()) return Fail(error, valueAt, "expected a value, not empty");
        if (parsed.GetType() == ScriptData::s_string &&
            static_cast<std::size_t>(parsed.GetString().CharCount()) > ProfileLimits::kMaxStringValueChars)
          return Fail(error, valueAt, "the text is too long");
        // A value the rule starts with keeps its type; others (a plug-in's) come along as they are.
        auto slot = std::find_if(rule->fData.begin(), rule->fData.end(),
                                 [&](const auto& e) { return e.first == WideString(value.key()); });
        // A key the catalog gives no default for is added at the end. There is no type to hold it
        // to, so any value that passed the checks above is taken.
        if (slot == rule->fData.end()) {
          rule->fData.emplace_back(WideString(value.key()), parsed);
          continue;
        }
        // The type must equal that of the default, so code that uses the rule's data finds the
        // type it was defined with. Text in place of a true or false default, for example, is
        // refused and not converted.
        if (parsed.GetType() != slot->second.GetType())
          return Fail(error, valueAt,
                      std::string("expected a value of type ") + ScriptData::TypeName(slot->second.GetType()) +
                          ", not " + ScriptData::TypeName(parsed.GetType()));
        slot->second = parsed;
      }
    }
  }
  *out = std::move(profile);
  return true;
}

// Copies a live profile into plain values, which no longer depend on the database. A null profile
// gives an empty ProfileData, and a rule without its info interface is skipped.
ProfileData ProfileJson::FromProfile(const IPreflightProfile* profile) {
  ProfileData data;
  if (!profile) return data;
  data.fName = profile->GetName();
  data.fDescription = profile->GetDescription();
  InterfacePtr<IPreflightRuleList> rules(profile->QueryRuleList());
  for (int32 n = 0; rules && n < rules->GetRuleCount(); ++n) {
    InterfacePtr<IPreflightRuleInfo> rule(rules->QueryNthRule(n));
    if (!rule) continue;
    ProfileData::Rule entry;
    entry.fID = rule->GetRuleID();
    entry.fState = rule->GetRuleState();
    entry.fSeverity = rule->GetSeverity();
    InterfacePtr<IPreflightRuleData> values(rule->QueryRuleData());
    std::vector<WideString> keys;
    if (values) values->GetDataKeys(keys);
    for (const WideString& key : keys) entry.fData.emplace_back(key, values->GetData(key, ScriptData()));
    data.fRules.push_back(std::move(entry));
  }
  return data;
}

// Replaces the whole rule list, while the two flags protect the present name or description. The
// database is looked up before ClearRules, so when none is found the old rules survive, though the
// name and description may already have changed.
void ProfileJson::ApplyTo(IPreflightProfile* profile, const ProfileData& data, bool keepName, bool keepDescription) {
  if (!profile) return;
  if (!keepName) profile->SetName(StoredProfileText(data.fName));
  if (!keepDescription) profile->SetDescription(StoredProfileText(data.fDescription));
  InterfacePtr<IPreflightRuleList> rules(profile->QueryRuleList());
  if (!rules) return;
  // The new rule objects are created in the rule list's own database; the profile's serves only if
  // the list reports none.
  IDataBase* db = rules->GetRuleDataBase();
  if (!db) db = ::GetDataBase(profile);
  if (!db) {
    ZmAssertFail("ProfileJson::ApplyTo: the profile's rules have no database");
    return;
  }
  rules->ClearRules();
  for (const ProfileData::Rule& rule : data.fRules) {
    const UID uid = RuleRegistry::CreateRuleBoss(db, rule.fID, rule.fState, &rule.fData);
    // A rule that cannot be created is left out, and the others are still applied.
    if (uid == kInvalidUID) continue;
    // CreateRuleBoss takes id, state and data but no severity, so one that differs from the
    // default is set here, before the rule joins the list.
    if (rule.fSeverity != kPreflightSeverityError)
      if (InterfacePtr<IPreflightRuleInfo> info(static_cast<IPreflightRuleInfo*>(
              UIDRef(db, uid).Instantiate(IID_IPREFLIGHTRULEINFO)));
          info)
        info->SetSeverity(rule.fSeverity);
    rules->AddRule(UIDRef(db, uid));
  }
}

// Returns the new profile's UID, or kInvalidUID if there is no database or no usable object. The
// profile is not yet in any list: the caller has to insert it.
UID ProfileJson::CreateProfile(IDataBase* db, const ProfileData& data) {
  if (!db) return kInvalidUID;
  const UID uid = db->NewUID(kPreflightProfileBoss);
  InterfacePtr<IPreflightProfile> profile(static_cast<IPreflightProfile*>(db->Instantiate(uid, IID_IPREFLIGHTPROFILE)));
  if (!profile) {
    ZmAssertFail("ProfileJson::CreateProfile: kPreflightProfileBoss has no IPreflightProfile");
    // Takes back the UID just allocated, so that a failed creation leaves no unusable object in
    // the database.
    if (uid != kInvalidUID) db->DeleteUID(uid);
    return kInvalidUID;
  }
  ApplyTo(profile.get(), data);
  return uid;
}

// The member names must match those OptionsFromJson allows. Policy, layers and scope are written
// as plain numbers, so renumbering these choices would change the meaning of stored files.
json ProfileJson::OptionsToJson(const OptionValues& o) {
  return json{{"off", o.fOff},
              {"profile", o.fProfileName.GetUTF8String()},
              {"useEmbedded", o.fUseEmbedded},
              {"policy", o.fPolicy},
              {"embedInNewDocuments", o.fEmbedInNewDocuments},
              {"layers", o.fLayerChoice},
              {"includePasteboard", o.fIncludePasteboard},
              {"includeNonPrinting", o.fIncludeNonPrinting},
              {"scope", o.fScope},
              {"pageRange", o.fPageRange.GetUTF8String()}};
}

// Members may be missing and then take the defaults of a fresh OptionValues, not the values *out
// held before; *out is replaced as a whole on success.
bool ProfileJson::OptionsFromJson(const json& object, const std::string& pointer, OptionValues* out,
                                  std::string* error) {
  if (!object.is_object()) return Fail(error, pointer, "expected an options object");
  if (!OnlyMembers(object,
                   {"off", "profile", "useEmbedded", "policy", "embedInNewDocuments", "layers", "includePasteboard",
                    "includeNonPrinting", "scope", "pageRange"},
                   pointer, error))
    return false;
  OptionValues o;
  // The chain stops at the first reader that fails, so the error describes that member and is not
  // overwritten by a later one.
  if (!ReadBool(object, "off", pointer, &o.fOff, error) ||
      !ReadProfileName(object, "profile", pointer, &o.fProfileName, error) ||
      !ReadBool(object, "useEmbedded", pointer, &o.fUseEmbedded, error) ||
      !ReadChoice(object, "policy", pointer, 0, 1, &o.fPolicy, error) ||
      !ReadBool(object, "embedInNewDocuments", pointer, &o.fEmbedInNewDocuments, error) ||
      !ReadChoice(object, "layers", pointer, 0, 2, &o.fLayerChoice, error) ||
      !ReadBool(object, "includePasteboard", pointer, &o.fIncludePasteboard, error) ||
      !ReadBool(object, "includeNonPrinting", pointer, &o.fIncludeNonPrinting, error) ||
      !ReadChoice(object, "scope", pointer, 0, 1, &o.fScope, error))
    return false;
  if (object.find("pageRange") != object.end()) {
    WideString range;
    if (!ReadString(object, "pageRange", pointer, 1024, &range, error)) return false;
    if (HasControlCharacter(range, false)) return Fail(error, pointer + "/pageRange", "control characters are not allowed");
    // Kept as untranslated text. Only its length and characters are checked here, not whether it
    // makes sense as a range of pages.
    o.fPageRange = ZmString(range, ZmString::kNoTranslate);
  }
  *out = o;
  return true;
}

// WriteBookState stores this object in the book's model; its member names must stay in step with
// the list in BookOptionsFromJson.
json ProfileJson::BookOptionsToJson(const BookOptionValues& o) {
  return json{{"entirePublication", o.fEntirePublication},
              {"layers", o.fLayerChoice},
              {"includePasteboard", o.fIncludePasteboard},
              {"includeNonPrinting", o.fIncludeNonPrinting},
              {"policy", o.fPolicy},
              {"profile", o.fProfileName.GetUTF8String()}};
}

// Follows the same pattern as OptionsFromJson: strict member names, defaults for what is missing,
// and *out assigned only after every member has passed.
bool ProfileJson::BookOptionsFromJson(const json& object, const std::string& pointer, BookOptionValues* out,
                                      std::string* error) {
  if (!object.is_object()) return Fail(error, pointer, "expected a book options object");
  if (!OnlyMembers(object, {"entirePublication", "layers", "includePasteboard", "includeNonPrinting", "policy", "profile"},
                   pointer, error))
    return false;
  BookOptionValues o;
  if (!ReadBool(object, "entirePublication", pointer, &o.fEntirePublication, error) ||
      !ReadChoice(object, "layers", pointer, 0, 2, &o.fLayerChoice, error) ||
      !ReadBool(object, "includePasteboard", pointer, &o.fIncludePasteboard, error) ||
      !ReadBool(object, "includeNonPrinting", pointer, &o.fIncludeNonPrinting, error) ||
      !ReadChoice(object, "policy", pointer, 0, 1, &o.fPolicy, error) ||
      !ReadProfileName(object, "profile", pointer, &o.fProfileName, error))
    return false;
  *out = o;
  return true;
}

// Turns text into JSON within the nesting limit kMaxDepth, before any of the readers above see it.
// The label, such as the file's path, starts the message, and error may be null.
bool ProfileJson::Parse(const std::string& text, const std::string& label, json* out, std::string* error) {
  JsonText::Error failure;
  if (JsonText::Parse(text, JsonText::Options{ProfileLimits::kMaxDepth, true}, out, &failure)) return true;
  if (error) {
    *error = label + ": ";
    // A duplicate key is reported by its reason alone; other failures also give line and column.
    if (failure.kind != JsonText::Error::Kind::DuplicateKey)
      *error += "line " + std::to_string(failure.line) + ", column " + std::to_string(failure.column) + ": ";
    *error += failure.reason;
  }
  return false;
}

}  // namespace layoria::preflight
