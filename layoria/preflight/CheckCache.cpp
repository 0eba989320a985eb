/*
 * Works out facts about a document on first demand and keeps them, so that the rules of one check
 * share one answer. The list made by Frames() is the base for the font uses, the composed text and
 * the scoped paints, which are all tied to positions in it. Links and fonts are looked up by value
 * and answered by the link resolver or the current engine. A kept answer is not refreshed, so the
 * document has to stay unchanged while the cache is in use.
 */
#include "layoria/preflight/CheckCache.h"

#include <algorithm>

#include "layoria/layout/TextComposer.h"
#include "layoria/preflight/ComposedText.h"
#include "layoria/preflight/NativeRule.h"
#include "layoria/preflight/PreflightEngine.h"

namespace layoria::preflight {

const std::vector<ScopedFrame>& CheckCache::Frames() {
  // fFramesReady, not an empty list, tells whether the frames were made, so a document with no
  // frame in scope is walked only once. A source set after the first call has no effect.
  if (!fFramesReady && fMakeFrames) {
    fFramesReady = true;
    fFrames = fMakeFrames();
  }
  if (!fFramesReady) {
    fFramesReady = true;
    auto add = [&](const std::vector<doc::Frame>& frames, int page, int master) {
      for (std::size_t f = 0; f < frames.size(); ++f) {
        const doc::FramePlace place{page, master, static_cast<int>(f)};
        if (fScope.IsFrameInScope(fDocument, frames[f], place)) fFrames.push_back({&frames[f], place});
      }
    };
    for (std::size_t m = 0; m < fDocument.masters.size(); ++m) add(fDocument.masters[m].frames, -1, static_cast<int>(m));
    for (std::size_t p = 0; p < fDocument.pages.size(); ++p) add(fDocument.pages[p].frames, static_cast<int>(p), -1);
  }
  return fFrames;
}

const std::vector<ScopedFrame>& CheckCache::DocumentFrames() {
  if (!fDocumentFramesReady) {
    fDocumentFramesReady = true;
    std::size_t count = 0;
    for (const doc::MasterPage& master : fDocument.masters) count += master.frames.size();
    for (const doc::Page& page : fDocument.pages) count += page.frames.size();
    fDocumentFrames.reserve(count);
    for (std::size_t m = 0; m < fDocument.masters.size(); ++m)
      for (std::size_t f = 0; f < fDocument.masters[m].frames.size(); ++f)
        fDocumentFrames.push_back({&fDocument.masters[m].frames[f], {-1, static_cast<int>(m), static_cast<int>(f)}});
    for (std::size_t p = 0; p < fDocument.pages.size(); ++p)
      for (std::size_t f = 0; f < fDocument.pages[p].frames.size(); ++f)
        fDocumentFrames.push_back({&fDocument.pages[p].frames[f], {static_cast<int>(p), -1, static_cast<int>(f)}});
  }
  return fDocumentFrames;
}

std::vector<doc::FontRef> CheckCache::FontsOf(const doc::Frame& frame) {
  std::vector<doc::FontRef> fonts;
  if (!frame.text) return fonts;
  for (const doc::Paragraph& paragraph : frame.text->paragraphs)
    for (const doc::TextRun& run : paragraph.runs)
      if (std::find(fonts.begin(), fonts.end(), run.font) == fonts.end()) fonts.push_back(run.font);
  return fonts;
}

const std::vector<CheckCache::FontUse>& CheckCache::FontUses() {
  if (fFontUsesReady) return fFontUses;
  fFontUsesReady = true;
  fWalkedFontUses = true;
  const std::vector<ScopedFrame>& frames = Frames();
  fFramesFonts.assign(frames.size(), {});
  std::map<doc::FontRef, std::size_t> index;  // into fFontUses
  const doc::FontRef* lastFont = nullptr;
  std::size_t lastUse = 0;
  for (std::size_t i = 0; i < frames.size(); ++i) {
    fFramesFonts[i] = FontsOf(*frames[i].fFrame);
    for (const doc::FontRef& font : fFramesFonts[i]) {
      // Frames in a row mostly set the same font: look it up again only
      // when it changes.
      if (!lastFont || !(*lastFont == font)) {
        // The size before the push is the position the new entry gets. With three frames set in A,
        // A and B, A gets position 0 and ends with a count of 2, B gets position 1 and a count of
        // 1.
        auto [it, added] = index.try_emplace(font, fFontUses.size());
        if (added) fFontUses.push_back({font, frames[i], 0});
        lastFont = &it->first;
        lastUse = it->second;
      }
      // FontsOf lists a font once per frame, so this counts frames and not text runs.
      ++fFontUses[lastUse].fFrames;
    }
  }
  return fFontUses;
}

const CheckCache::FrameText& CheckCache::TextOf(std::size_t index) {
  // The first call after SetComposed() fills the table for every frame at once. Before that, or
  // for an index past the end, the caller gets an entry with two null pointers.
  if (fFramesText.empty() && fComposed) {
    const std::vector<ScopedFrame>& frames = Frames();
    fFramesText.resize(frames.size());
    for (std::size_t i = 0; i < frames.size(); ++i) {
      // Only frames with text are laid out in stories.
      if (!frames[i].fFrame->text) continue;
      const uint32 id = frames[i].fFrame->id;
      FrameText& text = fFramesText[i];
      text.fStory = fComposed->StoryOf(id);
      if (!text.fStory) continue;
      for (const layout::ComposedFrame& frame : text.fStory->frames)
        if (frame.frameId == id) {
          text.fFrame = &frame;
          break;
        }
    }
  }
  static const FrameText kNone;
  return index < fFramesText.size() ? fFramesText[index] : kNone;
}

const std::vector<RuleSupport::PaintUse>& CheckCache::PaintsOf(const RuleCheckContext& context, const doc::Frame& frame) {
  auto make = [&] {
    if (!frame.text) return RuleSupport::PaintsOf(frame, nullptr, nullptr);
    return RuleSupport::PaintsOf(frame, ComposedText::StoryOf(context, frame), ComposedText::FrameOf(context, frame));
  };
  const std::ptrdiff_t index = context.VisitingIndexOf(frame);
  // The index counts in fFrames, so the context has to be visiting this cache's own list. The
  // optional tells paints not made yet from a frame that has none.
  if (index >= 0) {
    fScopedPaints.resize(fFrames.size());
    auto& paints = fScopedPaints[static_cast<std::size_t>(index)];
    if (!paints) paints = make();
    return *paints;
  }
  // Other frames are keyed by address, which holds as long as the document does not move its
  // frames.
  auto [it, added] = fPaints.try_emplace(&frame);
  if (added) it->second = make();
  return it->second;
}

template <class T, class Make>
const T& CheckCache::Find(ByLink<T>& cache, const doc::Link& link, Make make) {
  // Links are grouped by path and then compared whole, so two links to one path that differ
  // elsewhere keep separate answers. The returned reference is good until another link with the
  // same path is added, which can move the entries.
  std::vector<std::pair<doc::Link, T>>& samePath = cache[link.path];
  for (const auto& [known, answer] : samePath)
    if (known == link) return answer;
  samePath.emplace_back(link, make());
  return samePath.back().second;
}

const doc::LinkState& CheckCache::LinkStateOf(const doc::Link& link) {
  return Find(fLinks, link, [&] { return doc::LinkResolver::Resolve(link, fScope.fDocumentFolder); });
}

bool CheckCache::ImageFactsOf(const doc::Link& link, doc::ImageFacts* facts) {
  // A link whose facts are not known is kept as well, so the source is asked once for it and not
  // by every rule.
  const Facts& found = Find(fImages, link, [&] {
    Facts answer;
    PreflightEngine* engine = PreflightEngine::Current();
    if (engine && engine->UsesDefaultImageFacts()) {
      // The engine's own answer is the link's state: resolve it once for
      // every rule that asks.
      const doc::LinkState& state = LinkStateOf(link);
      answer.fKnown = state.image.has_value();
      if (state.image) answer.fFacts = *state.image;
    } else if (engine && engine->GetImageFactsSource()) {
      answer.fKnown = engine->GetImageFactsSource()(link, fScope.fDocumentFolder, &answer.fFacts);
    } else if (link.recordedImage) {
      answer.fKnown = true;
      answer.fFacts = *link.recordedImage;
    }
    return answer;
  });
  // When nothing is known, |facts| is left as the caller passed it.
  if (found.fKnown) *facts = found.fFacts;
  return found.fKnown;
}

bool CheckCache::IsFontAvailable(const doc::FontRef& font) {
  auto it = fAvailable.find(font);
  if (it != fAvailable.end()) return it->second;
  PreflightEngine* engine = PreflightEngine::Current();
  // A missing engine or callback counts as not available, and that answer is kept for the rest of
  // the check like any other.
  const bool available = engine && engine->GetFontAvailability() && engine->GetFontAvailability()(font, fDocument);
  return fAvailable.emplace(font, available).first->second;
}

const doc::ResolvedFont& CheckCache::FontDetailsOf(const doc::FontRef& font) {
  auto it = fFontDetails.find(font);
  if (it != fFontDetails.end()) return it->second;
  PreflightEngine* engine = PreflightEngine::Current();
  doc::ResolvedFont details;
  // Without a source the default-constructed details are kept.
  if (engine && engine->GetFontDetailsSource()) details = engine->GetFontDetailsSource()(font, fDocument);
  return fFontDetails.emplace(font, std::move(details)).first->second;
}

}  // namespace layoria::preflight
