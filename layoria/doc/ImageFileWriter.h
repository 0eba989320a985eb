// Writes small PNG and JPEG files with chosen facts (size, resolution,
// colour space, ICC profile). Sample documents and tests use it to make
// the images their links point to.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "layoria/core/LayoriaAPI.h"
#include "layoria/doc/model/Graphic.h"

namespace layoria::doc {

struct ImageSpec {
  int width = 8;
  int height = 8;
  // PNG: Gray, RGB or Indexed. JPEG: Gray, RGB or CMYK.
  ImageColorSpace colorSpace = ImageColorSpace::RGB;
  int bitsPerComponent = 8;  // PNG: 1, 2, 4, 8 or 16 (Indexed up to 8); JPEG: 8
  bool alpha = false;        // PNG only
  // Pixels per inch to state in the file; absent: the file states none.
  std::optional<double> ppiX;
  std::optional<double> ppiY;
  // JPEG: where the resolution goes.
  enum class JpegDensity { Jfif, JfifCentimetres, Exif, ExifCentimetres };
  JpegDensity jpegDensity = JpegDensity::Jfif;
  // Embeds a small ICC profile with this description.
  std::optional<std::string> iccProfileName;
};

class LAYORIA_API ImageFileWriter {
 public:
  // Both throw std::runtime_error naming the file when it cannot be written.
  static void WritePng(const std::filesystem::path& file, const ImageSpec& spec);
  static void WriteJpeg(const std::filesystem::path& file, const ImageSpec& spec);
};

}  // namespace layoria::doc
