// The profile interchange file (.lyprofile, docs/preflight.md):
//   { "format": "layoria-preflight-profile", "version": 1,
//     "profile": { "name": ..., "description": ..., "rules": [ ... ] } }
#pragma once

#include <string>

#include "host/core/LYFile.h"
#include "layoria/core/LayoriaAPI.h"
#include "layoria/preflight/ProfileJson.h"

namespace layoria::preflight::InterchangeFile {

constexpr const char* kFormat = "layoria-preflight-profile";
// Version 2 adds a rule's severity; a profile that uses none is written as
// version 1, which older readers take.
constexpr int kVersion = 2;
constexpr const char* kExtension = "lyprofile";

// Reads and checks the whole file. kFileError when it cannot be read (or is
// not a regular file), kFormatError when it is malformed or hostile; |error|
// then names the file and the place ("/profile/rules/2/id: unknown rule ...").
LAYORIA_API ErrorCode Read(const LYFile& file, ProfileData* out, std::string* error);
LAYORIA_API ErrorCode ReadText(const std::string& text, const std::string& label, ProfileData* out,
                              std::string* error);
// The file's text for |profile|.
LAYORIA_API std::string Text(const ProfileData& profile);
// Writes atomically; kFileError when it cannot.
ErrorCode Write(const ProfileData& profile, const LYFile& file, std::string* error);

}  // namespace layoria::preflight::InterchangeFile
