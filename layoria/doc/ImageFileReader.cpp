/*
 * Opens an image file, picks PNG or JPEG by its signature and turns header fields into ImageFacts
 * or an error text. Read passes the open stream to ReadPng or ReadJpeg, which call a header
 * function that fills a plain struct and strings owned by the caller. The split is there because
 * the C libraries leave on error by longjmp, which must not skip C++ destructors. Colour space,
 * resolution and profile name are worked out afterwards, from the copies. Without a usable
 * resolution the ppi fields keep their defaults.
 */
#include "layoria/doc/ImageFileReader.h"

#include <png.h>
#include <setjmp.h>
#include <stdio.h>

// jpeglib.h needs size_t and FILE declared first.
#include <jpeglib.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <string_view>

#include "layoria/doc/IccProfile.h"
#include "layoria/doc/JpegError.h"

namespace layoria::doc {
namespace {

// Pixels per metre to pixels per inch; a value within half a step of a
// whole number of pixels per inch is that number (2835 ppm is 72 ppi).
double PerMetreToPpi(double perMetre) {
  // One pixel per metre is 0.0254 ppi, so a whole ppi stored as whole pixels per metre is off by
  // at most 0.0127. 11811 gives 299.9994 and becomes 300; 2800 gives 71.12 and stays.
  double ppi = perMetre * 0.0254;
  double whole = std::round(ppi);
  return std::abs(ppi - whole) <= 0.0127 ? whole : ppi;
}

// Owns the stream for the length of Read, so that early returns close it too. f is null when fopen
// failed and must be tested before use.
struct File {
  FILE* f = nullptr;
  explicit File(const std::filesystem::path& p) : f(std::fopen(p.c_str(), "rb")) {}
  ~File() {
    if (f) std::fclose(f);
  }
  File(const File&) = delete;
  File& operator=(const File&) = delete;
};

// ---- PNG ------------------------------------------------------------------
// libpng reports errors by longjmp: this function keeps only plain data
// across the jump, and the C++ objects live in its caller.
struct PngInfo {
  png_uint_32 width, height;
  int bitDepth, colorType;
  bool transparency;
  bool hasPhys;
  png_uint_32 resX, resY;
  int unit;
  bool hasIcc;
  char iccName[80];
  const char* iccData;  // copied out below
  png_uint_32 iccLength;
  char error[200];
};

// The message is copied before the jump because libpng may have built it on the stack that the
// jump discards. A libpng error handler must not return.
void PngError(png_structp png, png_const_charp message) {
  auto* info = static_cast<PngInfo*>(png_get_error_ptr(png));
  std::snprintf(info->error, sizeof info->error, "%s", message);
  png_longjmp(png, 1);
}

void PngWarning(png_structp, png_const_charp) {}

bool ReadPngHeader(FILE* file, PngInfo* out, std::string* icc) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, out, PngError, PngWarning);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    return false;
  }
  // Later libpng errors land here, so this has to precede the first read. png and info do not
  // change after it, which keeps their values defined after the jump.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    return false;
  }
  png_init_io(png, file);
  png_read_info(png, info);
  out->width = png_get_image_width(png, info);
  out->height = png_get_image_height(png, info);
  out->bitDepth = png_get_bit_depth(png, info);
  out->colorType = png_get_color_type(png, info);
  out->transparency = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
  out->hasPhys = png_get_pHYs(png, info, &out->resX, &out->resY, &out->unit) != 0;
  png_charp name = nullptr;
  int compression = 0;
  png_bytep profile = nullptr;
  png_uint_32 length = 0;
  out->hasIcc = png_get_iCCP(png, info, &name, &compression, &profile, &length) != 0;
  // name and profile point into memory that libpng owns, so both are copied before the struct is
  // destroyed.
  if (out->hasIcc) {
    std::snprintf(out->iccName, sizeof out->iccName, "%s", name ? name : "");
    icc->assign(reinterpret_cast<const char*>(profile), length);
  }
  png_destroy_read_struct(&png, &info, nullptr);
  return true;
}

