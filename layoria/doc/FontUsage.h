// Which fonts a document sets text in, and where.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "layoria/core/LayoriaAPI.h"
#include "layoria/doc/model/Document.h"

namespace layoria::doc {

// One frame that sets text in the font.
struct FontPlace {
  std::uint32_t frameId = 0;
  FramePlace place;
  bool visible = true;    // the frame is not hidden and its layer is visible
  bool printable = true;  // the frame and its layer print
  std::size_t runs = 0;           // runs in the font, overset ones included
  std::size_t oversetRuns = 0;    // runs in the font none of which was set
};

struct FontUse {
  FontRef font;
  std::vector<FontPlace> places;  // in the order of Document::ForEachFrame
  // The first page (in page order) that sets text in the font; -1 when only
  // masters or overset text use it.
  int firstPage = -1;
};

class LAYORIA_API FontUsage {
 public:
  // Whether the text composer set any of run |run| of paragraph |paragraph|
  // of |frame|'s text in a line (the rest is overset).
  using RunIsSet = std::function<bool(const Frame& frame, std::size_t paragraph, std::size_t run)>;

  // Fonts of text runs, sorted by family and style. Fonts embedded in placed
  // PDF or EPS files are in their links (Link::fonts), not here. Without
  // |isSet| every run counts as set: a flag a file stored is never asked.
  static std::vector<FontUse> Collect(const Document& document, const RunIsSet& isSet = {});
};

}  // namespace layoria::doc
