// What one check of a document looks at: the pages of the options' page
// range, the layers of their layer choice, and whether non-printing items and
// items on the pasteboard count.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "host/core/ZmTypes.h"
#include "layoria/core/LayoriaAPI.h"
#include "layoria/doc/model/Document.h"

namespace layoria::preflight {

// A frame the scope lets a check see, and where it sits.
struct ScopedFrame {
  const doc::Frame* fFrame = nullptr;
  doc::FramePlace fPlace;
};

struct CheckScope {
  std::vector<bool> fPages;  // by page index; empty: every page
  int32 fLayerChoice = 0;    // IPreflightOptions::kVisiblePrintableLayers ...
  bool fIncludePasteboard = false;
  bool fIncludeNonPrinting = false;
  std::filesystem::path fDocumentFolder;

  bool IsPageInScope(int pageIndex) const {
    return fPages.empty() || (pageIndex >= 0 && pageIndex < static_cast<int>(fPages.size()) && fPages[pageIndex]);
  }
  // Whether the check sees |frame| at |place| of |document|.
  bool IsFrameInScope(const doc::Document& document, const doc::Frame& frame, const doc::FramePlace& place) const;
};

namespace PageRange {
// The names pages show ("3", "iv", "A12"), by page index, from the sections.
LAYORIA_API std::vector<std::string> PageNames(const doc::Document& document);
// The pages a range text names: items separated by commas, each a page or
// "first-last"; a page is its name as shown, or "+N" for the N-th page of the
// document (a plain number that names no page is taken as "+N" too). Unknown
// items are left out. Empty when the text names no page (then every page counts).
LAYORIA_API std::vector<bool> Parse(const std::string& text, const doc::Document& document);
}  // namespace PageRange

}  // namespace layoria::preflight
