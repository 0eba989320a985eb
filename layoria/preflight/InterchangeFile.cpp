/*
 * Turns preflight profiles into JSON text and back. Reading a file checks its kind and size, loads
 * its bytes and passes them to the text reader, which checks the outer object member by member
 * before the profile itself goes to ProfileJson. Writing makes the whole text first, then hands it
 * to StateFolder to be stored.
 */
#include "layoria/preflight/InterchangeFile.h"

#include <fstream>
#include <sstream>

#include "layoria/core/StateFolder.h"

namespace layoria::preflight::InterchangeFile {

ErrorCode Read(const LYFile& file, ProfileData* out, std::string* error) {
  const std::string label = file.GetPathUTF8();
  if (!file.IsRegularFile()) {
    if (error) *error = label + ": not a file that can be read";
    return kFileError;
  }
  // Checked before the bytes are loaded, so that an oversized file is turned away without being
  // read. A size below zero gets the same answer.
  if (file.GetFileSize() < 0 || static_cast<uint64>(file.GetFileSize()) > ProfileLimits::kMaxFileBytes) {
    if (error) *error = label + ": the file is too large for a profile (at most " +
                        std::to_string(ProfileLimits::kMaxFileBytes) + " bytes)";
    return kFormatError;
  }
  std::ifstream in(file.GetFileSystemPath(), std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  if (!in.good() && !in.eof()) {
    if (error) *error = label + ": cannot be read";
    return kFileError;
  }
  return ReadText(text.str(), label, out, error);
}

ErrorCode ReadText(const std::string& text, const std::string& label, ProfileData* out, std::string* error) {
  auto fail = [&](const std::string& at, const std::string& what) {
    if (error) *error = label + ": " + at + ": " + what;
    return kFormatError;
  };
  // ReadText can be called without Read, so the limit is tested again on the text itself.
  if (text.size() > ProfileLimits::kMaxFileBytes) return fail("/", "the file is too large for a profile");
  nlohmann::json root;
  std::string why;
  if (!ProfileJson::Parse(text, label, &root, &why)) {
    // Parse was given the label, so its message goes out as it is; FromJson below gets none, so
    // there the label is put in front.
    if (error) *error = why;
    return kFormatError;
  }
  if (!root.is_object()) return fail("/", "expected an object");
  // An unknown member is refused, not skipped, so a misspelt name cannot pass unnoticed.
  for (auto it = root.begin(); it != root.end(); ++it)
    if (it.key() != "format" && it.key() != "version" && it.key() != "profile") return fail("/" + it.key(), "unknown member");
  auto format = root.find("format");
  if (format == root.end() || !format->is_string() || *format != kFormat)
    return fail("/format", std::string("not a preflight profile file (expected \"") + kFormat + "\")");
  auto version = root.find("version");
  if (version == root.end() || !version->is_number_integer()) return fail("/version", "expected a version number");
  // With kVersion at 2, versions 1 and 2 pass while 0 and 3 are refused.
  if (version->get<int64>() < 1 || version->get<int64>() > kVersion)
    return fail("/version", "version " + version->dump() + " is not supported (this program reads version " +
                                std::to_string(kVersion) + ")");
  auto profile = root.find("profile");
  if (profile == root.end()) return fail("/profile", "missing");
  if (!ProfileJson::FromJson(*profile, "/profile", out, &why)) {
    if (error) *error = label + ": " + why;
    return kFormatError;
  }
  return kSuccess;
}

std::string Text(const ProfileData& profile) {
  const nlohmann::json root{{"format", kFormat},
                            {"version", ProfileJson::UsesSeverities(profile) ? kVersion : 1},
                            {"profile", ProfileJson::ToJson(profile, true)}};
  // The replace handler writes U+FFFD for bytes that are not valid UTF-8, where the default
  // handler would throw.
  return root.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

ErrorCode Write(const ProfileData& profile, const LYFile& file, std::string* error) {
  return StateFolder::WriteFileAtomically(file.GetPathUTF8(), Text(profile), error) ? kSuccess : kFileError;
}

}  // namespace layoria::preflight::InterchangeFile
