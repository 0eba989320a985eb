// Checks what a JSON schema cannot: that names and ids a document refers to
// exist, are unique, and that threads, sections and spreads are consistent.
// Errors carry the JSON path the item has in the document file.
#pragma once

#include <string>

#include "layoria/doc/model/Document.h"

namespace layoria::doc {

class DocumentChecker {
 public:
  // Throws DocumentFileError (Content) at the first problem.
  static void Check(const Document& document, const std::string& fileLabel);
};

}  // namespace layoria::doc
