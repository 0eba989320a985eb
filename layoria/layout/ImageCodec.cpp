/*
 * Reads PNG and JPEG files into cairo image surfaces and writes surfaces back as either format.
 * Decode checks file size and header facts before it loads the bytes, then picks the decoder by
 * the PNG signature; whatever lacks it goes to libjpeg. The libjpeg work sits in two helpers that
 * report errors through longjmp, so their callers own the row buffers, output memory and surfaces.
 * For JPEG the original file bytes are kept beside the decoded pixels.
 */
#include "layoria/layout/ImageCodec.h"

#include <cairo.h>
#include <jpeglib.h>
#include <setjmp.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <vector>

#include "layoria/doc/ImageFileReader.h"
#include "layoria/doc/JpegError.h"
#include "layoria/layout/ScreenColor.h"

namespace layoria::layout {

namespace fs = std::filesystem;

void SurfaceRelease::operator()(cairo_surface_t* surface) const {
  if (surface) cairo_surface_destroy(surface);
}

namespace {

using doc::JpegError;
using doc::JpegErrorExit;
using doc::JpegSilent;

struct PngReader {
  const std::string* bytes;
  std::size_t offset = 0;
};

cairo_status_t ReadPngBytes(void* closure, unsigned char* data, unsigned int length) {
  auto* reader = static_cast<PngReader*>(closure);
  // Compares against what is left instead of adding to the offset, so the sum cannot overflow; a
  // truncated file ends as a read error.
  if (reader->bytes->size() - reader->offset < length) return CAIRO_STATUS_READ_ERROR;
  std::memcpy(data, reader->bytes->data() + reader->offset, length);
  reader->offset += length;
  return CAIRO_STATUS_SUCCESS;
}

cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

// Gives an opaque pixel in cairo's 32-bit layout, clamping and rounding each channel: (1, 0.5, 0)
// becomes 0xFFFF8000, since 127.5 rounds up to 128.
uint32_t Pack(double r, double g, double b) {
  auto c = [](double v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0)); };
  return 0xFF000000u | c(r) << 16 | c(g) << 8 | c(b);
}

// Decodes into |surface| (made here); the scanline buffer lives outside the
// setjmp frame so that nothing with a destructor is skipped by longjmp.
bool DecodeJpeg(const std::string* bytes, cairo_surface_t** surface, std::vector<unsigned char>* row, char* error) {
  jpeg_decompress_struct info;
  JpegError jerr;
  info.err = jpeg_std_error(&jerr.manager);
  jerr.manager.error_exit = JpegErrorExit;
  jerr.manager.emit_message = JpegSilent;
  // Errors raised by the libjpeg calls below come back here. A surface already stored in *surface
  // is left alone, because the caller takes ownership of it whatever the result.
  if (setjmp(jerr.jump)) {
    std::snprintf(error, JMSG_LENGTH_MAX, "%s", jerr.message);
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes->data()), static_cast<unsigned long>(bytes->size()));
  jpeg_read_header(&info, TRUE);
  const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
  // libjpeg turns YCCK into CMYK but does not convert CMYK to RGB, so four-ink pictures stay in
  // inks here and are converted pixel by pixel below.
  info.out_color_space = cmyk ? JCS_CMYK : info.num_components == 1 ? JCS_GRAYSCALE : JCS_RGB;
  jpeg_start_decompress(&info);
  const int width = static_cast<int>(info.output_width), height = static_cast<int>(info.output_height);
  // The output size is set once decompression has started. The product is formed in long long,
  // because two int dimensions could overflow int.
  if (static_cast<long long>(width) * height > ImageCodec::kMaxPixels) {
    std::snprintf(error, JMSG_LENGTH_MAX, "the picture is too large (%d x %d pixels)", width, height);
    jpeg_destroy_decompress(&info);
    return false;
  }
  // Adobe's CMYK JPEGs store the inks inverted.
  const bool inverted = cmyk && info.saw_Adobe_marker;
  *surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  if (cairo_surface_status(*surface) != CAIRO_STATUS_SUCCESS) {
    std::snprintf(error, JMSG_LENGTH_MAX, "no memory for the picture");
    jpeg_destroy_decompress(&info);
    return false;
  }
  const int components = info.output_components;
  row->assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(components), 0);
  unsigned char* data = cairo_image_surface_get_data(*surface);
  const int stride = cairo_image_surface_get_stride(*surface);
  while (info.output_scanline < info.output_height) {
    const int y = static_cast<int>(info.output_scanline);
    JSAMPROW line = row->data();
    jpeg_read_scanlines(&info, &line, 1);
    // The stride counts bytes and may include padding, so the row offset is applied to the byte
    // pointer before the cast to pixels.
    auto* out = reinterpret_cast<uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    for (int x = 0; x < width; ++x) {
      const unsigned char* p = row->data() + static_cast<std::ptrdiff_t>(x) * components;
      if (components == 1) {
        // The multiplication copies the grey value into all three channels: 0x80 becomes 0x808080.
        out[x] = 0xFF000000u | p[0] * 0x010101u;
      } else if (components == 4) {
        // Scales a byte to an ink amount from 0 to 1: a stored 255 means 0 when inverted and 1
        // otherwise.
        auto ink = [&](int i) { return (inverted ? 255 - p[i] : p[i]) / 255.0; };
        const RgbColor c = ScreenColor::FromCmyk(ink(0), ink(1), ink(2), ink(3));
        out[x] = Pack(c.red, c.green, c.blue);
      } else {
        out[x] = 0xFF000000u | static_cast<uint32_t>(p[0]) << 16 | static_cast<uint32_t>(p[1]) << 8 | p[2];
      }
    }
  }
  // The pixels were written behind cairo's back, so it must be told before it draws from the
  // surface.
  cairo_surface_mark_dirty(*surface);
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return true;
}

