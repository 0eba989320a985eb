// Reads what an image file says about itself (pixel size, resolution,
// colour space, embedded ICC profile) from its headers, without decoding
// the pixels. PNG and JPEG files are read; the format is recognised by the
// file's first bytes, not by its name.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "layoria/core/LayoriaAPI.h"
#include "layoria/doc/model/Graphic.h"

namespace layoria::doc {

struct ImageReadResult {
  std::optional<ImageFacts> facts;  // absent when the file could not be read
  std::string error;                // why not
};

class LAYORIA_API ImageFileReader {
 public:
  // Resolution: PNG's pHYs chunk (when its unit is the metre); JPEG's JFIF
  // density when it has a unit, else the EXIF X/YResolution; 72 ppi when
  // the file states none.
  static ImageReadResult Read(const std::filesystem::path& file);
  static bool CanRead(LinkFormat format) { return format == LinkFormat::PNG || format == LinkFormat::JPEG; }
};

}  // namespace layoria::doc
