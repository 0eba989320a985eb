/*
 * Gives every page a display name and a section index in one pass over the document, then
 * translates between range text and page indices using those names. Reading goes through Resolve,
 * which handles both names and "+N" positions. Writing goes through PlainName, which calls Resolve
 * in turn to see whether a name leads back to its own page. The names are taken once in the
 * constructor, so later changes to the document's pages or sections need a new PageList.
 */
#include "layoria/doc/PageList.h"

#include <algorithm>
#include <cctype>
#include <set>

namespace layoria::doc {
namespace {
constexpr std::string_view kEnDash = "\xE2\x80\x93";

// The casts to unsigned char matter: std::isspace is undefined for negative values, which UTF-8
// bytes above 0x7F are where char is signed.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

bool EqualNoCase(std::string_view a, std::string_view b) {
  // The sizes are compared first because std::equal reads as many characters from b as a has.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// Where a dash joining two range ends could be: positions and widths.
std::vector<std::pair<std::size_t, std::size_t>> Dashes(std::string_view s) {
  std::vector<std::pair<std::size_t, std::size_t>> out;
  // Candidates come out from left to right. "A-3-A-5" gives the positions 1, 3 and 5, and Parse
  // tries them in that order.
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '-') out.emplace_back(i, 1);
    else if (s.substr(i, kEnDash.size()) == kEnDash) out.emplace_back(i, kEnDash.size());
  }
  return out;
}
}  // namespace

PageList::PageList(const Document& doc) {
  // The number runs on across section boundaries unless a section sets its own start. With a
  // lower-case roman section at page 0 and an arabic one at page 4 restarting at 1, the names run
  // i, ii, iii, iv, 1, 2.
  int number = 1;
  std::size_t section = 0;
  for (std::size_t i = 0; i < doc.pages.size(); ++i) {
    // Sections must be in order of firstPage, since the search only moves forward and stops at the
    // first section that starts later. The bound on section + 1 keeps the last section in force to
    // the end.
    while (section + 1 < doc.sections.size() && doc.sections[section + 1].firstPage <= static_cast<int>(i)) {
      ++section;
      if (doc.sections[section].startNumber) number = *doc.sections[section].startNumber;
    }
    if (i == 0 && !doc.sections.empty() && doc.sections[0].startNumber) number = *doc.sections[0].startNumber;
    const Section* s = doc.sections.empty() ? nullptr : &doc.sections[section];
    fNames.push_back(s ? s->prefix + FormatPageNumber(number, s->style) : std::to_string(number));
    fSections.push_back(static_cast<int>(section));
    ++number;
  }
}

