// Why a document or book file could not be read or written. The text names
// the file and the place: a JSON path, or a line and column for bad syntax.
#pragma once

#include "layoria/core/LayoriaAPI.h"

#include <stdexcept>
#include <string>

namespace layoria::doc {

class LAYORIA_API DocumentFileError : public std::runtime_error {
 public:
  enum class Kind {
    Access,   // the file cannot be read
    Syntax,   // not JSON (line and column given)
    Content,  // JSON, but not a valid document or book (JSON path given)
    Version,  // a format version this Layoria does not read
    Write,    // the file cannot be written
  };

  DocumentFileError(Kind kind, std::string file, std::string jsonPath, std::string reason, int line = 0,
                    int column = 0);

  Kind kind() const { return fKind; }
  const std::string& file() const { return fFile; }
  const std::string& jsonPath() const { return fJsonPath; }  // "" for the root
  const std::string& reason() const { return fReason; }
  int line() const { return fLine; }      // 1-based; 0 when not known
  int column() const { return fColumn; }  // 1-based; 0 when not known

 private:
  Kind fKind;
  std::string fFile;
  std::string fJsonPath;
  std::string fReason;
  int fLine;
  int fColumn;
};

}  // namespace layoria::doc
