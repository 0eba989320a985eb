/*
 * Searches the frames backwards for one with lines, and falls back to firstFrameId when there are
 * no frames.
 */
#include "layoria/layout/ComposedStory.h"

namespace layoria::layout {

std::uint32_t ComposedStory::LastFrameId() const {
  for (auto it = frames.rbegin(); it != frames.rend(); ++it)
    if (!it->lines.empty()) return it->frameId;
  return frames.empty() ? firstFrameId : frames.back().frameId;
}

}  // namespace layoria::layout
