// A raster picture of a page or a spread, drawn by the page renderer on
// white, for PNG files and for comparing pictures.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "layoria/core/LayoriaAPI.h"
#include "layoria/layout/ImageCodec.h"
#include "layoria/layout/PageRenderer.h"

namespace layoria::layout {

class LAYORIA_API PagePicture {
public:
  // Pictures larger than this many pixels a side (or in all) are refused.
  static constexpr int kMaxSide = 20000;
  static constexpr long long kMaxPixels = 100LL * 1000 * 1000;

  // Null with |error| set for a page that does not exist or a picture too
  // large. The picture is the area drawn (PageArea) at the options' scale,
  // rounded up to whole pixels.
  static std::unique_ptr<PagePicture> OfPage(PageRenderer& renderer, int pageIndex, const RenderOptions& options,
                                             std::string* error);
  static std::unique_ptr<PagePicture> OfSpread(PageRenderer& renderer, int spreadIndex, const RenderOptions& options,
                                               std::string* error);
  // A PNG file (for the pictures kept with the tests); null with |error|.
  static std::unique_ptr<PagePicture> ReadPNG(const std::filesystem::path& file, std::string* error);

  int Width() const;
  int Height() const;
  // 0xAARRGGBB, not premultiplied; 0 outside the picture.
  std::uint32_t GetPixel(int x, int y) const;
  std::string EncodePNG() const;
  // Written atomically; false with |error| naming the file.
  bool WritePNG(const std::filesystem::path& file, std::string* error) const;
  // The pixels where a channel differs by more than |threshold|; pictures
  // of different sizes differ everywhere (the larger's pixel count).
  static std::size_t CountDifferences(const PagePicture& a, const PagePicture& b, int threshold);

  ~PagePicture();
  PagePicture(const PagePicture&) = delete;
  PagePicture& operator=(const PagePicture&) = delete;

private:
  explicit PagePicture(SurfacePtr surface);
  static std::unique_ptr<PagePicture> Blank(double width, double height, std::string* error);
  static std::unique_ptr<PagePicture> Drawn(const doc::Rect& area, const RenderOptions& options,
                                            const std::function<void(cairo_t*)>& draw, std::string* error);

  SurfacePtr fSurface;
};

}  // namespace layoria::layout
