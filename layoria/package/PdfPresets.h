// The PDF export presets of the host: how each draws a package's PDF.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "layoria/core/LayoriaAPI.h"
#include "layoria/layout/PdfPageWriter.h"

namespace layoria::package {

struct PdfPreset {
  std::string fName;
  layout::PdfOptions fOptions;
};

class LAYORIA_API PdfPresets {
 public:
  // In order; the first is the one used when no known preset was chosen.
  static const std::vector<PdfPreset>& All();
  // The preset of that name, or the first.
  static const PdfPreset& Find(std::string_view name);
};

}  // namespace layoria::package
