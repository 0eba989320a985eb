// Replaces a file so that readers, and the file after a crash, hold either
// the old contents or the new ones, never a mixture: the bytes go to a
// temporary file in the same folder, are flushed to disk, and the temporary
// file is renamed over the target; then the folder is flushed too. The
// writing is AtomicWrite's (layoria/core); this form reports failures as
// DocumentFileError.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "layoria/core/LayoriaAPI.h"

namespace layoria::doc {

class LAYORIA_API AtomicFile {
 public:
  struct Options {
    // Called with the temporary file's path after it has been written and
    // flushed, just before the rename. If it throws, the temporary file is
    // removed and the target is untouched. Tests use it to interrupt a save.
    std::function<void(const std::filesystem::path& temporary)> beforeRename;
  };

  // Throws DocumentFileError (Write) naming the target when anything fails;
  // the target then still has its old contents (or still does not exist).
  // An existing target keeps its permission bits.
  static void Write(const std::filesystem::path& target, const std::string& bytes, const Options& options = {});

  // Whether a name is one of the temporary files Write makes.
  static bool IsTemporaryName(const std::string& fileName);
};

}  // namespace layoria::doc
