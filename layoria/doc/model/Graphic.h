// Placed files: the link to the file and how its contents sit in the frame.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "layoria/core/LayoriaAPI.h"
#include "layoria/doc/model/FileTime.h"
#include "layoria/doc/model/Text.h"

namespace layoria::doc {

enum class ImageColorSpace { Unknown, Gray, RGB, CMYK, Indexed, Lab };

// What an image file holds, read from the file itself (or recorded in the
// document when the file was placed).
struct ImageFacts {
  int pixelWidth = 0;
  int pixelHeight = 0;
  double ppiX = 72;  // pixels per inch as the file states it; 72 when it does not
  double ppiY = 72;
  ImageColorSpace colorSpace = ImageColorSpace::Unknown;
  int bitsPerComponent = 8;
  bool hasAlpha = false;
  bool hasIccProfile = false;
  std::string iccProfileName;  // when the file names its profile
  bool operator==(const ImageFacts&) const = default;

  // One-bit gray: a black-and-white bitmap.
  bool IsBitmap() const { return colorSpace == ImageColorSpace::Gray && bitsPerComponent == 1; }
};

enum class LinkFormat { PNG, JPEG, TIFF, GIF, BMP, PSD, PDF, EPS, AI, SVG, Text, LayoriaDocument, Video, Audio, Other };

// The format a file name suggests (by its extension).
LAYORIA_API LinkFormat FormatForPath(const std::filesystem::path& path);
LAYORIA_API bool IsImageFormat(LinkFormat format);

// A font embedded in a placed PDF or EPS file.
struct EmbeddedFont {
  FontRef font;
  bool complete = true;  // false: only a subset of the glyphs is embedded
  bool operator==(const EmbeddedFont&) const = default;
};

struct LAYORIA_API Link {
  // As written in the document: relative to the document's folder, or absolute.
  std::string path;
  LinkFormat format = LinkFormat::Other;
  // The file's contents are kept in the document; there is no file to check.
  bool embedded = false;
  // The file's modification time and size when it was placed (or last updated).
  FileTime placedFileTime;
  std::uint64_t placedFileSize = 0;
  // Image facts recorded at placement, used when the file cannot be read.
  std::optional<ImageFacts> recordedImage;
  bool layerOverrides = false;  // layer visibility of a placed PDF or document changed
  bool fpo = false;             // a low-resolution "for position only" stand-in
  bool opi = false;             // carries OPI comments for image replacement
  std::vector<EmbeddedFont> fonts;
  bool operator==(const Link&) const = default;

  bool IsRelative() const { return std::filesystem::path(path).is_relative(); }
  // The file the link names: a relative path is taken from the document's folder.
  std::filesystem::path Resolve(const std::filesystem::path& documentFolder) const;
};

// A colour-management setting that replaces the image's own profile.
struct ColorOverride {
  std::string profile;
  std::string renderingIntent = "perceptual";
  bool operator==(const ColorOverride&) const = default;
};

struct GraphicContent {
  Link link;
  double scaleX = 100;  // placement scale of the contents, percent
  double scaleY = 100;
  std::optional<ColorOverride> colorOverride;
  bool operator==(const GraphicContent&) const = default;
};

}  // namespace layoria::doc
