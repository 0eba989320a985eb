/*
 * Keeps preference values in a map and mirrors them to a JSON file. Open reads the file through
 * Parse and remembers its path; SetValue and RemoveValue both end in Store, which writes the
 * changed set first, then adopts it in memory and then notifies the subject. Parse and Serialize
 * are static and work on text alone, and each accepts or produces the same format and version.
 * Open comes first when values are to be saved, since without a path Store changes memory only.
 */
#include "layoria/core/Preferences.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "host/core/DebugAssert.h"
#include "host/core/ISubject.h"
#include "host/core/InterfacePtr.h"
#include "layoria/core/CoreServiceImplIDs.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/core/JsonText.h"
#include "layoria/core/ScriptDataJson.h"
#include "layoria/core/StateFolder.h"

namespace layoria {

LAYORIA_REGISTER_IMPL(Preferences, kPreferencesImpl);

namespace {
constexpr const char* kFormat = "layoria-preferences";
constexpr int kVersion = 1;
}  // namespace

Preferences::Preferences(IZmUnknown* boss) : CZmUnknown<IPreferences>(boss) {}
Preferences::~Preferences() = default;

// Bad syntax is reported by line and column, a well-formed document with wrong content by its
// place in the tree. The first failure ends the reading.
bool Preferences::Parse(const std::string& text, const std::string& origin, std::map<std::string, ScriptData>* values,
                        std::string* error) {
  auto fail = [&](const std::string& where, const std::string& what) {
    if (error) *error = origin + ": " + where + ": " + what;
    return false;
  };
  nlohmann::json document;
  JsonText::Error syntax;
  if (!JsonText::Parse(text, &document, &syntax))
    return fail("line " + std::to_string(syntax.line) + ", column " + std::to_string(syntax.column),
                "not valid JSON: " + syntax.reason);
  if (!document.is_object()) return fail("/", "expected an object");
  auto format = document.find("format");
  if (format == document.end() || !format->is_string() || *format != kFormat)
    return fail("/format", std::string("expected \"") + kFormat + "\"");
  auto version = document.find("version");
  // A version written as 1.0 is a floating-point number and is refused here, before the values are
  // compared.
  if (version == document.end() || !version->is_number_integer()) return fail("/version", "expected a number");
  if (*version != kVersion) return fail("/version", "version " + version->dump() + " is not supported");
  auto entries = document.find("values");
  if (entries == document.end() || !entries->is_object()) return fail("/values", "expected an object");
  // Collected apart, so that a bad entry late in the file leaves *values untouched.
  std::map<std::string, ScriptData> read;
  for (auto it = entries->begin(); it != entries->end(); ++it) {
    ScriptData value;
    std::string why;
    if (!ScriptDataJson::FromJson(it.value(), &value, &why)) return fail("/values/" + it.key(), why);
    read[it.key()] = value;
  }
  *values = std::move(read);
  return true;
}

std::string Preferences::Serialize(const std::map<std::string, ScriptData>& values) {
  // Made an object explicitly: without any values it is written as {}, whereas a default json
  // would be null, which Parse refuses.
  nlohmann::json entries = nlohmann::json::object();
  for (const auto& [key, value] : values) entries[key] = ScriptDataJson::ToJson(value);
  nlohmann::json document = {{"format", kFormat}, {"version", kVersion}, {"values", entries}};
  return document.dump(2) + "\n";
}

void Preferences::Open(const std::string& path, std::string* warning) {
  fPath = path;
  fValues.clear();
  std::string text, error;
  bool missing = false;
  // A missing file leaves the values empty without a warning. An unreadable one that is not a
  // regular file gives a warning and stays where it is. An unreadable regular file, or one that
  // Parse refuses, goes on to SetAside.
  if (!StateFolder::ReadFile(path, &text, &error, &missing, kMaxFileBytes)) {
    // A file too large to read is set aside as a damaged one is, so that the
    // next store does not write over it; a device or folder is left alone.
    std::error_code ec;
    if (!missing && warning) *warning = error;
    if (missing || !std::filesystem::is_regular_file(path, ec)) return;
  } else if (Parse(text, path, &fValues, &error)) {
    return;
  }
  fValues.clear();
  std::string moveError;
  const std::string aside = StateFolder::SetAside(path, &moveError);
  if (!aside.empty()) {
    if (warning) *warning = error + " (kept as " + aside + "; starting with default preferences)";
  } else if (warning) {
    *warning = error + " (could not be kept: " + moveError + ")";
  }
}

bool Preferences::HasValue(const WideString& key) const { return fValues.count(key.GetUTF8String()) != 0; }

// An absent key gives an empty ScriptData; Store never keeps an empty value, so the two do not get
// mixed up for values set here.
ScriptData Preferences::GetValue(const WideString& key) const {
  auto it = fValues.find(key.GetUTF8String());
  return it == fValues.end() ? ScriptData() : it->second;
}

// Follows the map, so the keys come in byte order of their UTF-8 text.
std::vector<WideString> Preferences::GetKeys() const {
  std::vector<WideString> keys;
  for (const auto& [key, value] : fValues) keys.emplace_back(key);
  return keys;
}

// An empty |value| means removal, which is how RemoveValue calls it.
ErrorCode Preferences::Store(const std::string& key, const ScriptData& value) {
  auto existing = fValues.find(key);
  bool present = existing != fValues.end();
  // Nothing to do: storing 5 over 5, or removing an absent key, succeeds without writing the file
  // or notifying.
  if (value.IsEmpty() ? !present : (present && existing->second == value)) return kSuccess;

  // Changes go to a copy that replaces fValues only after the write succeeds, so a failure leaves
  // memory and file in agreement.
  std::map<std::string, ScriptData> changed = fValues;
  if (value.IsEmpty())
    changed.erase(key);
  else
    changed[key] = value;
  if (!fPath.empty()) {
    std::string error;
    const std::string bytes = Serialize(changed);
    // The limit is the one Open reads with; a larger file would be set aside at the next start.
    if (bytes.size() > kMaxFileBytes) {
      ZmAssertFail("Preferences: " + fPath + ": the value of \"" + key + "\" would make the file larger than " +
                   std::to_string(kMaxFileBytes) + " bytes; not stored");
      return kFileError;
    }
    if (!StateFolder::WriteFileAtomically(fPath, bytes, &error)) {
      ZmAssertFail("Preferences: " + error);
      return kFileError;
    }
  }
  fValues = std::move(changed);

  // The message carries the address of this local, so observers may use it only during the call.
  WideString changedKey(key);
  InterfacePtr<ISubject> subject(this, IID_ISUBJECT);
  // Sent after fValues is replaced, so that an observer asking for the key gets the new value. A
  // boss without a subject just skips this.
  if (subject) subject->Change(kPreferenceChangedMessage, IID_IPREFERENCES, &changedKey);
  return kSuccess;
}

// Setting an empty value removes the key.
ErrorCode Preferences::SetValue(const WideString& key, const ScriptData& value) {
  return Store(key.GetUTF8String(), value);
}

ErrorCode Preferences::RemoveValue(const WideString& key) { return Store(key.GetUTF8String(), ScriptData()); }

}  // namespace layoria
