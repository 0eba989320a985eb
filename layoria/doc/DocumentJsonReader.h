// Builds a Document from the JSON of a .lydoc file. Every value is checked
// for type and range on the way, then the references between the parts
// (layers, swatches, masters, threads, ...) by DocumentChecker; the first
// problem is thrown as a DocumentFileError naming its JSON path. The result
// is returned only when the whole file passed, so a bad file never half-opens.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "layoria/doc/JsonTree.h"

#include "layoria/doc/model/Document.h"

namespace layoria::doc {

inline constexpr const char* kDocumentFormatName = "layoria-document";
// Version 2 adds severities to the rules of embedded preflight profiles; a
// document that uses nothing of version 2 is written as version 1.
inline constexpr int kDocumentFormatVersion = 2;

class DocumentJsonReader {
 public:
  // fileLabel names the file in errors. Word-list files of the user
  // dictionaries are read from wordListFolder (relative paths) unless it is
  // nullopt; then they are left unread.
  static Document Read(const JsonTree& root, const std::string& fileLabel,
                       const std::optional<std::filesystem::path>& wordListFolder);
};

}  // namespace layoria::doc
