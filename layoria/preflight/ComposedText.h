// The document's stories as the text rules of a check see them: composed
// with the check's answers about fonts. While the host runs, compositions
// are kept between checks for the last few documents checked, so that a
// check after an edit lays out again only the stories the edit touched.
#pragma once

#include <memory>

#include "layoria/layout/TextComposer.h"
#include "layoria/preflight/NativeRule.h"

namespace layoria::preflight {

class ComposedText {
public:
  // The composer, up to date for the context's document; composed once per
  // check (in a re-check, only the stories of the frames it looks at again).
  static const std::shared_ptr<const layout::TextComposer>& Of(const RuleCheckContext& context);
  // The story and the composed frame of |frame| (TextComposer::StoryOf and
  // FrameOf), for the frame the context is visiting looked up once per check.
  static const layout::ComposedStory* StoryOf(const RuleCheckContext& context, const doc::Frame& frame);
  static const layout::ComposedFrame* FrameOf(const RuleCheckContext& context, const doc::Frame& frame);
};

}  // namespace layoria::preflight
