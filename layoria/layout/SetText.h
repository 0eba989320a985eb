// What of the text one frame holds the composer set in lines: the pieces of
// each of its runs, wherever in the frame's thread they landed. A run with
// no piece was not set (it did not fit, was deleted or is hidden).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "layoria/core/LayoriaAPI.h"
#include "layoria/doc/model/Text.h"
#include "layoria/layout/TextComposer.h"

namespace layoria::layout {

// The frames of |story| (indices into its frames) whose lines set any of the
// story's paragraphs [first, end). Lines keep paragraph order from frame to
// frame, so they are found by halving rather than by a walk along the thread,
// which every frame of a long thread would otherwise repeat.
LAYORIA_API std::span<const std::uint32_t> FramesSetting(const ComposedStory& story, std::size_t first,
                                                         std::size_t end);

class LAYORIA_API SetText {
 public:
  // |composer| has composed the frame's document; it must outlive this and
  // not compose again meanwhile. A frame it does not know sets nothing.
  SetText(const TextComposer& composer, std::uint32_t frameId);
  // Nothing set (a frame without text).
  SetText() = default;

  // Whether any of run |run| of the frame's paragraph |paragraph| was set.
  bool IsSet(std::size_t paragraph, std::size_t run) const;
  // The UTF-8 text of |source| (that run) that was set, in text order.
  std::string SetPartOf(std::size_t paragraph, std::size_t run, const doc::TextRun& source) const;

 private:
  // A composed piece of a run: paragraph of the frame, run, and its UTF-8
  // byte range, in that order.
  using Piece = std::tuple<std::size_t, std::size_t, std::size_t, std::size_t>;
  std::vector<Piece> fPieces;  // sorted
  // The pieces of run |run| of paragraph |paragraph|, in text order.
  std::pair<const Piece*, const Piece*> PiecesOf(std::size_t paragraph, std::size_t run) const;
};

}  // namespace layoria::layout