int PageList::Resolve(std::string_view name) const {
  if (name.size() > 1 && name[0] == '+' &&
      std::all_of(name.begin() + 1, name.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    // At most nine digits get through, so std::stol cannot overflow even where long has 32 bits.
    // "+0" and positions past the last page give -1.
    if (name.size() > 10) return -1;
    long position = std::stol(std::string(name.substr(1)));
    return position >= 1 && position <= Count() ? static_cast<int>(position - 1) : -1;
  }
  // The exact pass covers all pages before case is ignored, so "I" finds a later page "I" rather
  // than an earlier "i".
  for (int i = 0; i < Count(); ++i)
    if (fNames[static_cast<std::size_t>(i)] == name) return i;
  for (int i = 0; i < Count(); ++i)
    if (EqualNoCase(fNames[static_cast<std::size_t>(i)], name)) return i;
  return -1;
}

int PageList::IndexOf(std::string_view name) const { return Resolve(Trim(name)); }

PageRangeResult PageList::Parse(std::string_view text) const {
  PageRangeResult result;
  if (Trim(text).empty()) {
    result.error = "the page range is empty";
    return result;
  }
  std::set<int> pages;
  std::size_t start = 0;
  // The test is <= so that a trailing comma still yields one more, empty part: "1," is an error.
  // After the last part, start is set to size + 1, which ends the loop.
  while (start <= text.size()) {
    std::size_t comma = text.find(',', start);
    std::string_view part = Trim(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
    start = comma == std::string_view::npos ? text.size() + 1 : comma + 1;
    auto fail = [&](const std::string& why) {
      result.pages.clear();
      result.error = why;
      return result;
    };
    if (part.empty()) return fail("the page range has an empty part");
    // A whole part that is a page name (names may hold dashes: "A-3").
    int single = Resolve(part);
    // Whole names win over ranges: with a page named "A-3", that text selects this page even if
    // pages "A" and "3" exist too.
    if (single >= 0) {
      pages.insert(single);
      continue;
    }
    bool understood = false;
    bool dashSeen = false;
    // Each dash is tried as the separator until both sides resolve. For "A-3-A-5" the first split
    // leaves "A" and "3-A-5"; if those are not both pages, the second gives "A-3" and "A-5".
    for (auto [at, width] : Dashes(part)) {
      dashSeen = true;
      std::string_view left = Trim(part.substr(0, at)), right = Trim(part.substr(at + width));
      int from = left.empty() ? 0 : Resolve(left);
      int to = right.empty() ? Count() - 1 : Resolve(right);
      // A dash with nothing on either side would otherwise stand for all pages through the two
      // defaults above.
      if (left.empty() && right.empty()) continue;
      if (from < 0 || to < 0) continue;
      if (from > to) std::swap(from, to);
      // The set drops repeats and keeps order, so "5, 1-3, 2" with pages named from 1 ends as the
      // indices 0, 1, 2, 4.
      for (int i = from; i <= to; ++i) pages.insert(i);
      understood = true;
      break;
    }
    if (!understood)
      return fail(dashSeen ? "\"" + std::string(part) + "\" names no range of pages"
                           : "\"" + std::string(part) + "\" names no page");
  }
  result.pages.assign(pages.begin(), pages.end());
  return result;
}

std::string PageList::PlainName(int index) const {
  const std::string& name = Name(index);
  // The Resolve test rejects a name that an earlier page already has: if pages 0 and 4 are both
  // "1", the second is written "+5". Dashes, commas and a leading "+" are excluded because Parse
  // gives them a meaning of their own.
  bool plain = !name.empty() && Resolve(name) == index && Dashes(name).empty() &&
               name.find(',') == std::string::npos && name[0] != '+';
  return plain ? name : "+" + std::to_string(index + 1);
}

std::string PageList::TextOf(const std::vector<int>& pages, std::string_view dash) const {
  std::vector<int> sorted(pages);
  std::sort(sorted.begin(), sorted.end());
  sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
  // Indices outside the document are dropped silently, which also keeps the Name lookups in
  // PlainName from throwing.
  sorted.erase(std::remove_if(sorted.begin(), sorted.end(), [&](int p) { return p < 0 || p >= Count(); }),
               sorted.end());
  std::string out;
  for (std::size_t i = 0; i < sorted.size();) {
    // Finds the last page j of a run starting at i. The indices 4, 0, 2, 1 sort to 0, 1, 2, 4 and
    // give "1-3, 5" with pages named from 1.
    std::size_t j = i;
    while (j + 1 < sorted.size() && sorted[j + 1] == sorted[j] + 1) ++j;
    if (!out.empty()) out += ", ";
    out += PlainName(sorted[i]);
    if (j > i) out += std::string(dash) + PlainName(sorted[j]);
    i = j + 1;
  }
  return out;
}

std::string PageList::AllPagesText(std::string_view dash) const {
  if (Count() == 0) return "";
  std::string first = PlainName(0), last = PlainName(Count() - 1);
  if (Count() == 1) return first;
  // If either end needs a position, both are written that way, so the two ends have the same form.
  if (first[0] == '+' || last[0] == '+') return "+1" + std::string(dash) + "+" + std::to_string(Count());
  return first + std::string(dash) + last;
}

}  // namespace layoria::doc
