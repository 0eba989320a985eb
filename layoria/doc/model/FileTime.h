// A file's modification time: 100-nanosecond ticks since 1970-01-01 UTC.
// Written in documents as ISO 8601 text with seven fraction digits.
#pragma once

#include <compare>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "layoria/core/LayoriaAPI.h"

namespace layoria::doc {

struct LAYORIA_API FileTime {
  std::int64_t ticks = 0;
  auto operator<=>(const FileTime&) const = default;

  static FileTime FromFileSystem(std::filesystem::file_time_type t);
  // "2024-05-01T10:20:30.1234567Z"
  std::string ToIso() const;
  // Accepts "YYYY-MM-DDTHH:MM:SS[.f{1,7}]Z"; nothing else.
  static std::optional<FileTime> FromIso(std::string_view text);
};

}  // namespace layoria::doc