ImageReadResult ReadPng(FILE* file) {
  PngInfo info{};
  std::string icc;
  // A failed create call leaves the zeroed error buffer empty, which selects the out of memory
  // text.
  if (!ReadPngHeader(file, &info, &icc))
    return {std::nullopt, std::string("not a readable PNG file: ") + (info.error[0] ? info.error : "out of memory")};
  ImageFacts facts;
  facts.pixelWidth = static_cast<int>(info.width);
  facts.pixelHeight = static_cast<int>(info.height);
  facts.bitsPerComponent = info.bitDepth;
  switch (info.colorType) {
    case PNG_COLOR_TYPE_GRAY:
    case PNG_COLOR_TYPE_GRAY_ALPHA: facts.colorSpace = ImageColorSpace::Gray; break;
    case PNG_COLOR_TYPE_PALETTE: facts.colorSpace = ImageColorSpace::Indexed; break;
    default: facts.colorSpace = ImageColorSpace::RGB; break;
  }
  // A tRNS chunk gives transparency to images without an alpha channel, such as palette ones.
  facts.hasAlpha = (info.colorType & PNG_COLOR_MASK_ALPHA) != 0 || info.transparency;
  // A pHYs chunk with an unknown unit gives only the pixel aspect ratio, so it is not a
  // resolution.
  if (info.hasPhys && info.unit == PNG_RESOLUTION_METER && info.resX > 0 && info.resY > 0) {
    facts.ppiX = PerMetreToPpi(info.resX);
    facts.ppiY = PerMetreToPpi(info.resY);
  }
  facts.hasIccProfile = info.hasIcc;
  if (info.hasIcc) {
    facts.iccProfileName = IccProfile::Description(icc);
    if (facts.iccProfileName.empty()) facts.iccProfileName = info.iccName;
  }
  return {facts, ""};
}

// ---- JPEG -----------------------------------------------------------------


struct JpegInfo {
  JDIMENSION width, height;
  int components, precision;
  J_COLOR_SPACE space;
  bool jfif;
  int densityUnit;
  unsigned densityX, densityY;
};

// Copies the saved APP1 and APP2 markers out, as the decompressor owns them.
bool ReadJpegHeader(FILE* file, JpegInfo* out, std::string* exif, std::string* icc, char* error) {
  jpeg_decompress_struct cinfo;
  JpegError jerr;
  cinfo.err = jpeg_std_error(&jerr.manager);
  jerr.manager.error_exit = JpegErrorExit;
  jerr.manager.emit_message = JpegSilent;
  jerr.message[0] = '\0';
  if (setjmp(jerr.jump)) {
    std::snprintf(error, JMSG_LENGTH_MAX, "%s", jerr.message);
    jpeg_destroy_decompress(&cinfo);
    return false;
  }
  jpeg_create_decompress(&cinfo);
  jpeg_stdio_src(&cinfo, file);
  // Markers are kept only when asked for before jpeg_read_header, and 0xFFFF is long enough to cut
  // none. The library parses JFIF in APP0 by itself.
  jpeg_save_markers(&cinfo, JPEG_APP0 + 1, 0xFFFF);
  jpeg_save_markers(&cinfo, JPEG_APP0 + 2, 0xFFFF);
  jpeg_read_header(&cinfo, TRUE);
  out->width = cinfo.image_width;
  out->height = cinfo.image_height;
  out->components = cinfo.num_components;
  out->precision = cinfo.data_precision;
  out->space = cinfo.jpeg_color_space;
  out->jfif = cinfo.saw_JFIF_marker;
  out->densityUnit = cinfo.density_unit;
  out->densityX = cinfo.X_density;
  out->densityY = cinfo.Y_density;
  // ICC profiles may be split over several APP2 markers, numbered from 1.
  std::string parts[256];
  int chunks = 0;
  for (jpeg_saved_marker_ptr m = cinfo.marker_list; m; m = m->next) {
    std::string_view data(reinterpret_cast<const char*>(m->data), m->data_length);
    if (m->marker == JPEG_APP0 + 1 && exif->empty() && data.substr(0, 6) == std::string_view("Exif\0\0", 6))
      exif->assign(data.substr(6));
    if (m->marker == JPEG_APP0 + 2 && data.size() >= 14 && data.substr(0, 12) == std::string_view("ICC_PROFILE\0", 12)) {
      // Byte 12 is the chunk's number and byte 13 the total, so chunks stored as 2 of 2, then 1 of
      // 2 still join in order. The unsigned cast keeps the index within the 256 parts.
      int sequence = static_cast<unsigned char>(data[12]);
      parts[sequence].assign(data.substr(14));
      chunks = std::max(chunks, static_cast<int>(static_cast<unsigned char>(data[13])));
      if (icc->empty()) icc->assign(" ");  // seen
    }
  }
  if (!icc->empty()) {
    icc->clear();
    for (int i = 1; i <= chunks; ++i) *icc += parts[i];
    // Profile markers that yield no bytes still leave a space here, so ReadJpeg reports a profile
    // as present.
    if (icc->empty()) icc->assign(" ");
  }
  jpeg_destroy_decompress(&cinfo);
  return true;
}

