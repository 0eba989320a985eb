/*
 * Gathers, for one frame, the byte ranges of its runs that ended up in composed lines, and answers
 * from them which text was set. The constructor visits just the frames FramesSetting finds, copies
 * the matching pieces and sorts them; IsSet and SetPartOf then look them up through PiecesOf by
 * binary search. Paragraph numbers count within the story in the composer and within the frame
 * here.
 */
#include "layoria/layout/SetText.h"

#include <algorithm>

namespace layoria::layout {

std::span<const std::uint32_t> FramesSetting(const ComposedStory& story, std::size_t first, std::size_t end) {
  const std::vector<std::uint32_t>& with = story.framesWithLines;
  // Both searches need framesWithLines: a frame without lines has no front or back. With frames
  // setting paragraphs 0-2, 2-5 and 6-8 and the range [3, 6), the first is passed over, the second
  // kept and the third ends the span.
  const auto from = std::partition_point(with.begin(), with.end(), [&](std::uint32_t f) {
    return story.frames[f].lines.back().paragraph < first;
  });
  const auto to = std::partition_point(from, with.end(), [&](std::uint32_t f) {
    return story.frames[f].lines.front().paragraph < end;
  });
  return {with.data() + (from - with.begin()), static_cast<std::size_t>(to - from)};
}

SetText::SetText(const TextComposer& composer, std::uint32_t frameId) {
  const ComposedStory* story = composer.StoryOf(frameId);
  const ComposedFrame* holder = composer.FrameOf(frameId);
  if (!story || !holder || holder->paragraphs == 0) return;
  const std::size_t first = holder->firstParagraph;
  const std::size_t end = first + holder->paragraphs;
  for (const std::uint32_t f : FramesSetting(*story, first, end)) {
    for (const ComposedLine& line : story->frames[f].lines) {
      // A frame at either end of the span may also set paragraphs of neighbouring frames' text.
      if (line.paragraph < first || line.paragraph >= end) continue;
      for (const ComposedRun& run : line.runs)
        if (run.paragraph >= first && run.paragraph < end && run.textLength > 0)
          fPieces.emplace_back(run.paragraph - first, run.sourceRun, run.textStart, run.textLength);
    }
  }
  // Ordered by paragraph, run, then start: PiecesOf searches by the first two, and SetPartOf
  // relies on the third.
  std::sort(fPieces.begin(), fPieces.end());
}

std::pair<const SetText::Piece*, const SetText::Piece*> SetText::PiecesOf(std::size_t paragraph,
                                                                          std::size_t run) const {
  // Two comparators, because lower_bound passes the piece first and upper_bound the key.
  auto before = [](const Piece& piece, std::pair<std::size_t, std::size_t> key) {
    return std::make_pair(std::get<0>(piece), std::get<1>(piece)) < key;
  };
  auto after = [](std::pair<std::size_t, std::size_t> key, const Piece& piece) {
    return key < std::make_pair(std::get<0>(piece), std::get<1>(piece));
  };
  const auto key = std::make_pair(paragraph, run);
  const auto from = std::lower_bound(fPieces.begin(), fPieces.end(), key, before);
  const auto to = std::upper_bound(from, fPieces.end(), key, after);
  return {fPieces.data() + (from - fPieces.begin()), fPieces.data() + (to - fPieces.begin())};
}

bool SetText::IsSet(std::size_t paragraph, std::size_t run) const {
  const auto [from, to] = PiecesOf(paragraph, run);
  return from != to;
}

std::string SetText::SetPartOf(std::size_t paragraph, std::size_t run, const doc::TextRun& source) const {
  const auto [from, to] = PiecesOf(paragraph, run);
  std::string text;
  std::size_t done = 0;  // pieces of one run do not overlap; a stray one is not counted twice
  const std::size_t size = source.text.size();
  for (const Piece* piece = from; piece != to; ++piece) {
    std::size_t start = std::get<2>(*piece);
    const std::size_t length = std::get<3>(*piece);
    // Pieces come by rising start, so those after this one lie past the end too.
    if (start >= size) break;
    const std::size_t stop = start + std::min(length, size - start);
    // Pieces (start 0, length 5) and (3, 4) of a 10-byte run give bytes 0-5, then 5-7.
    start = std::max(start, done);
    if (stop <= start) continue;
    text.append(source.text, start, stop - start);
    done = stop;
  }
  return text;
}

}  // namespace layoria::layout
