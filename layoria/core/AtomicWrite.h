// Replaces a file so that readers, and the file after a crash, hold either
// the old contents or the new ones, never a mixture: the bytes go to a
// temporary file in the same folder (".<name>.saving-XXXXXX"), which is
// flushed to disk, closed and renamed over the target; then the folder is
// flushed too, so that the rename itself survives a crash.
//
// An existing target keeps its permission bits (a new one gets 0666 less
// the umask); a symbolic link is followed and the file it points to is
// replaced. On failure the target is as it was, the temporary file is gone
// and |error| is the path as given, ": " and the reason
// ("/state/prefs.json: cannot replace the file: Permission denied").
#pragma once

#include <functional>
#include <string>

#include "layoria/core/LayoriaAPI.h"

namespace layoria {

namespace AtomicWrite {

struct Options {
  // Called with the temporary file's path once it is written, flushed and
  // closed, just before the rename. If it throws, the temporary file is
  // removed, the target is untouched and the exception goes on to the
  // caller. Tests use it to interrupt a write.
  std::function<void(const std::string& temporaryPath)> beforeRename;
};

LAYORIA_API bool WriteFile(const std::string& path, const std::string& bytes, std::string* error);
LAYORIA_API bool WriteFile(const std::string& path, const std::string& bytes, const Options& options, std::string* error);

// Whether a file name is one of the temporary files WriteFile makes (one
// that a process left behind when it died before the rename).
LAYORIA_API bool IsTemporaryName(const std::string& fileName);

// Removes the temporary files in |folder| that a process left when it died
// before the rename: those older than this run that no writer holds (each
// write locks its temporary file while it fills it). WriteFile calls it
// after each replace; it returns how many it removed.
LAYORIA_API int RemoveStaleTemporaries(const std::string& folder);

}  // namespace AtomicWrite

}  // namespace layoria
