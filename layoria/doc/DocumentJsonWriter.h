// Writes a Document as the JSON of a .lydoc file, members in a fixed,
// readable order; values equal to the file format's defaults are left out.
#pragma once

#include <nlohmann/json.hpp>

#include "layoria/doc/model/Document.h"

namespace layoria::doc {

class DocumentJsonWriter {
 public:
  static nlohmann::ordered_json Write(const Document& document);
};

}  // namespace layoria::doc
