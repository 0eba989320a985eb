// The pages of a document by name: names come from the sections' numbering
// ("iv", "A-3", "12"). Page ranges are written with names, or with absolute
// positions after a "+" ("+1" is the first page whatever its name).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "layoria/core/LayoriaAPI.h"
#include "layoria/doc/model/Document.h"

namespace layoria::doc {

struct PageRangeResult {
  std::vector<int> pages;  // sorted page indices, each once; empty on error
  std::string error;       // empty when the text was understood
  bool ok() const { return error.empty(); }
};

class LAYORIA_API PageList {
 public:
  explicit PageList(const Document& document);

  int Count() const { return static_cast<int>(fNames.size()); }
  const std::string& Name(int index) const { return fNames.at(static_cast<std::size_t>(index)); }
  // The section a page belongs to (index into the document's sections).
  int SectionOf(int index) const { return fSections.at(static_cast<std::size_t>(index)); }
  // The first page with this name (exact, then ignoring case); -1 for none.
  // "+N" names the N-th page.
  int IndexOf(std::string_view name) const;

  // "1-3, 5", "+2-+4", "iv-vi", "3-" (to the last page), "-3" (from the
  // first). Parts are separated by commas; "-" or an en dash joins the ends
  // of a range, which may be given in either order. Text that is empty, that
  // cannot be read, or whose parts name a page that does not exist is an
  // error that quotes the part.
  PageRangeResult Parse(std::string_view text) const;

  // The text of a range of every page: "1-12", "i-12"; "+1-+12" when the
  // names cannot say it (a name used twice, or one with a dash in it); a
  // single page's name alone.
  std::string AllPagesText(std::string_view dash = "-") const;
  // Page indices as text, consecutive pages joined: "1-3, 5". A page whose
  // name would not read back as that page is written by position ("+7").
  std::string TextOf(const std::vector<int>& pages, std::string_view dash = "-") const;

 private:
  int Resolve(std::string_view name) const;
  std::string PlainName(int index) const;

  std::vector<std::string> fNames;
  std::vector<int> fSections;
};

}  // namespace layoria::doc
