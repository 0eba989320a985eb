// The little of ICC colour profiles that Layoria reads and writes.
#pragma once

#include <string>
#include <string_view>

namespace layoria::doc {

class IccProfile {
 public:
  // The profile's description ('desc' tag, v2 text or v4 multi-language);
  // empty when the bytes hold none.
  static std::string Description(std::string_view profile);
  // A small, well-formed v2 profile header with a description tag, for
  // files Layoria writes. colorSpace is the ICC signature: "RGB ", "CMYK",
  // "GRAY".
  static std::string Minimal(const std::string& description, const char colorSpace[4]);
};

}  // namespace layoria::doc
