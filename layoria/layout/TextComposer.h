// Lays out the text of a document's stories: each paragraph shaped with
// HarfBuzz in its resolved fonts, broken into lines with ICU's line breaker,
// ordered with ICU's bidirectional algorithm and filled into the columns of
// the frames its thread runs through. What does not fit is overset.
//
// A composer keeps what it composed, per story; Compose lays out again only
// the stories whose text, frames or fonts changed since the last time, and
// Update looks only at the stories of the frames an edit touched.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "layoria/core/LayoriaAPI.h"
#include "layoria/doc/FontManager.h"
#include "layoria/doc/model/Document.h"
#include "layoria/layout/ComposedStory.h"

namespace layoria::layout {

// Where a font the document names comes from.
using FontResolver = std::function<doc::ResolvedFont(const doc::Document&, const doc::FontRef&)>;

class LAYORIA_API TextComposer {
 public:
  // Fonts resolved with |fonts| against the document's "Document Fonts"
  // folder (none for a document never saved).
  explicit TextComposer(doc::FontManager& fonts);
  explicit TextComposer(FontResolver resolver);
  ~TextComposer();
  TextComposer(const TextComposer&) = delete;
  TextComposer& operator=(const TextComposer&) = delete;

  // Brings every story of |document| up to date. A composer serves one
  // document at a time: stories are known by their first frame's ID.
  void Compose(const doc::Document& document);
  // Brings up to date only the stories that hold |frameIds| now or held
  // them before, with every story threaded to them: the same stories as
  // Compose, as long as |frameIds| names every frame added, removed or
  // changed since the last Compose or Update of this document and the
  // fonts answer as they did then. Composes whole when nothing is composed
  // yet or a condition was shown or hidden.
  void Update(const doc::Document& document, const std::vector<std::uint32_t>& frameIds);

  // After Compose: every story, in the document's frame order of their
  // first frames (masters first).
  std::vector<const ComposedStory*> Stories() const;
  // The story whose thread holds the frame; null for a frame that is not a
  // text frame of the composed document.
  const ComposedStory* StoryOf(std::uint32_t frameId) const;
  const ComposedFrame* FrameOf(std::uint32_t frameId) const;

  // Forget everything composed (fonts were installed or removed).
  void Forget();

  // How many stories were laid out since the composer was made (for tests
  // and benchmarks: a story served from the cache does not count).
  std::size_t ComposeCount() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> fImpl;
};

}  // namespace layoria::layout
