/*
 * Writes PNG and JPEG files with generated pixels and the colour space, resolution and profile
 * that an ImageSpec asks for. WritePng and WriteJpeg refuse colour spaces the format cannot hold,
 * prepare rows and metadata, and only then create the file. The library calls sit in WritePngData
 * and WriteJpegData, which return false on a library error caught by setjmp; the callers turn that
 * into an exception. The file is kept only once OutFile::Close has succeeded.
 */
#include "layoria/doc/ImageFileWriter.h"

#include <png.h>
#include <setjmp.h>
#include <stdio.h>

#include <jpeglib.h>

#include <cmath>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "layoria/doc/IccProfile.h"
#include "layoria/doc/JpegError.h"

namespace layoria::doc {
namespace {

// Removes the file unless Close has succeeded, so an exception on the way leaves no half-written
// image. Opening truncates a file already at the path, so a failed write loses the old content
// too.
struct OutFile {
  FILE* f = nullptr;
  std::filesystem::path path;
  bool keep = false;
  explicit OutFile(const std::filesystem::path& p) : f(std::fopen(p.c_str(), "wb")), path(p) {
    // A constructor that throws runs no destructor, so a path that could not be opened is not
    // removed.
    if (!f) throw std::runtime_error(p.string() + ": cannot create: " + std::strerror(errno));
  }
  ~OutFile() {
    if (f) std::fclose(f);
    if (!keep) std::filesystem::remove(path);
  }
  void Close() {
    bool ok = std::fflush(f) == 0;
    // fclose runs even after a failed flush, to release the stream. f is cleared before the throw
    // so that the destructor does not close it again.
    ok = std::fclose(f) == 0 && ok;
    f = nullptr;
    if (!ok) throw std::runtime_error(path.string() + ": cannot write");
    keep = true;
  }
  OutFile(const OutFile&) = delete;
  OutFile& operator=(const OutFile&) = delete;
};

const char* IccSpace(ImageColorSpace space) {
  switch (space) {
    case ImageColorSpace::Gray: return "GRAY";
    case ImageColorSpace::CMYK: return "CMYK";
    // ICC signatures have four characters, hence the trailing space. Indexed images come here too,
    // as their palette holds RGB colours.
    default: return "RGB ";
  }
}

// A diagonal ramp, so that the files are not all one colour.
unsigned char Sample(int x, int y, int channel, int max) {
  // max + 1 is the number of values: 256 for whole bytes, 4 for 2-bit samples. With x 1, y 2,
  // channel 1 and max 255 the result is 6 * 37 = 222.
  return static_cast<unsigned char>(((x + y + channel * 3) * 37) % (max + 1));
}

// ---- PNG ------------------------------------------------------------------
struct PngWrite {
  const ImageSpec* spec;
  const std::vector<std::vector<unsigned char>>* rows;
  const std::string* icc;
  char error[200];
};

void PngError(png_structp png, png_const_charp message) {
  auto* w = static_cast<PngWrite*>(png_get_error_ptr(png));
  std::snprintf(w->error, sizeof w->error, "%s", message);
  png_longjmp(png, 1);
}

bool WritePngData(FILE* file, PngWrite* w) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, w, PngError, nullptr);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  // Handles a failed info struct as well as libpng errors raised further down, such as a bit depth
  // that the colour type does not allow.
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  const ImageSpec& s = *w->spec;
  int type = s.colorSpace == ImageColorSpace::Gray      ? (s.alpha ? PNG_COLOR_TYPE_GRAY_ALPHA : PNG_COLOR_TYPE_GRAY)
             : s.colorSpace == ImageColorSpace::Indexed ? PNG_COLOR_TYPE_PALETTE
                                                        : (s.alpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB);
  png_init_io(png, file);
  png_set_IHDR(png, info, static_cast<png_uint_32>(s.width), static_cast<png_uint_32>(s.height), s.bitsPerComponent,
               type, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  if (type == PNG_COLOR_TYPE_PALETTE) {
    png_color palette[4] = {{0, 0, 0}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
    png_set_PLTE(png, info, palette, 4);
  }
  // 300 ppi is 11811.02 pixels per metre, stored as 11811; ImageFileReader gets 299.9994 from it
  // and rounds that to 300.
  if (s.ppiX && s.ppiY)
    png_set_pHYs(png, info, static_cast<png_uint_32>(std::lround(*s.ppiX / 0.0254)),
                 static_cast<png_uint_32>(std::lround(*s.ppiY / 0.0254)), PNG_RESOLUTION_METER);
  if (!w->icc->empty())
    png_set_iCCP(png, info, "ICC profile", PNG_COMPRESSION_TYPE_BASE,
                 reinterpret_cast<png_const_bytep>(w->icc->data()), static_cast<png_uint_32>(w->icc->size()));
  png_write_info(png, info);
  for (const auto& row : *w->rows) png_write_row(png, row.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

// ---- JPEG -----------------------------------------------------------------

// A minimal EXIF block: one TIFF directory with X/YResolution and the unit.
std::string ExifBlock(double x, double y, bool centimetres) {
  std::string b("Exif\0\0", 6);
  auto u16 = [&](unsigned v) { b += static_cast<char>(v & 0xFF), b += static_cast<char>(v >> 8); };
  auto u32 = [&](std::uint32_t v) { u16(v & 0xFFFF), u16(v >> 16); };
  b += "II";
  u16(42);
  u32(8);       // directory offset
  u16(3);       // entries
  // Offsets count from the II mark: 8 header bytes, 2 for the entry count, 3 entries of 12 and 4
  // for the next directory put the first rational at 50. The second follows 8 bytes later, at 58.
  u16(0x011A), u16(5), u32(1), u32(8 + 2 + 3 * 12 + 4);
  u16(0x011B), u16(5), u32(1), u32(8 + 2 + 3 * 12 + 4 + 8);
  u16(0x0128), u16(3), u32(1), u16(centimetres ? 3 : 2), u16(0);
  u32(0);       // no further directory
  // Hundredths keep two decimals: 118.11 per centimetre is stored as 11811 / 100.
  u32(static_cast<std::uint32_t>(std::lround(x * 100))), u32(100);
  u32(static_cast<std::uint32_t>(std::lround(y * 100))), u32(100);
  return b;
}

bool WriteJpegData(FILE* file, const ImageSpec* s, const std::vector<std::vector<unsigned char>>* rows,
                   const std::string* icc, const std::string* exif, char* error) {
  jpeg_compress_struct cinfo;
  JpegError jerr;
  cinfo.err = jpeg_std_error(&jerr.manager);
  jerr.manager.error_exit = JpegErrorExit;
  if (setjmp(jerr.jump)) {
    std::snprintf(error, JMSG_LENGTH_MAX, "%s", jerr.message);
    jpeg_destroy_compress(&cinfo);
    return false;
  }
  jpeg_create_compress(&cinfo);
  jpeg_stdio_dest(&cinfo, file);
  cinfo.image_width = static_cast<JDIMENSION>(s->width);
  cinfo.image_height = static_cast<JDIMENSION>(s->height);
  cinfo.input_components = s->colorSpace == ImageColorSpace::Gray ? 1 : s->colorSpace == ImageColorSpace::CMYK ? 4 : 3;
  cinfo.in_color_space = s->colorSpace == ImageColorSpace::Gray ? JCS_GRAYSCALE
                         : s->colorSpace == ImageColorSpace::CMYK ? JCS_CMYK
                                                                  : JCS_RGB;
  // The defaults depend on in_color_space and reset the density, so this call stands between the
  // two. If no density is set below, the unit stays 0 and ImageFileReader turns to EXIF.
  jpeg_set_defaults(&cinfo);
  bool jfifDensity = s->jpegDensity == ImageSpec::JpegDensity::Jfif ||
                     s->jpegDensity == ImageSpec::JpegDensity::JfifCentimetres;
  if (s->ppiX && s->ppiY && jfifDensity) {
    bool cm = s->jpegDensity == ImageSpec::JpegDensity::JfifCentimetres;
    cinfo.density_unit = cm ? 2 : 1;
    // JFIF densities are whole numbers: 300 ppi is 118.11 per centimetre, stored as 118, which
    // reads back as 299.72.
    cinfo.X_density = static_cast<UINT16>(std::lround(cm ? *s->ppiX / 2.54 : *s->ppiX));
    cinfo.Y_density = static_cast<UINT16>(std::lround(cm ? *s->ppiY / 2.54 : *s->ppiY));
  }
  jpeg_start_compress(&cinfo, TRUE);
  // Extra markers must come after jpeg_start_compress and before the first scanline.
  if (!exif->empty())
    jpeg_write_marker(&cinfo, JPEG_APP0 + 1, reinterpret_cast<const JOCTET*>(exif->data()),
                      static_cast<unsigned>(exif->size()));
  if (!icc->empty()) {
    // The explicit length keeps the embedded zero: 12 identifier bytes, then chunk 1 of 1.
    std::string marker("ICC_PROFILE\0\1\1", 14);
    marker += *icc;
    jpeg_write_marker(&cinfo, JPEG_APP0 + 2, reinterpret_cast<const JOCTET*>(marker.data()),
                      static_cast<unsigned>(marker.size()));
  }
  for (const auto& row : *rows) {
    JSAMPROW line = const_cast<JSAMPROW>(row.data());
    jpeg_write_scanlines(&cinfo, &line, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  return true;
}

// Builds rows in the layout the libraries take. Below 8 bits a single channel is packed and
// channels is ignored; otherwise the channels are interleaved. Both bytes of a 16-bit sample are
// equal, so byte order does not matter.
std::vector<std::vector<unsigned char>> Rows(const ImageSpec& s, int channels, int bytesPerSample, int bits) {
  std::vector<std::vector<unsigned char>> rows;
  for (int y = 0; y < s.height; ++y) {
    std::vector<unsigned char> row;
    if (bits < 8) {
      row.assign(static_cast<std::size_t>((s.width * bits + 7) / 8), 0);
      for (int x = 0; x < s.width; ++x) {
        int v = Sample(x, y, 0, (1 << bits) - 1);
        int bit = x * bits;
        // Fills each byte from the high bit down, as PNG does. With 2 bits, pixel 5 starts at bit
        // 10, so it goes into byte 1, shifted left by 8 - 2 - 2 = 4.
        row[static_cast<std::size_t>(bit / 8)] |= static_cast<unsigned char>(v << (8 - bits - bit % 8));
      }
    } else {
      for (int x = 0; x < s.width; ++x)
        for (int c = 0; c < channels; ++c)
          for (int k = 0; k < bytesPerSample; ++k) row.push_back(Sample(x, y, c, 255));
    }
    rows.push_back(std::move(row));
  }
  return rows;
}
}  // namespace

void ImageFileWriter::WritePng(const std::filesystem::path& path, const ImageSpec& spec) {
  if (spec.colorSpace == ImageColorSpace::CMYK || spec.colorSpace == ImageColorSpace::Lab ||
      spec.colorSpace == ImageColorSpace::Unknown)
    throw std::runtime_error(path.string() + ": PNG holds gray, RGB or indexed images only");
  int channels = spec.colorSpace == ImageColorSpace::Gray ? 1 : spec.colorSpace == ImageColorSpace::Indexed ? 1 : 3;
  if (spec.alpha && spec.colorSpace != ImageColorSpace::Indexed) ++channels;
  ImageSpec s = spec;
  if (s.colorSpace == ImageColorSpace::Indexed) s.alpha = false;
  auto rows = s.bitsPerComponent < 8 ? Rows(s, 1, 1, s.bitsPerComponent)
                                     : Rows(s, channels, s.bitsPerComponent / 8, s.bitsPerComponent);
  if (s.colorSpace == ImageColorSpace::Indexed && s.bitsPerComponent == 8)
    for (auto& row : rows)
      for (auto& v : row) v %= 4;  // within the palette
  std::string icc = s.iccProfileName ? IccProfile::Minimal(*s.iccProfileName, IccSpace(s.colorSpace)) : "";
  // Opened after the colour space check and the row building, so a refused spec leaves an existing
  // file alone.
  OutFile file(path);
  PngWrite w{&s, &rows, &icc, ""};
  if (!WritePngData(file.f, &w)) throw std::runtime_error(path.string() + ": cannot write PNG: " + w.error);
  file.Close();
}

void ImageFileWriter::WriteJpeg(const std::filesystem::path& path, const ImageSpec& spec) {
  if (spec.colorSpace != ImageColorSpace::Gray && spec.colorSpace != ImageColorSpace::RGB &&
      spec.colorSpace != ImageColorSpace::CMYK)
    throw std::runtime_error(path.string() + ": JPEG holds gray, RGB or CMYK images only");
  int channels = spec.colorSpace == ImageColorSpace::Gray ? 1 : spec.colorSpace == ImageColorSpace::CMYK ? 4 : 3;
  // JPEG samples are 8 bits here, whatever spec.bitsPerComponent says.
  auto rows = Rows(spec, channels, 1, 8);
  std::string icc = spec.iccProfileName ? IccProfile::Minimal(*spec.iccProfileName, IccSpace(spec.colorSpace)) : "";
  std::string exif;
  bool exifDensity = spec.jpegDensity == ImageSpec::JpegDensity::Exif ||
                     spec.jpegDensity == ImageSpec::JpegDensity::ExifCentimetres;
  if (spec.ppiX && spec.ppiY && exifDensity) {
    bool cm = spec.jpegDensity == ImageSpec::JpegDensity::ExifCentimetres;
    // ExifBlock stores the numbers as given and only records the unit, so the conversion happens
    // here.
    exif = ExifBlock(cm ? *spec.ppiX / 2.54 : *spec.ppiX, cm ? *spec.ppiY / 2.54 : *spec.ppiY, cm);
  }
  OutFile file(path);
  char error[JMSG_LENGTH_MAX] = "";
  if (!WriteJpegData(file.f, &spec, &rows, &icc, &exif, error))
    throw std::runtime_error(path.string() + ": cannot write JPEG: " + error);
  file.Close();
}

}  // namespace layoria::doc
