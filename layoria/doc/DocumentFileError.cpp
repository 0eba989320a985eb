/*
 * Joins file, position, JSON path and reason into one message, and also keeps them apart so that a
 * catcher can build a new error from them.
 */
#include "layoria/doc/DocumentFileError.h"

namespace layoria::doc {
namespace {
std::string Compose(DocumentFileError::Kind kind, const std::string& file, const std::string& path,
                    const std::string& reason, int line, int column) {
  std::string text = file + ": ";
  if (line > 0) text += "line " + std::to_string(line) + ", column " + std::to_string(column) + ": ";
  // A Content error without a path shows "/", the root of the JSON.
  if (!path.empty()) text += path + ": ";
  else if (kind == DocumentFileError::Kind::Content) text += "/: ";
  return text + reason;
}
}  // namespace

DocumentFileError::DocumentFileError(Kind kind, std::string file, std::string jsonPath, std::string reason, int line,
                                     int column)
    : std::runtime_error(Compose(kind, file, jsonPath, reason, line, column)),
      fKind(kind),
      fFile(std::move(file)),
      fJsonPath(std::move(jsonPath)),
      fReason(std::move(reason)),
      fLine(line),
      fColumn(column) {}

}  // namespace layoria::doc
