/*
 * Walks the document's frames once, counts each font's runs within a frame, then folds those
 * counts into one entry per font. The map keyed by FontRef gives the result its order.
 */
#include "layoria/doc/FontUsage.h"

#include <map>

namespace layoria::doc {

std::vector<FontUse> FontUsage::Collect(const Document& doc, const RunIsSet& isSet) {
  std::map<FontRef, FontUse> uses;
  doc.ForEachFrame([&](const Frame& frame, const FramePlace& place) {
    if (!frame.text) return;
    std::map<FontRef, FontPlace> here;
    for (std::size_t p = 0; p < frame.text->paragraphs.size(); ++p)
      for (std::size_t r = 0; r < frame.text->paragraphs[p].runs.size(); ++r) {
        FontPlace& at = here[frame.text->paragraphs[p].runs[r].font];
        ++at.runs;
        if (isSet && !isSet(frame, p, r)) ++at.oversetRuns;
      }
    for (auto& [font, at] : here) {
      at.frameId = frame.id;
      at.place = place;
      at.visible = doc.IsFrameVisible(frame);
      at.printable = doc.IsFramePrintable(frame);
      FontUse& use = uses[font];
      use.font = font;
      use.places.push_back(at);
      // One set run is enough to count: 3 runs with 2 overset can set firstPage, 3 with 3 cannot.
      // Page 0 is valid, hence the test for a negative value.
      bool onPage = !place.OnMaster() && at.oversetRuns < at.runs;
      if (onPage && (use.firstPage < 0 || place.pageIndex < use.firstPage)) use.firstPage = place.pageIndex;
    }
  });
  std::vector<FontUse> out;
  for (auto& [font, use] : uses) out.push_back(std::move(use));
  return out;
}

}  // namespace layoria::doc
