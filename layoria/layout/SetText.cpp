#include "layoria/layout/SetText.h"

#include <algorithm>

namespace layoria::layout {

SetText::SetText(const TextComposer& composer, std::uint32_t frameId) {
  const ComposedStory* story = composer.StoryOf(frameId);
  const ComposedFrame* holder = composer.FrameOf(frameId);
  if (!story || !holder || holder->paragraphs == 0) return;
  const std::size_t first = holder->firstParagraph;
  const std::size_t end = first + holder->paragraphs;
  for (const ComposedFrame& frame : story->frames) {
    // Lines run in paragraph order: a frame whose lines lie outside the
    // holder's paragraphs is passed over without looking at its lines.
    if (frame.lines.empty() || frame.lines.back().paragraph < first || frame.lines.front().paragraph >= end) continue;
    for (const ComposedLine& line : frame.lines) {
      if (line.paragraph < first || line.paragraph >= end) continue;
      for (const ComposedRun& run : line.runs)
        if (run.paragraph >= first && run.paragraph < end && run.textLength > 0)
          fPieces[{run.paragraph - first, run.sourceRun}].push_back(&run);
    }
  }
}

bool SetText::IsSet(std::size_t paragraph, std::size_t run) const { return fPieces.count({paragraph, run}) > 0; }

std::string SetText::SetPartOf(std::size_t paragraph, std::size_t run, const doc::TextRun& source) const {
  auto it = fPieces.find({paragraph, run});
  if (it == fPieces.end()) return {};
  std::vector<std::pair<std::size_t, std::size_t>> ranges;
  for (const ComposedRun* piece : it->second) ranges.emplace_back(piece->textStart, piece->textLength);
  std::sort(ranges.begin(), ranges.end());
  std::string text;
  std::size_t done = 0;  // pieces of one run do not overlap; a stray one is not counted twice
  const std::size_t size = source.text.size();
  for (auto [start, length] : ranges) {
    if (start >= size) break;
    const std::size_t stop = start + std::min(length, size - start);
    start = std::max(start, done);
    if (stop <= start) continue;
    text.append(source.text, start, stop - start);
    done = stop;
  }
  return text;
}

}  // namespace layoria::layout
