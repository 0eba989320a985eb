/*
 * Decides which frames a check looks at, and translates between page indexes and the names pages
 * show. PageNames builds the names from the sections, and Parse uses them to turn a range text
 * into one flag per page. The flags become CheckScope::fPages, which IsFrameInScope consults
 * together with the layer, hidden, non-printing and pasteboard tests.
 */
#include "layoria/preflight/CheckScope.h"

#include <algorithm>
#include <cctype>

#include "host/preflight/IPreflightOptions.h"

namespace layoria::preflight {

bool CheckScope::IsFrameInScope(const doc::Document& document, const doc::Frame& frame,
                                const doc::FramePlace& place) const {
  const doc::Layer* layer = document.FindLayer(frame.layer);
  // A frame whose layer can't be found is treated as on a visible, printable layer, so it is
  // checked rather than lost.
  const bool layerVisible = !layer || layer->visible;
  const bool layerPrintable = !layer || layer->printable;
  switch (fLayerChoice) {
    case IPreflightOptions::kAllLayers: break;
    case IPreflightOptions::kVisibleLayers:
      if (!layerVisible) return false;
      break;
    // Covers visible-and-printable, and also any value that is not one of the cases above.
    default:
      if (!layerVisible || !layerPrintable) return false;
      break;
  }
  // A hidden item is seen only when every layer is.
  if (frame.hidden && fLayerChoice != IPreflightOptions::kAllLayers) return false;
  if (frame.nonprinting && !fIncludeNonPrinting) return false;

  // A master item counts when at least one page in scope uses that master. With a range of page 2
  // only, items of a master used just by page 1 are left out. The pasteboard test below applies to
  // page items only.
  if (place.OnMaster()) {
    if (place.masterIndex < 0 || place.masterIndex >= static_cast<int>(document.masters.size())) return false;
    const std::string& master = document.masters[static_cast<std::size_t>(place.masterIndex)].name;
    for (std::size_t p = 0; p < document.pages.size(); ++p)
      if (document.pages[p].master == master && IsPageInScope(static_cast<int>(p))) return true;
    return false;
  }
  if (!IsPageInScope(place.pageIndex)) return false;
  // Touching the trim box is enough; only an item wholly outside it counts as on the pasteboard.
  if (!fIncludePasteboard && !frame.bounds.Intersects(document.TrimBox(place.pageIndex))) return false;
  return true;
}

std::vector<std::string> PageRange::PageNames(const doc::Document& document) {
  std::vector<std::string> names(document.pages.size());
  int number = 1;
  for (std::size_t s = 0; s < document.sections.size(); ++s) {
    const doc::Section& section = document.sections[s];
    const int first = std::max(0, section.firstPage);
    const int last = s + 1 < document.sections.size() ? document.sections[s + 1].firstPage
                                                      : static_cast<int>(document.pages.size());
    // Without a start number the count runs on from the section before. Five pages with sections
    // at indexes 0 and 3 number 1 to 5; if the second section starts at 1, they number 1, 2, 3, 1,
    // 2.
    if (section.startNumber) number = *section.startNumber;
    for (int p = first; p < last && p < static_cast<int>(names.size()); ++p, ++number)
      names[static_cast<std::size_t>(p)] = section.prefix + doc::FormatPageNumber(number, section.style);
  }
  // Pages that no section reached, or whose name came out empty, get their position in the
  // document.
  for (std::size_t p = 0; p < names.size(); ++p)
    if (names[p].empty()) names[p] = std::to_string(p + 1);
  return names;
}

namespace {
std::string Trim(const std::string& text) {
  std::size_t b = 0, e = text.size();
  while (b < e && std::isspace(static_cast<unsigned char>(text[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1]))) --e;
  return text.substr(b, e - b);
}

bool AllDigits(const std::string& text) {
  // Nine digits at most keeps the value within a 32-bit int, so the std::stoi calls in PageOf
  // can't overflow and throw.
  return !text.empty() && text.size() <= 9 &&
         std::all_of(text.begin(), text.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

// The page index one end of an item names, -1 when it names none.
int PageOf(const std::string& item, const std::vector<std::string>& names) {
  if (item.size() > 1 && item[0] == '+' && AllDigits(item.substr(1))) {
    const int n = std::stoi(item.substr(1));
    return n >= 1 && n <= static_cast<int>(names.size()) ? n - 1 : -1;
  }
  // Names go before positions, and the first of several equal names wins. With pages "i", "ii",
  // "1", "2", the item "2" is index 3, "+2" is index 1, and "3", which names no page, is index 2
  // by position.
  for (std::size_t p = 0; p < names.size(); ++p)
    if (names[p] == item) return static_cast<int>(p);
  if (AllDigits(item)) {
    const int n = std::stoi(item);
    return n >= 1 && n <= static_cast<int>(names.size()) ? n - 1 : -1;
  }
  return -1;
}
}  // namespace

std::vector<bool> PageRange::Parse(const std::string& text, const doc::Document& document) {
  const std::vector<std::string> names = PageNames(document);
  std::vector<bool> pages(names.size(), false);
  bool any = false;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t comma = text.find(',', start);
    if (comma == std::string::npos) comma = text.size();
    const std::string item = Trim(text.substr(start, comma - start));
    start = comma + 1;
    if (item.empty()) continue;
    // The whole item is tried as a page first, so a name that holds a dash is not split.
    int first = PageOf(item, names);
    int last = first;
    if (first < 0) {
      // "a-b": the dash that splits it is one whose both sides name pages
      // ("+1-+3", "ii-4"); names may hold dashes themselves.
      for (std::size_t dash = item.find('-'); dash != std::string::npos; dash = item.find('-', dash + 1)) {
        const int a = PageOf(Trim(item.substr(0, dash)), names);
        const int b = PageOf(Trim(item.substr(dash + 1)), names);
        if (a >= 0 && b >= 0) {
          // Either order works: "3-1" marks the same pages as "1-3".
          first = std::min(a, b);
          last = std::max(a, b);
          break;
        }
      }
    }
    if (first < 0) continue;
    for (int p = first; p <= last; ++p) pages[static_cast<std::size_t>(p)] = true;
    any = true;
  }
  // All flags false would mean no page at all; an empty vector means every page.
  if (!any) pages.clear();
  return pages;
}

}  // namespace layoria::preflight
