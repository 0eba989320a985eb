/*
 * Walks the document's frames, tallies text runs by font within each frame, then merges the
 * tallies into one FontUse per font, which the map keeps in FontRef order.
 */
#include "layoria/doc/FontUsage.h"

#include <map>

namespace layoria::doc {

std::vector<FontUse> FontUsage::Collect(const Document& doc) {
  std::map<FontRef, FontUse> uses;
  doc.ForEachFrame([&](const Frame& frame, const FramePlace& place) {
    if (!frame.text) return;
    std::map<FontRef, FontPlace> here;
    for (const Paragraph& p : frame.text->paragraphs)
      for (const TextRun& run : p.runs) {
        FontPlace& at = here[run.font];
        ++at.runs;
        if (run.overset) ++at.oversetRuns;
      }
    for (auto& [font, at] : here) {
      at.frameId = frame.id;
      at.place = place;
      at.visible = doc.IsFrameVisible(frame);
      at.printable = doc.IsFramePrintable(frame);
      FontUse& use = uses[font];
      use.font = font;
      use.places.push_back(at);
      // A frame on a page counts as soon as one of its runs is not overset. Frames on pages 4 and
      // 2 give firstPage 2, whichever comes first.
      bool onPage = !place.OnMaster() && at.oversetRuns < at.runs;
      if (onPage && (use.firstPage < 0 || place.pageIndex < use.firstPage)) use.firstPage = place.pageIndex;
    }
  });
  std::vector<FontUse> out;
  for (auto& [font, use] : uses) out.push_back(std::move(use));
  return out;
}

}  // namespace layoria::doc
