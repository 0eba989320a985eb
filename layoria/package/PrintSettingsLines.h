// The twenty-two lines that summarise print settings, in the order the
// print settings panel lists them ("Printer: Laser 1", "Copies: 2, Collated",
// ...). A setting that is absent reads as its default; one of another type
// than expected is shown as it is.
#pragma once

#include <array>
#include <string>

#include "layoria/core/LayoriaAPI.h"
#include "layoria/doc/model/PrintSettings.h"

namespace layoria::package {

class LAYORIA_API PrintSettingsLines {
 public:
  static constexpr std::size_t kCount = 22;
  static std::array<std::string, kCount> Lines(const doc::PrintSettings& print);
};

}  // namespace layoria::package
