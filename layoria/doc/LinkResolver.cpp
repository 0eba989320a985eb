/*
 * Compares a link with the file it points to, and computes the resolution an image has once scaled
 * on the page. Resolve() starts from the facts recorded in the link, settles the status from the
 * file system, and replaces the facts only when the image headers can be read. Update() builds on
 * it to store the file's present size, time and facts in the link, after which an unchanged file
 * no longer counts as modified.
 */
#include "layoria/doc/LinkResolver.h"

#include <fcntl.h>
#include <unistd.h>

#include <cmath>

#include "layoria/doc/ImageFileReader.h"

namespace layoria::doc {
namespace {
bool Readable(const std::filesystem::path& file) {
  // O_NONBLOCK keeps the open from waiting should the path have become a pipe since its type was
  // checked.
  int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}
}  // namespace

LinkState LinkResolver::Resolve(const Link& link, const std::filesystem::path& documentFolder) {
  LinkState state;
  state.image = link.recordedImage;
  if (link.embedded) {
    state.status = LinkStatus::Embedded;
    return state;
  }
  state.file = link.Resolve(documentFolder);
  std::error_code ec;
  auto status = std::filesystem::status(state.file, ec);
  if (ec || !std::filesystem::exists(status) || std::filesystem::is_directory(status)) {
    state.status = LinkStatus::Missing;
    return state;
  }
  // Devices, pipes and sockets are not files a link can hold (and opening a
  // pipe would wait for a writer).
  if (!std::filesystem::is_regular_file(status)) {
    state.status = LinkStatus::Inaccessible;
    return state;
  }
  auto size = std::filesystem::file_size(state.file, ec);
  auto time = std::filesystem::last_write_time(state.file, ec);
  if (ec || !Readable(state.file)) {
    state.status = LinkStatus::Inaccessible;
    return state;
  }
  state.fileSize = size;
  state.fileTime = FileTime::FromFileSystem(time);
  // Any difference in time counts, so a file replaced by an older one is Modified too.
  state.status = (size != link.placedFileSize || *state.fileTime != link.placedFileTime) ? LinkStatus::Modified
                                                                                         : LinkStatus::Normal;
  if (ImageFileReader::CanRead(link.format) || IsImageFormat(link.format) || link.format == LinkFormat::Other) {
    ImageReadResult read = ImageFileReader::Read(state.file);
    if (read.facts) {
      state.image = read.facts;
      state.imageFromFile = true;
    } else {
      // The status stands and the recorded facts stay in state.image; only the error is added.
      state.imageError = read.error;
    }
  }
  return state;
}

EffectiveResolution LinkResolver::Effective(const ImageFacts& image, const GraphicContent& graphic,
                                            const Frame& frame) {
  // Scales are percentages and multiply: 300 ppi at 50 % in a 100 % frame gives 300 / 0.5 = 600.
  // Mirroring makes a scale negative, hence abs(), and a zero scale yields 0 instead of a division
  // by zero.
  double sx = std::abs(graphic.scaleX / 100 * frame.scaleX / 100);
  double sy = std::abs(graphic.scaleY / 100 * frame.scaleY / 100);
  return EffectiveResolution{sx > 0 ? image.ppiX / sx : 0, sy > 0 ? image.ppiY / sy : 0};
}

bool LinkResolver::Update(Link& link, const std::filesystem::path& documentFolder) {
  if (link.embedded) return false;
  LinkState state = Resolve(link, documentFolder);
  // Without both size and time the link is left as it was.
  if (!state.fileSize || !state.fileTime) return false;
  link.placedFileSize = *state.fileSize;
  link.placedFileTime = *state.fileTime;
  if (state.imageFromFile) link.recordedImage = state.image;
  return true;
}

}  // namespace layoria::doc
