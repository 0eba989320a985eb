// LYML: a Layoria document as an XML interchange file (.lyml), holding what
// the document file holds, element for element (docs/file-formats.md). It
// is read with libxml2 without network access, without entity expansion
// and without any DTD, bounded in size and depth.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "layoria/core/LayoriaAPI.h"
#include "layoria/doc/model/Document.h"

namespace layoria::doc {

class LAYORIA_API LymlFile {
 public:
  static constexpr int kVersion = 1;

  // The LYML text of a document.
  static std::string Write(const Document& document);
  // The document file's JSON tree that an LYML text holds; throws
  // DocumentFileError (Syntax or Content) for anything else.
  static nlohmann::json ReadTree(const std::string& text, const std::string& fileLabel);

  static bool IsLymlPath(const std::filesystem::path& path);
};

}  // namespace layoria::doc
