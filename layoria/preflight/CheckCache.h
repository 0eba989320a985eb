// What every rule of one check asks about the same document, worked out once
// for the whole check: the frames the scope lets the rules see, the paints of
// a frame, the state of a link, the facts of a placed image and the answers
// about fonts. A new check starts with an empty cache, so that a change on
// disk (a file replaced, a font installed) shows in the next check.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "layoria/core/LayoriaAPI.h"
#include "layoria/doc/FontManager.h"
#include "layoria/doc/LinkResolver.h"
#include "layoria/doc/model/Document.h"
#include "layoria/preflight/CheckScope.h"
#include "layoria/preflight/RuleSupport.h"

namespace layoria::layout {
class TextComposer;
struct ComposedFrame;
struct ComposedStory;
}

namespace layoria::preflight {

class RuleCheckContext;

class LAYORIA_API CheckCache {
public:
  CheckCache(const doc::Document& document, const CheckScope& scope) : fDocument(document), fScope(scope) {}
  // A cache whose frames are |frames| and |documentFrames| (the few a
  // re-check looks at again, in scope and all of them).
  CheckCache(const doc::Document& document, const CheckScope& scope, std::vector<ScopedFrame> frames,
             std::vector<ScopedFrame> documentFrames)
      : fDocument(document), fScope(scope), fFramesReady(true), fFrames(std::move(frames)),
        fDocumentFramesReady(true), fDocumentFrames(std::move(documentFrames)) {}
  CheckCache(const CheckCache&) = delete;
  CheckCache& operator=(const CheckCache&) = delete;

  // Every frame the scope lets the check see, in the document's order
  // (masters first).
  const std::vector<ScopedFrame>& Frames();
  // Frames() made by |make| when first asked, instead of a walk over the
  // document.
  void SetFramesSource(std::function<std::vector<ScopedFrame>()> make) { fMakeFrames = std::move(make); }
  // Every frame of the document, in scope or not, in the same order.
  const std::vector<ScopedFrame>& DocumentFrames();

  // A font the frames in scope set text in: the first frame that does (in
  // Frames() order) and how many do.
  struct FontUse {
    doc::FontRef fFont;
    ScopedFrame fFirst;
    int32 fFrames = 0;
  };
  // Every such font, in the order first met.
  const std::vector<FontUse>& FontUses();
  // The same, as a re-check has worked it out already.
  void SetFontUses(std::vector<FontUse> uses) {
    fFontUses = std::move(uses);
    fFontUsesReady = true;
  }
  // The distinct fonts of each frame of Frames() when FontUses() walked them
  // (empty otherwise), for the next re-check.
  bool WalkedFontUses() const { return fWalkedFontUses; }
  std::vector<std::vector<doc::FontRef>> TakeFramesFonts() { return std::move(fFramesFonts); }
  // The distinct fonts |frame|'s text is set in, in the order met.
  static std::vector<doc::FontRef> FontsOf(const doc::Frame& frame);
  // The paints of |frame| (RuleSupport::PaintsOf), worked out the first time
  // a rule of the check asks; the text as |context| composes it.
  const std::vector<RuleSupport::PaintUse>& PaintsOf(const RuleCheckContext& context, const doc::Frame& frame);

  // Where the check's composition set the text of a frame: its story and
  // its composed frame (null when the composer does not know the frame).
  struct FrameText {
    const layout::ComposedStory* fStory = nullptr;
    const layout::ComposedFrame* fFrame = nullptr;
  };
  // The same for the frame at |index| of Frames(), looked up once per check
  // for every frame; only once Composed() is set.
  const FrameText& TextOf(std::size_t index);

  // The link resolved against the document's folder.
  const doc::LinkState& LinkStateOf(const doc::Link& link);
  // The facts of the image a link places, as the engine's image facts
  // source tells (without an engine, those the link recorded).
  bool ImageFactsOf(const doc::Link& link, doc::ImageFacts* facts);
  // The engine's answers about a font; false / an unavailable font without
  // an engine or its source.
  bool IsFontAvailable(const doc::FontRef& font);
  const doc::ResolvedFont& FontDetailsOf(const doc::FontRef& font);
  // The document's text as laid out for this check, once a rule has asked.
  const std::shared_ptr<const layout::TextComposer>& Composed() const { return fComposed; }
  // The frames an edit touched, when the check looks again only at those:
  // the text composition then brings up to date only their stories. Null
  // for a check of the whole document.
  const std::vector<uint32>* ComposeOnly() const { return fComposeOnly ? &*fComposeOnly : nullptr; }
  void SetComposeOnly(std::vector<uint32> frames) { fComposeOnly = std::move(frames); }
  void SetComposed(std::shared_ptr<const layout::TextComposer> composed) { fComposed = std::move(composed); }

private:
  // Answers kept per link: links that are equal get the same answer.
  template <class T>
  using ByLink = std::unordered_map<std::string, std::vector<std::pair<doc::Link, T>>>;
  struct Facts {
    bool fKnown = false;
    doc::ImageFacts fFacts;
  };
  template <class T, class Make>
  static const T& Find(ByLink<T>& cache, const doc::Link& link, Make make);

  const doc::Document& fDocument;
  const CheckScope& fScope;
  bool fFramesReady = false;
  std::vector<ScopedFrame> fFrames;
  std::function<std::vector<ScopedFrame>()> fMakeFrames;
  bool fDocumentFramesReady = false;
  std::vector<ScopedFrame> fDocumentFrames;
  bool fFontUsesReady = false;
  std::vector<FontUse> fFontUses;
  std::vector<std::vector<doc::FontRef>> fFramesFonts;
  bool fWalkedFontUses = false;
  std::vector<std::optional<std::vector<RuleSupport::PaintUse>>> fScopedPaints;  // by index in fFrames
  std::vector<FrameText> fFramesText;  // by index in fFrames, once composed
  std::unordered_map<const doc::Frame*, std::vector<RuleSupport::PaintUse>> fPaints;  // of other frames
  ByLink<doc::LinkState> fLinks;
  ByLink<Facts> fImages;
  std::map<doc::FontRef, bool> fAvailable;
  std::map<doc::FontRef, doc::ResolvedFont> fFontDetails;
  std::shared_ptr<const layout::TextComposer> fComposed;
  std::optional<std::vector<uint32>> fComposeOnly;
};

}  // namespace layoria::preflight