// Expects a 32-bit image surface, which EncodeJpeg checks. The buffer, its size and the row belong
// to the caller, so they outlive a jump out of libjpeg.
bool EncodeJpegData(cairo_surface_t* surface, int quality, unsigned char** buffer, unsigned long* size,
                    std::vector<unsigned char>* row) {
  jpeg_compress_struct info;
  JpegError jerr;
  info.err = jpeg_std_error(&jerr.manager);
  jerr.manager.error_exit = JpegErrorExit;
  if (setjmp(jerr.jump)) {
    jpeg_destroy_compress(&info);
    return false;
  }
  jpeg_create_compress(&info);
  jpeg_mem_dest(&info, buffer, size);
  const int width = cairo_image_surface_get_width(surface), height = cairo_image_surface_get_height(surface);
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, std::clamp(quality, 1, 100), TRUE);
  jpeg_start_compress(&info, TRUE);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const bool opaque = cairo_image_surface_get_format(surface) == CAIRO_FORMAT_RGB24;  // its top byte is unused
  row->assign(static_cast<std::size_t>(width) * 3, 0);
  for (int y = 0; y < height; ++y) {
    const auto* in = reinterpret_cast<const uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    for (int x = 0; x < width; ++x) {
      uint32_t p = in[x];
      const uint32_t a = opaque ? 255 : p >> 24;
      // Premultiplied pixels over white paper.
      auto channel = [&](int shift) {
        // Premultiplied colour needs only the uncovered share of white added: a value of 64 at
        // alpha 128 gives 64 + 127 = 191. The cap at 255 catches channels larger than their alpha.
        const uint32_t v = (p >> shift) & 0xFF;
        return static_cast<unsigned char>(std::min<uint32_t>(255, v + (255 - a)));
      };
      (*row)[static_cast<std::size_t>(x) * 3] = channel(16);
      (*row)[static_cast<std::size_t>(x) * 3 + 1] = channel(8);
      (*row)[static_cast<std::size_t>(x) * 3 + 2] = channel(0);
    }
    JSAMPROW line = row->data();
    jpeg_write_scanlines(&info, &line, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  return true;
}

}  // namespace

