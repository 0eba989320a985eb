// Pages, the masters they apply, the spreads that hold them, and the
// sections that number them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "layoria/core/LayoriaAPI.h"
#include "layoria/doc/model/Frame.h"
#include "layoria/doc/model/Geometry.h"

namespace layoria::doc {

struct MasterPage {
  std::string name;  // e.g. "A-Master"
  std::vector<Frame> frames;
  bool operator==(const MasterPage&) const = default;
};

struct Spread {
  bool hidden = false;  // left out of output
  bool operator==(const Spread&) const = default;
};

struct Page {
  Size size{612, 792};
  std::string master;  // master name; empty: no master
  int spread = 0;      // index into the document's spreads
  std::vector<Frame> frames;
  bool operator==(const Page&) const = default;
};

enum class PageNumberStyle { Arabic, RomanUpper, RomanLower, LettersUpper, LettersLower };

// A section starts at a page and numbers the pages up to the next section.
struct Section {
  int firstPage = 0;                // page index where the section starts
  std::optional<int> startNumber;   // absent: continue the previous section's numbering
  PageNumberStyle style = PageNumberStyle::Arabic;
  std::string prefix;               // put before every page number of the section
  bool operator==(const Section&) const = default;
};

// "12", "XII", "xii", "L" (letters run A..Z, AA, AB, ...). Numbers below 1
// are written in arabic.
LAYORIA_API std::string FormatPageNumber(int number, PageNumberStyle style);

}  // namespace layoria::doc
