// Reads JSON text that comes from outside (state files, resources, documents,
// profiles) in one pass and without throwing: nesting is bounded, a key that
// appears twice in one object can be refused, and every failure (bad syntax,
// a number out of range) says where it stopped.
#pragma once

#include <cstddef>
#include <string>

#include <nlohmann/json.hpp>

#include "layoria/core/LayoriaAPI.h"

namespace layoria {

class LAYORIA_API JsonText {
 public:
  struct Options {
    std::size_t maxDepth = 256;  // arrays and objects open at once
    bool refuseDuplicateKeys = true;
  };

  struct Error {
    enum class Kind { Syntax, TooDeep, DuplicateKey };
    Kind kind = Kind::Syntax;
    std::string reason;  // without nlohmann's "[json.exception...]" prefix
    std::string path;    // JSON pointer of the refused value (none for bad syntax)
    std::size_t byte = 0;  // 0-based offset where reading stopped
    int line = 1;          // 1-based, of that offset
    int column = 1;        // 1-based, in characters
  };

  // Fills *out and returns true, or fills *error and returns false.
  static bool Parse(const std::string& text, const Options& options, nlohmann::json* out, Error* error);
  static bool Parse(const std::string& text, nlohmann::json* out, Error* error) {
    return Parse(text, Options(), out, error);
  }

  // A JSON pointer segment: "~" and "/" escaped.
  static std::string PathSegment(const std::string& key);
};

}  // namespace layoria
