// The manifest of a package: one line per file, "DIGEST  PATH", the SHA-256
// of the file in hexadecimal, two blanks and its path inside the package
// folder with "/" between folders (the format `sha256sum -c` reads). The
// manifest lists every file of the package but itself.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "layoria/core/LayoriaAPI.h"

namespace layoria::package {

class LAYORIA_API PackageManifest {
 public:
  static constexpr const char* kFileName = "Manifest.sha256";

  // Path inside the package -> digest, sorted by path.
  using Entries = std::map<std::string, std::string>;

  static std::string ToText(const Entries& entries);
  // The paths a package's manifest lists (none when it cannot be read).
  static std::vector<std::string> ListedFiles(const std::filesystem::path& folder);

  struct Problem {
    std::string fPath;    // inside the package
    std::string fReason;  // "missing", "changed", "not in the manifest", ...
  };
  struct Check {
    bool fReadable = false;  // a manifest was found and read
    std::string fError;      // why not
    std::size_t fFiles = 0;  // files the manifest lists
    std::vector<Problem> fProblems;
  };
  // Checks |folder| against its manifest: every listed file is there and
  // has its digest, and no other file is there. A manifest line that names
  // a path outside the folder is a problem and is not followed.
  static Check Verify(const std::filesystem::path& folder);
};

}  // namespace layoria::package
