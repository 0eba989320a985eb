// Page ranges as the user types them, read against documents whose pages
// are named by sections: a range that reads is written as text that reads
// back as the same pages.
#include <algorithm>
#include <array>

#include "fuzz/FuzzEntries.h"
#include "layoria/doc/PageList.h"
#include "layoria/doc/model/Document.h"
#include "layoria/preflight/CheckScope.h"

namespace fuzzentries {

namespace {
namespace doc = layoria::doc;

doc::Document WithSections(int pages, std::vector<doc::Section> sections) {
  doc::Document document = doc::Document::NewDefault("fuzz");
  document.pages.assign(static_cast<std::size_t>(pages), doc::Page{});
  document.sections = std::move(sections);
  return document;
}

// Roman, plain and prefixed numbers; names used twice; a single page.
const std::array<doc::Document, 3>& Documents() {
  static const std::array<doc::Document, 3> documents{
      WithSections(12, {{0, 1, doc::PageNumberStyle::RomanLower, ""},
                        {4, 1, doc::PageNumberStyle::Arabic, ""},
                        {8, 1, doc::PageNumberStyle::LettersUpper, "A-"}}),
      WithSections(5, {{0, 1, doc::PageNumberStyle::Arabic, ""}, {3, 1, doc::PageNumberStyle::Arabic, ""}}),
      WithSections(1, {{0, 7, doc::PageNumberStyle::Arabic, ""}}),
  };
  return documents;
}
}  // namespace

bool ReadPageRange(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return false;
  const doc::Document& document = Documents()[data[0] % Documents().size()];
  const std::string text = Text(data + 1, size - 1);
  const doc::PageList pages(document);

  const doc::PageRangeResult range = pages.Parse(text);
  if (range.ok()) {
    Require(std::is_sorted(range.pages.begin(), range.pages.end()) &&
                std::adjacent_find(range.pages.begin(), range.pages.end()) == range.pages.end() &&
                !range.pages.empty() && range.pages.front() >= 0 && range.pages.back() < pages.Count(),
            "page_range", "pages out of order, twice or out of the document");
    const std::string written = pages.TextOf(range.pages);
    const doc::PageRangeResult again = pages.Parse(written);
    Require(again.ok() && again.pages == range.pages, "page_range",
            "\"" + written + "\" does not read back as the pages it was written for");
  }

  const std::vector<bool> scope = layoria::preflight::PageRange::Parse(text, document);
  Require(scope.empty() || scope.size() == document.pages.size(), "page_range", "a scope that is not the document's");
  return range.ok();
}

}  // namespace fuzzentries
