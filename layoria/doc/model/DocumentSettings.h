#pragma once

#include <string>

#include "layoria/doc/model/Geometry.h"

namespace layoria::doc {

enum class BlendSpace { RGB, CMYK };

// How condition indicators (the marks on conditional text) are shown.
enum class ConditionIndicatorMode { Hide, Show, ShowAndPrint };

struct ColorManagement {
  bool enabled = true;
  std::string rgbProfile = "sRGB IEC61966-2.1";
  std::string cmykProfile = "Coated FOGRA39";
  bool operator==(const ColorManagement&) const = default;
};

struct DocumentSettings {
  EdgeInsets bleed;  // points, 0..432 each
  EdgeInsets slug;
  bool facingPages = true;
  BlendSpace transparencyBlendSpace = BlendSpace::CMYK;
  std::string language = "en_US";  // default language of text, picks the spelling dictionary
  ColorManagement colorManagement;
  ConditionIndicatorMode conditionIndicators = ConditionIndicatorMode::Show;
  bool operator==(const DocumentSettings&) const = default;
};

}  // namespace layoria::doc
