// The state of a link: is its file there, unchanged since it was placed, and
// what does the image in it hold.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "layoria/core/LayoriaAPI.h"
#include "layoria/doc/model/Frame.h"
#include "layoria/doc/model/Graphic.h"

namespace layoria::doc {

enum class LinkStatus {
  Normal,        // the file is there as it was placed
  Modified,      // its size or modification time differ from those recorded
  Missing,       // no file at the link's path
  Inaccessible,  // something is there, but not a file that can be read
  Embedded,      // the contents are in the document
};

struct LinkState {
  LinkStatus status = LinkStatus::Missing;
  std::filesystem::path file;  // the resolved path
  std::optional<std::uint64_t> fileSize;
  std::optional<FileTime> fileTime;
  // The image facts: read from the file when it can be, otherwise those
  // recorded in the document (imageFromFile false), if any.
  std::optional<ImageFacts> image;
  bool imageFromFile = false;
  std::string imageError;  // why the file's own facts could not be read

  bool IsMissing() const { return status == LinkStatus::Missing; }
  bool IsModified() const { return status == LinkStatus::Modified; }
};

struct EffectiveResolution {
  double x = 0;
  double y = 0;
  double Min() const { return x < y ? x : y; }
};

class LAYORIA_API LinkResolver {
 public:
  // documentFolder: where relative link paths start (the document's folder).
  static LinkState Resolve(const Link& link, const std::filesystem::path& documentFolder);

  // The image's resolution as placed: its own resolution divided by the
  // placement scale and by the frame's scale (absolute values; flips do
  // not change resolution).
  static EffectiveResolution Effective(const ImageFacts& image, const GraphicContent& graphic, const Frame& frame);

  // Records the file's present size, time and image facts in the link, as
  // updating an out-of-date link does. False (and the link unchanged) when
  // the file cannot be read.
  static bool Update(Link& link, const std::filesystem::path& documentFolder);
};

}  // namespace layoria::doc
