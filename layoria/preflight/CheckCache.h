// What every rule of one check asks about the same document, worked out once
// for the whole check: the frames the scope lets the rules see, the paints of
// a frame, the state of a link, the facts of a placed image and the answers
// about fonts. A new check starts with an empty cache, so that a change on
// disk (a file replaced, a font installed) shows in the next check.
#pragma once

#include <filesystem>
#include <map>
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

namespace layoria::preflight {

class LAYORIA_API CheckCache {
public:
  CheckCache(const doc::Document& document, const CheckScope& scope) : fDocument(document), fScope(scope) {}
  // A cache whose frames are |frames| (those in scope already worked out, or
  // the few a re-check looks at again).
  CheckCache(const doc::Document& document, const CheckScope& scope, std::vector<ScopedFrame> frames)
      : fDocument(document), fScope(scope), fFramesReady(true), fFrames(std::move(frames)) {}
  CheckCache(const CheckCache&) = delete;
  CheckCache& operator=(const CheckCache&) = delete;

  // Every frame the scope lets the check see, in the document's order
  // (masters first).
  const std::vector<ScopedFrame>& Frames();
  // |index|: the frame's index in Frames(), or -1 when not known.
  const std::vector<RuleSupport::PaintUse>& PaintsOf(const doc::Frame& frame, std::ptrdiff_t index = -1);

  // The link resolved against the document's folder.
  const doc::LinkState& LinkStateOf(const doc::Link& link);
  // The facts of the image a link places, as the engine's image facts
  // source tells (without an engine, those the link recorded).
  bool ImageFactsOf(const doc::Link& link, doc::ImageFacts* facts);
  // The engine's answers about a font; false / an unavailable font without
  // an engine or its source.
  bool IsFontAvailable(const doc::FontRef& font);
  const doc::ResolvedFont& FontDetailsOf(const doc::FontRef& font);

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
  std::vector<std::optional<std::vector<RuleSupport::PaintUse>>> fScopedPaints;  // by index in fFrames
  std::unordered_map<const doc::Frame*, std::vector<RuleSupport::PaintUse>> fPaints;  // of other frames
  ByLink<doc::LinkState> fLinks;
  ByLink<Facts> fImages;
  std::map<doc::FontRef, bool> fAvailable;
  std::map<doc::FontRef, doc::ResolvedFont> fFontDetails;
};

}  // namespace layoria::preflight
