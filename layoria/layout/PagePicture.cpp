/*
 * Turns a page or spread into an in-memory cairo picture, reads one from a PNG file, and lets
 * pixels be read, compared and saved. A drawn picture starts as a white surface sized from the
 * area and scale; the page renderer then paints on it through a callback. A picture read from a
 * file is wrapped as decoded. The factory functions return null on failure and write the reason
 * only when the caller passed a place for it.
 */
#include "layoria/layout/PagePicture.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>

#include "layoria/core/AtomicWrite.h"

namespace layoria::layout {


PagePicture::PagePicture(SurfacePtr surface) : fSurface(std::move(surface)) {}
PagePicture::~PagePicture() = default;

std::unique_ptr<PagePicture> PagePicture::Blank(double width, double height, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return nullptr;
  };
  // Written as a negated test so that NaN is refused along with zero and negative sizes.
  if (!(width > 0) || !(height > 0)) return fail("nothing to draw");
  // The small allowance keeps rounding noise from adding a pixel: 612.0000001 gives 612, while
  // 595.276 gives 596.
  const double w = std::ceil(width - 1e-6), h = std::ceil(height - 1e-6);
  // Tested as doubles, before the casts to int below, so a huge size cannot overflow. Both limits
  // matter: 20000 x 5000 just passes, 20000 x 5001 fails on the total.
  if (w > kMaxSide || h > kMaxSide || w * h > static_cast<double>(kMaxPixels))
    return fail("the picture would be too large (" + std::to_string(static_cast<long long>(w)) + " x " +
                std::to_string(static_cast<long long>(h)) + " pixels)");
  SurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(w), static_cast<int>(h)));
  // cairo hands back a surface in an error state rather than null, so the status has to be asked
  // for.
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return fail("no memory for the picture");
  cairo_t* cairo = cairo_create(surface.get());
  cairo_set_source_rgb(cairo, 1, 1, 1);
  cairo_paint(cairo);
  cairo_destroy(cairo);
  return std::unique_ptr<PagePicture>(new PagePicture(std::move(surface)));
}

std::unique_ptr<PagePicture> PagePicture::OfPage(PageRenderer& renderer, int pageIndex, const RenderOptions& options,
                                                 std::string* error) {
  if (pageIndex < 0 || pageIndex >= renderer.PageCount()) {
    if (error) *error = "no page " + std::to_string(pageIndex + 1);
    return nullptr;
  }
  // The same options size the picture and draw it, so the renderer's scaled area fills the surface
  // exactly, up to the rounding.
  return Drawn(renderer.PageArea(pageIndex, options), options,
               [&](cairo_t* cairo) { renderer.DrawPage(cairo, pageIndex, options); }, error);
}

std::unique_ptr<PagePicture> PagePicture::OfSpread(PageRenderer& renderer, int spreadIndex,
                                                   const RenderOptions& options, std::string* error) {
  if (renderer.PagesOfSpread(spreadIndex).empty()) {
    if (error) *error = "no spread " + std::to_string(spreadIndex + 1);
    return nullptr;
  }
  return Drawn(renderer.SpreadArea(spreadIndex, options), options,
               [&](cairo_t* cairo) { renderer.DrawSpread(cairo, spreadIndex, options); }, error);
}

std::unique_ptr<PagePicture> PagePicture::Drawn(const doc::Rect& area, const RenderOptions& options,
                                                const std::function<void(cairo_t*)>& draw, std::string* error) {
  auto picture = Blank(area.Width() * options.scale, area.Height() * options.scale, error);
  if (!picture) return nullptr;
  cairo_t* cairo = cairo_create(picture->fSurface.get());
  draw(cairo);
  cairo_destroy(cairo);
  // GetPixel reads the surface's memory directly, so cairo must finish any pending drawing first.
  cairo_surface_flush(picture->fSurface.get());
  return picture;
}

std::unique_ptr<PagePicture> PagePicture::ReadPNG(const std::filesystem::path& file, std::string* error) {
  std::string bytes;
  std::error_code ec;
  // If the size cannot be read, file_size returns the largest value, which fails this limit. Every
  // refusal leaves the bytes empty and ends in the one error below.
  if (std::filesystem::is_regular_file(file, ec) && std::filesystem::file_size(file, ec) <= ImageCodec::kMaxFileBytes) {
    std::ifstream in(file, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  SurfacePtr surface = bytes.empty() ? nullptr : ImageCodec::DecodePng(bytes);
  if (!surface) {
    if (error) *error = file.string() + ": cannot read the PNG picture";
    return nullptr;
  }
  return std::unique_ptr<PagePicture>(new PagePicture(std::move(surface)));
}

int PagePicture::Width() const { return cairo_image_surface_get_width(fSurface.get()); }
int PagePicture::Height() const { return cairo_image_surface_get_height(fSurface.get()); }

std::uint32_t PagePicture::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= Width() || y >= Height()) return 0;
  const unsigned char* data = cairo_image_surface_get_data(fSurface.get());
  const int stride = cairo_image_surface_get_stride(fSurface.get());
  // Rows are stride bytes apart, which may be more than four times the width, so the row is found
  // in bytes before indexing by pixel.
  std::uint32_t p = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride)[x];
  // In cairo's other 32-bit format, RGB24, the top byte is undefined, so it is forced to opaque.
  if (cairo_image_surface_get_format(fSurface.get()) != CAIRO_FORMAT_ARGB32) return p | 0xFF000000u;
  const std::uint32_t a = p >> 24;
  if (a == 0) return 0;
  // Undoes cairo's premultiplied alpha with rounding: a stored 64 at alpha 128 gives (64 * 255 +
  // 64) / 128 = 128. The cap holds a channel larger than its alpha to 255.
  auto channel = [&](int shift) { return std::min<std::uint32_t>(255, (((p >> shift) & 0xFF) * 255 + a / 2) / a); };
  return a << 24 | channel(16) << 16 | channel(8) << 8 | channel(0);
}

std::string PagePicture::EncodePNG() const {
  return ImageCodec::EncodePng(fSurface.get());
}

bool PagePicture::WritePNG(const std::filesystem::path& file, std::string* error) const {
  const std::string bytes = EncodePNG();
  if (bytes.empty()) {
    if (error) *error = file.string() + ": cannot encode the picture";
    return false;
  }
  return AtomicWrite::WriteFile(file.string(), bytes, error);
}

std::size_t PagePicture::CountDifferences(const PagePicture& a, const PagePicture& b, int threshold) {
  if (a.Width() != b.Width() || a.Height() != b.Height())
    return static_cast<std::size_t>(std::max(a.Width() * a.Height(), b.Width() * b.Height()));
  std::size_t count = 0;
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x) {
      const std::uint32_t p = a.GetPixel(x, y), q = b.GetPixel(x, y);
      // Alpha is compared too. The break counts a pixel once however many channels differ, and a
      // difference equal to the threshold does not count.
      for (int shift = 0; shift < 32; shift += 8) {
        const int d = static_cast<int>((p >> shift) & 0xFF) - static_cast<int>((q >> shift) & 0xFF);
        if (std::abs(d) > threshold) {
          ++count;
          break;
        }
      }
    }
  return count;
}

}  // namespace layoria::layout
