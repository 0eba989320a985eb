/*
 * Classifies placed files by extension alone and turns a link's stored path into a usable file
 * path. Nothing here opens a file or checks that it exists.
 */
#include "layoria/doc/model/Graphic.h"

#include <algorithm>
#include <cctype>

namespace layoria::doc {

LinkFormat FormatForPath(const std::filesystem::path& path) {
  std::string ext = path.extension().string();
  // Lowercased so that "Scan.JPG" finds ".jpg"; the unsigned char parameter matters because
  // tolower is undefined for negative char values.
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  struct Entry {
    const char* ext;
    LinkFormat format;
  };
  static const Entry kEntries[] = {
      {".png", LinkFormat::PNG},   {".jpg", LinkFormat::JPEG},  {".jpeg", LinkFormat::JPEG},
      {".tif", LinkFormat::TIFF},  {".tiff", LinkFormat::TIFF}, {".gif", LinkFormat::GIF},
      {".bmp", LinkFormat::BMP},   {".psd", LinkFormat::PSD},   {".pdf", LinkFormat::PDF},
      {".eps", LinkFormat::EPS},   {".ai", LinkFormat::AI},     {".svg", LinkFormat::SVG},
      {".txt", LinkFormat::Text},  {".rtf", LinkFormat::Text},  {".lydoc", LinkFormat::LayoriaDocument},
      {".mp4", LinkFormat::Video}, {".mov", LinkFormat::Video}, {".m4v", LinkFormat::Video},
      {".mp3", LinkFormat::Audio}, {".wav", LinkFormat::Audio}, {".m4a", LinkFormat::Audio},
  };
  for (const Entry& e : kEntries)
    if (ext == e.ext) return e.format;
  // Reached for an unlisted extension and for a name without one.
  return LinkFormat::Other;
}

bool IsImageFormat(LinkFormat format) {
  switch (format) {
    case LinkFormat::PNG:
    case LinkFormat::JPEG:
    case LinkFormat::TIFF:
    case LinkFormat::GIF:
    case LinkFormat::BMP:
    case LinkFormat::PSD: return true;
    // PDF, EPS, AI and SVG land here too, so they do not count as images.
    default: return false;
  }
}

std::filesystem::path Link::Resolve(const std::filesystem::path& documentFolder) const {
  std::filesystem::path p(path);
  // With the folder /jobs/doc, "../art/a.png" becomes /jobs/art/a.png; an absolute path is
  // returned unchanged, not normalised.
  return p.is_absolute() ? p : (documentFolder / p).lexically_normal();
}

}  // namespace layoria::doc
