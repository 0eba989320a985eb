// Copies one file into a package: the kernel copies the bytes (where the
// file system can, sharing its blocks), the copy gets the original's
// modification time (so a link that records the time still finds its file
// unchanged), and one pass over the original and the copy computes the
// original's SHA-256 and compares the copy with it byte for byte before
// the copy counts.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "layoria/core/LayoriaAPI.h"

namespace layoria::package {

struct PackageCopyResult {
  bool fOK = false;
  bool fCancelled = false;
  std::string fDigest;  // SHA-256 of the bytes, hexadecimal
  std::uint64_t fSize = 0;
  std::string fError;  // why it failed ("... : No such file or directory")
};

class LAYORIA_API PackageFileCopy {
 public:
  // Called with the bytes of this copy done so far; false cancels.
  using Progress = std::function<bool(std::uint64_t bytes)>;

  // Copies the regular file |source| to |target|, which must not exist.
  // Anything but a regular file (a folder, a device, a pipe) is refused
  // without being read. A failed or cancelled copy leaves no target.
  static PackageCopyResult Copy(const std::filesystem::path& source, const std::filesystem::path& target,
                                const Progress& progress = {});
  // Writes |bytes| as the new file |target| and checks it the same way.
  static PackageCopyResult Write(const std::filesystem::path& target, const std::string& bytes);
  // The digest of a regular file (empty, with |error| set, when it cannot
  // be read).
  static std::string DigestOf(const std::filesystem::path& file, std::string* error = nullptr);
};

}  // namespace layoria::package
