// The application's state folder (preferences, profiles, recent files, the
// panel's stored setting) and the atomic file writes every service there
// uses: readers see the old file or the new one, never a mixture.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "layoria/core/LayoriaAPI.h"

namespace layoria {

class LAYORIA_API StateFolder {
public:
  // --session DIR when given, else $XDG_CONFIG_HOME/layoria (when that is an
  // absolute path), else $HOME/.config/layoria. Empty when none can be found.
  static std::string Resolve(const std::string& sessionArgument);
  // Makes the folder (and its parents) when missing; false with |error| when
  // it cannot be made or is not a folder.
  static bool Ensure(const std::string& folder, std::string* error);

  // Writes a temporary file in the same folder, flushes it to disk, renames
  // it over |path| and flushes the folder. On failure the old file is left
  // as it was, no temporary file remains, and |error| names the file.
  static bool WriteFileAtomically(const std::string& path, const std::string& bytes, std::string* error);
  // The whole file; false with |error| when it cannot be read, is not a
  // regular file or is larger than |maxBytes| (|missing| tells apart a file
  // that does not exist).
  static constexpr std::uintmax_t kMaxFileBytes = 64u * 1024u * 1024u;
  static bool ReadFile(const std::string& path, std::string* bytes, std::string* error, bool* missing = nullptr,
                       std::uintmax_t maxBytes = kMaxFileBytes);
  // Moves a file that cannot be read out of the way, to the first free name
  // of NAME.bad, NAME.bad.1, NAME.bad.2, ..., never over an earlier one.
  // The name it now has, or empty with |error|.
  static std::string SetAside(const std::string& path, std::string* error);

  explicit StateFolder(std::string path) : fPath(std::move(path)) {}
  const std::string& GetPath() const { return fPath; }
  // The path of |name| inside the folder.
  std::string PathOf(const std::string& name) const;

private:
  std::string fPath;
};

}  // namespace layoria