ImageDecodeResult ImageCodec::Decode(const fs::path& file) {
  ImageDecodeResult result;
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) {
    result.error = fs::exists(file, ec) ? "not a regular file" : "no such file";
    return result;
  }
  const std::uintmax_t size = fs::file_size(file, ec);
  if (ec || size > kMaxFileBytes) {
    result.error = ec ? "cannot read the file" : "the file is too large";
    return result;
  }
  // The header facts come first, so that an unsupported or oversized picture is turned away before
  // its bytes are loaded and a surface is allocated.
  const doc::ImageReadResult facts = doc::ImageFileReader::Read(file);
  if (!facts.facts) {
    result.error = facts.error.empty() ? "not a PNG or JPEG picture" : facts.error;
    return result;
  }
  if (facts.facts->pixelWidth <= 0 || facts.facts->pixelHeight <= 0 ||
      static_cast<long long>(facts.facts->pixelWidth) * facts.facts->pixelHeight > kMaxPixels) {
    result.error = "the picture is too large or empty";
    return result;
  }
  std::string bytes;
  {
    std::ifstream in(file, std::ios::binary);
    bytes.resize(static_cast<std::size_t>(size));
    // A file that has become shorter since its size was taken gives a short read and fails here.
    if (!in || !in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
      result.error = "cannot read the file";
      return result;
    }
  }
  auto image = std::make_unique<DecodedImage>();
  // A resolution that is absent or not positive counts as 72 ppi, at which one pixel covers one
  // point.
  image->ppiX = facts.facts->ppiX > 0 ? facts.facts->ppiX : 72;
  image->ppiY = facts.facts->ppiY > 0 ? facts.facts->ppiY : 72;
  const bool isPng = bytes.size() >= 8 && std::memcmp(bytes.data(), "\x89PNG\r\n\x1a\n", 8) == 0;
  if (isPng) {
    SurfacePtr surface = DecodePng(bytes);
    if (!surface) {
      result.error = "cannot decode the PNG picture";
      return result;
    }
    image->hasAlpha = cairo_image_surface_get_format(surface.get()) == CAIRO_FORMAT_ARGB32;
    image->surface = std::move(surface);
  } else {
    cairo_surface_t* raw = nullptr;
    std::vector<unsigned char> row;
    char error[JMSG_LENGTH_MAX] = "";
    const bool ok = DecodeJpeg(&bytes, &raw, &row, error);
    // Takes ownership before the result is checked, so a surface left by a decode that failed
    // halfway is released on the error return.
    SurfacePtr surface(raw);
    if (!ok) {
      result.error = std::string("cannot decode the JPEG picture: ") + error;
      return result;
    }
    image->surface = std::move(surface);
    image->jpeg = true;
    // The bytes may move only now: libjpeg was reading straight from this string during the
    // decode.
    image->jpegBytes = std::move(bytes);
  }
  image->pixelWidth = cairo_image_surface_get_width(image->surface.get());
  image->pixelHeight = cairo_image_surface_get_height(image->surface.get());
  result.image = std::move(image);
  return result;
}

SurfacePtr ImageCodec::DecodePng(const std::string& bytes) {
  PngReader reader{&bytes};
  SurfacePtr surface(cairo_image_surface_create_from_png_stream(ReadPngBytes, &reader));
  // On failure cairo returns an error surface, not null, so the status has to be asked; the
  // pointer releases that surface on return.
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
  return surface;
}

std::string ImageCodec::EncodePng(cairo_surface_t* surface) {
  std::string bytes;
  if (!surface || cairo_surface_write_to_png_stream(surface, AppendBytes, &bytes) != CAIRO_STATUS_SUCCESS) return {};
  return bytes;
}

std::string ImageCodec::EncodeJpeg(cairo_surface_t* surface, int quality) {
  if (!surface || cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE) return {};
  const cairo_format_t format = cairo_image_surface_get_format(surface);
  // The encoder reads each pixel as 32 bits, which holds for these two formats; others give an
  // empty string.
  if (format != CAIRO_FORMAT_ARGB32 && format != CAIRO_FORMAT_RGB24) return {};
  // Finishes pending drawing, so that the pixels read directly afterwards are up to date.
  cairo_surface_flush(surface);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  std::vector<unsigned char> row;
  const bool ok = EncodeJpegData(surface, quality, &buffer, &size, &row);
  std::string bytes;
  if (ok && buffer) bytes.assign(reinterpret_cast<const char*>(buffer), size);
  // The memory destination allocates its buffer with malloc, so it goes back through free once the
  // bytes are copied.
  std::free(buffer);
  return bytes;
}

}  // namespace layoria::layout
