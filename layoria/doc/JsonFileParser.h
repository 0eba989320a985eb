// Reads JSON text for the document and book files: syntax errors come with
// line and column, and a key that appears twice in one object is refused
// (the second would silently replace the first).
#pragma once

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "layoria/core/LayoriaAPI.h"
#include "layoria/doc/JsonTree.h"

namespace layoria::doc {

class LAYORIA_API JsonFileParser {
 public:
  // Throws DocumentFileError (Syntax, or Content for a duplicate key).
  static nlohmann::json Parse(const std::string& text, const std::string& fileLabel);
  // The same text, with the same errors, as a JsonTree (what the document
  // and book readers read).
  static JsonTree ParseTree(const std::string& text, const std::string& fileLabel);
  // Reads the whole file first; throws DocumentFileError (Access) when it
  // cannot, or when it is not a regular file or is unreasonably large.
  static std::string ReadFile(const std::filesystem::path& path, const std::string& fileLabel);

  // A JSON pointer segment: "~" and "/" escaped.
  static std::string PathSegment(const std::string& key);
};

}  // namespace layoria::doc