// The EXIF (TIFF) directory's XResolution, YResolution and ResolutionUnit.
bool ExifResolution(std::string_view tiff, double& x, double& y) {
  // A file without EXIF passes an empty string and stops here. The 8 bytes are the TIFF header,
  // and having them keeps size() - 2 below from wrapping.
  if (tiff.size() < 8) return false;
  bool little = tiff.substr(0, 2) == "II";
  if (!little && tiff.substr(0, 2) != "MM") return false;
  auto u16 = [&](std::size_t at) -> unsigned {
    auto b0 = static_cast<unsigned char>(tiff[at]), b1 = static_cast<unsigned char>(tiff[at + 1]);
    return little ? (b0 | (b1 << 8)) : ((b0 << 8) | b1);
  };
  auto u32 = [&](std::size_t at) -> std::uint32_t {
    return little ? (u16(at) | (static_cast<std::uint32_t>(u16(at + 2)) << 16))
                  : ((static_cast<std::uint32_t>(u16(at)) << 16) | u16(at + 2));
  };
  std::uint32_t ifd = u32(4);
  if (ifd > tiff.size() - 2) return false;
  unsigned count = u16(ifd);
  double rx = 0, ry = 0;
  unsigned unit = 2;  // inches unless told otherwise
  for (unsigned i = 0; i < count; ++i) {
    std::size_t entry = ifd + 2 + 12 * static_cast<std::size_t>(i);
    if (entry + 12 > tiff.size()) break;
    unsigned tag = u16(entry), type = u16(entry + 2);
    if ((tag == 0x011A || tag == 0x011B) && type == 5) {
      // A rational is too long for the entry's 4-byte value field, which holds its offset instead.
      // Comparing before subtracting keeps the difference from wrapping; a bad offset skips the
      // entry.
      std::uint32_t at = u32(entry + 8);
      if (at > tiff.size() || tiff.size() - at < 8) continue;
      std::uint32_t num = u32(at), den = u32(at + 4);
      if (den == 0) continue;
      (tag == 0x011A ? rx : ry) = static_cast<double>(num) / den;
    } else if (tag == 0x0128 && type == 3) {
      unit = u16(entry + 8);
    }
  }
  // Both axes and an absolute unit are needed; otherwise x and y stay untouched.
  if (rx <= 0 || ry <= 0 || (unit != 2 && unit != 3)) return false;
  x = unit == 3 ? rx * 2.54 : rx;
  y = unit == 3 ? ry * 2.54 : ry;
  return true;
}

ImageReadResult ReadJpeg(FILE* file) {
  JpegInfo info{};
  std::string exif, icc;
  char error[JMSG_LENGTH_MAX] = "";
  if (!ReadJpegHeader(file, &info, &exif, &icc, error))
    return {std::nullopt, std::string("not a readable JPEG file: ") + error};
  ImageFacts facts;
  facts.pixelWidth = static_cast<int>(info.width);
  facts.pixelHeight = static_cast<int>(info.height);
  facts.bitsPerComponent = info.precision;
  switch (info.space) {
    case JCS_GRAYSCALE: facts.colorSpace = ImageColorSpace::Gray; break;
    case JCS_CMYK:
    case JCS_YCCK: facts.colorSpace = ImageColorSpace::CMYK; break;
    case JCS_RGB:
    case JCS_YCbCr: facts.colorSpace = ImageColorSpace::RGB; break;
    default: facts.colorSpace = ImageColorSpace::Unknown; break;
  }
  double x = 0, y = 0;
  // JFIF unit 0 states only an aspect ratio, so such a file falls through to EXIF. Unit 2 is per
  // centimetre: 118 becomes 299.72 ppi.
  if (info.jfif && (info.densityUnit == 1 || info.densityUnit == 2) && info.densityX > 0 && info.densityY > 0) {
    double factor = info.densityUnit == 2 ? 2.54 : 1;
    facts.ppiX = info.densityX * factor;
    facts.ppiY = info.densityY * factor;
  } else if (ExifResolution(exif, x, y)) {
    facts.ppiX = x;
    facts.ppiY = y;
  }
  facts.hasIccProfile = !icc.empty();
  if (facts.hasIccProfile) facts.iccProfileName = IccProfile::Description(icc);
  return {facts, ""};
}

}  // namespace

ImageReadResult ImageFileReader::Read(const std::filesystem::path& path) {
  std::error_code ec;
  // fopen may open a directory or wait on a pipe, so these are refused first. A path that does not
  // exist goes on to fopen, whose errno supplies the message.
  if (std::filesystem::exists(path, ec) && !std::filesystem::is_regular_file(path, ec))
    return {std::nullopt, "cannot open: not a regular file"};
  File file(path);
  if (!file.f) return {std::nullopt, std::string("cannot open: ") + std::strerror(errno)};
  unsigned char signature[8] = {};
  std::size_t n = std::fread(signature, 1, sizeof signature, file.f);
  std::rewind(file.f);
  if (n == 8 && png_sig_cmp(signature, 0, 8) == 0) return ReadPng(file.f);
  if (n >= 3 && signature[0] == 0xFF && signature[1] == 0xD8 && signature[2] == 0xFF) return ReadJpeg(file.f);
  return {std::nullopt, "not a PNG or JPEG file"};
}

}  // namespace layoria::doc
