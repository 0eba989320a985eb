/*
 * Hands the write to AtomicWrite and turns its false result and error text into a
 * DocumentFileError of kind Write.
 */
#include "layoria/doc/AtomicFile.h"

#include "layoria/core/AtomicWrite.h"
#include "layoria/doc/DocumentFileError.h"

namespace layoria::doc {

bool AtomicFile::IsTemporaryName(const std::string& fileName) { return AtomicWrite::IsTemporaryName(fileName); }

void AtomicFile::Write(const std::filesystem::path& target, const std::string& bytes, const Options& options) {
  AtomicWrite::Options write;
  // The hook is wrapped only when set, because calling an empty std::function would throw.
  if (options.beforeRename)
    write.beforeRename = [&](const std::string& temporary) { options.beforeRename(std::filesystem::path(temporary)); };
  const std::string label = target.string();
  std::string error;
  if (AtomicWrite::WriteFile(label, bytes, write, &error)) return;
  // The error is "<label>: <reason>"; the exception names the file itself.
  std::string reason = error.starts_with(label + ": ") ? error.substr(label.size() + 2) : error;
  // The JSON path is empty because the failure concerns the file as a whole.
  throw DocumentFileError(DocumentFileError::Kind::Write, label, "", reason);
}

}  // namespace layoria::doc
