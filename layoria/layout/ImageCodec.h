// Decodes placed PNG and JPEG files into pictures cairo can paint, and
// encodes pictures as JPEG for PDF output. A file is read only when it is a
// regular file, and only up to a size and pixel count, so that a broken or
// hostile image fails cleanly instead of taking the machine's memory.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "layoria/core/LayoriaAPI.h"

typedef struct _cairo_surface cairo_surface_t;

namespace layoria::layout {

struct SurfaceRelease {
  void operator()(cairo_surface_t* surface) const;
};
using SurfacePtr = std::unique_ptr<cairo_surface_t, SurfaceRelease>;

struct DecodedImage {
  SurfacePtr surface;  // ARGB32 (or RGB24 when the file has no alpha)
  int pixelWidth = 0;
  int pixelHeight = 0;
  double ppiX = 72;
  double ppiY = 72;
  bool hasAlpha = false;
  bool jpeg = false;
  // A JPEG file's own bytes, kept so that PDF output can embed them as
  // they are; empty for PNG.
  std::string jpegBytes;
};

struct ImageDecodeResult {
  std::unique_ptr<DecodedImage> image;  // null when the file could not be decoded
  std::string error;                    // why not
};

class LAYORIA_API ImageCodec {
public:
  static constexpr std::uintmax_t kMaxFileBytes = 256u * 1024 * 1024;
  static constexpr long long kMaxPixels = 64LL * 1024 * 1024;

  static ImageDecodeResult Decode(const std::filesystem::path& file);
  // A PNG picture from its bytes (null when they are not one), and the PNG
  // bytes of a picture (empty on failure).
  static SurfacePtr DecodePng(const std::string& bytes);
  static std::string EncodePng(cairo_surface_t* surface);
  // JPEG bytes of an RGB24 or ARGB32 picture (alpha dropped), empty on
  // failure; |quality| 1..100.
  static std::string EncodeJpeg(cairo_surface_t* surface, int quality);
};

}  // namespace layoria::layout
