// The headers of a PNG or JPEG file, read from a file as links are.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "fuzz/FuzzEntries.h"
#include "layoria/doc/ImageFileReader.h"

namespace fuzzentries {

namespace {
// One file of the process's own, rewritten for every input and removed at exit.
class ImageScratchFile {
public:
  ImageScratchFile()
      : fPath(std::filesystem::temp_directory_path() / ("fuzz-image-" + std::to_string(::getpid()) + ".bin")) {}
  ~ImageScratchFile() {
    std::error_code ec;
    std::filesystem::remove(fPath, ec);
  }
  const std::filesystem::path& Write(const std::uint8_t* data, std::size_t size) {
    std::ofstream out(fPath, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return fPath;
  }

private:
  std::filesystem::path fPath;
};
}  // namespace

bool ReadImage(const std::uint8_t* data, std::size_t size) {
  static ImageScratchFile scratch;
  const layoria::doc::ImageReadResult result = layoria::doc::ImageFileReader::Read(scratch.Write(data, size));
  Require(result.facts.has_value() || !result.error.empty(), "image", "refused without a message");
  return result.facts.has_value();
}

}  // namespace fuzzentries
