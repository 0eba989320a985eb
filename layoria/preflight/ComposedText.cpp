#include "layoria/preflight/ComposedText.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "layoria/core/RunContext.h"
#include "layoria/preflight/CheckCache.h"

namespace layoria::preflight {
namespace {

// One document's composer, and where its fonts come from in the check that
// asks now.
struct Composition {
  const doc::Document* fDocument = nullptr;
  std::function<doc::ResolvedFont(const doc::FontRef&)> fFonts;
  std::shared_ptr<layout::TextComposer> fComposer;
};

std::shared_ptr<layout::TextComposer> MakeComposer(Composition& composition) {
  return std::make_shared<layout::TextComposer>(
      [&composition](const doc::Document&, const doc::FontRef& font) { return composition.fFonts(font); });
}

}  // namespace

// The compositions of the documents checked last, most recent first.
class TextCompositions : public RunRegistry {
public:
  static constexpr std::size_t kKept = 8;

  Composition& For(const doc::Document& document) {
    auto it = std::find_if(fKept.begin(), fKept.end(),
                           [&](const std::unique_ptr<Composition>& c) { return c->fDocument == &document; });
    if (it == fKept.end()) {
      auto made = std::make_unique<Composition>();
      made->fDocument = &document;
      made->fComposer = MakeComposer(*made);
      fKept.insert(fKept.begin(), std::move(made));
      if (fKept.size() > kKept) fKept.pop_back();
      return *fKept.front();
    }
    std::rotate(fKept.begin(), it, it + 1);
    return *fKept.front();
  }
  void Close() override { fKept.clear(); }

private:
  // Entries are kept by address: the composer compares every story with
  // what it was composed from, so a new document at an old address is
  // simply composed again.
  std::vector<std::unique_ptr<Composition>> fKept;
};

LAYORIA_RUN_REGISTRY(TextCompositions, RunRank::kDocuments);

const std::shared_ptr<const layout::TextComposer>& ComposedText::Of(const RuleCheckContext& context) {
  CheckCache& cache = context.GetCache();
  // The document does not change during a check: its rules share one layout.
  if (cache.Composed()) return cache.Composed();
  auto fonts = [&cache](const doc::FontRef& font) { return cache.FontDetailsOf(font); };
  if (TextCompositions* kept = RunContext::Find<TextCompositions>()) {
    Composition& composition = kept->For(context.GetDocument());
    composition.fFonts = fonts;
    if (const std::vector<uint32>* touched = cache.ComposeOnly())
      composition.fComposer->Update(context.GetDocument(), *touched);
    else
      composition.fComposer->Compose(context.GetDocument());
    composition.fFonts = nullptr;
    cache.SetComposed(composition.fComposer);
    return cache.Composed();
  }
  auto composer = std::make_shared<layout::TextComposer>(
      [fonts](const doc::Document&, const doc::FontRef& font) { return fonts(font); });
  composer->Compose(context.GetDocument());
  cache.SetComposed(std::move(composer));
  return cache.Composed();
}

const layout::ComposedStory* ComposedText::StoryOf(const RuleCheckContext& context, const doc::Frame& frame) {
  const layout::TextComposer& composer = *Of(context);
  const std::ptrdiff_t index = context.VisitingIndexOf(frame);
  return index >= 0 ? context.GetCache().TextOf(static_cast<std::size_t>(index)).fStory : composer.StoryOf(frame.id);
}

const layout::ComposedFrame* ComposedText::FrameOf(const RuleCheckContext& context, const doc::Frame& frame) {
  const layout::TextComposer& composer = *Of(context);
  const std::ptrdiff_t index = context.VisitingIndexOf(frame);
  return index >= 0 ? context.GetCache().TextOf(static_cast<std::size_t>(index)).fFrame : composer.FrameOf(frame.id);
}

}  // namespace layoria::preflight
