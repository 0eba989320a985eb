// Profiles and options as JSON: the form they take in the interchange file,
// the application's state file and a document's file. Reading checks every
// value (types, sizes, counts, known rule IDs and data keys, names that
// cannot pass for a path) and reports the first problem with its JSON
// pointer; nothing is built from a profile that did not pass.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/core/UID.h"
#include "host/preflight/PreflightTypes.h"
#include "layoria/core/LayoriaAPI.h"
#include "layoria/preflight/BookOptions.h"
#include "layoria/preflight/Options.h"
#include "layoria/preflight/RuleData.h"

class IDataBase;
class IPreflightProfile;

namespace layoria::preflight {

// Sizes a stored profile may have.
struct ProfileLimits {
  static constexpr std::size_t kMaxNameChars = 256;
  static constexpr std::size_t kMaxDescriptionChars = 4096;
  static constexpr std::size_t kMaxRules = 512;
  static constexpr std::size_t kMaxDataValues = 128;
  static constexpr std::size_t kMaxKeyChars = 128;
  static constexpr std::size_t kMaxStringValueChars = 4096;
  static constexpr std::size_t kMaxProfiles = 10000;
  static constexpr int kMaxDepth = 32;
  static constexpr std::size_t kMaxFileBytes = 4 * 1024 * 1024;
};

// A checked profile as plain values: every registered rule is in it, rules
// the JSON left out off and at their defaults.
struct ProfileData {
  struct Rule {
    PreflightRuleID fID;
    int32 fState = kPreflightRuleOff;
    RuleValues fData;
    int32 fSeverity = kPreflightSeverityError;
  };
  WideString fName;
  WideString fDescription;
  std::vector<Rule> fRules;
};

namespace ProfileJson {
// |exported|: names and descriptions that are built-in keys are written
// translated (an interchange file is for people and other machines).
LAYORIA_API nlohmann::json ToJson(const ProfileData& profile, bool exported = false);
bool FromJson(const nlohmann::json& json, const std::string& pointer, ProfileData* out, std::string* error);

LAYORIA_API ProfileData FromProfile(const IPreflightProfile* profile);
// Whether a rule of |profile| has a severity other than error: then the
// files that hold it are written in the version that knows severities.
LAYORIA_API bool UsesSeverities(const ProfileData& profile);
// "error", "warning", "info"; and back (false for another text).
LAYORIA_API const char* SeverityName(int32 severity);
LAYORIA_API bool SeverityFromName(const std::string& name, int32* severity);
// A new profile boss with its rules in |db| (in no list); kInvalidUID on failure.
LAYORIA_API UID CreateProfile(IDataBase* db, const ProfileData& data);
// Replaces name, description (unless kept) and rules of |profile|.
void ApplyTo(IPreflightProfile* profile, const ProfileData& data, bool keepName = false, bool keepDescription = false);
// The built-in profile: the registered rules at their defaults, on as the rules say.
ProfileData DefaultProfile();
// Every registered rule at its defaults; on when |onAsDefault| and the rule says so.
std::vector<ProfileData::Rule> RegistryRules(bool onAsDefault);

// Why |name| cannot be a profile's name ("" when it can).
std::string CheckName(const WideString& name);

nlohmann::json OptionsToJson(const OptionValues& options);
bool OptionsFromJson(const nlohmann::json& json, const std::string& pointer, OptionValues* out, std::string* error);
nlohmann::json BookOptionsToJson(const BookOptionValues& options);
bool BookOptionsFromJson(const nlohmann::json& json, const std::string& pointer, BookOptionValues* out,
                         std::string* error);

// Parses JSON text from |label| (a file name, for messages): nesting deeper
// than ProfileLimits::kMaxDepth, a key twice in one object and bad syntax
// (with line and column) are refused.
LAYORIA_API bool Parse(const std::string& text, const std::string& label, nlohmann::json* out, std::string* error);
}  // namespace ProfileJson

}  // namespace layoria::preflight
