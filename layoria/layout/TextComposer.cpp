#include "layoria/layout/TextComposer.h"

#include <algorithm>
#include <deque>
#include <map>
#include <set>
#include <span>
#include <unordered_map>
#include <unordered_set>

#include "host/core/Utf8.h"
#include "layoria/layout/FrameTable.h"
#include "layoria/layout/ParagraphSetter.h"
#include "layoria/layout/ParagraphTools.h"
#include "layoria/layout/ShapingFaces.h"

namespace layoria::layout {
namespace {

// What a story was composed from besides what it keeps itself (its frames'
// IDs, bounds and text): when all of it is the same, so is the composition.
struct StoryInput {
  bool threadLoop = false;
  // Each font its text names, in order, with the face it was set in (faces
  // are the composer's, one of each).
  std::vector<std::pair<const doc::FontRef*, const RunFace*>> fonts;

  const RunFace* FaceOf(const doc::FontRef& font) const {
    for (const auto& [named, face] : fonts)
      if (*named == font) return face;
    return nullptr;
  }
};

// Whether a story composed from |input| into |story| would come out the
// same for the frames of |thread| now: nothing is copied to find out.
template <class FaceOf>
bool Unchanged(const StoryInput& input, const ComposedStory& story, std::span<const doc::Frame* const> thread,
               bool loop, FaceOf&& faceOf) {
  if (input.threadLoop != loop || story.frames.size() != thread.size()) return false;
  for (std::size_t i = 0; i < thread.size(); ++i) {
    const doc::Frame& f = *thread[i];
    const ComposedFrame& was = story.frames[i];
    if (was.frameId != f.id || !(was.bounds == f.bounds) || !(story.source[i] == *f.text)) return false;
  }
  for (const auto& [font, face] : input.fonts)
    if (face != faceOf(*font)) return false;
  return true;
}

struct CachedStory {
  StoryInput input;
  std::unique_ptr<ComposedStory> story;
  std::uint64_t pass = 0;  // the last Compose that found the story
};

// The columns of a frame's text area.
void LayOutColumns(const doc::Frame& frame, ComposedFrame& out) {
  const doc::TextContent& text = *frame.text;
  doc::Rect area{frame.bounds.left + text.insets.left, frame.bounds.top + text.insets.top,
                 frame.bounds.right - text.insets.right, frame.bounds.bottom - text.insets.bottom};
  if (!(area.Width() > 0) || !(area.Height() > 0)) {  // also NaN
    out.textArea = doc::Rect{area.left, area.top, area.left, area.top};
    return;
  }
  out.textArea = area;
  const int count = std::clamp(text.columns, 1, 1000);
  const double gutter = text.gutter > 0 ? text.gutter : 0;
  const double width = (area.Width() - gutter * (count - 1)) / count;
  if (!(width > 0)) return;
  for (int c = 0; c < count; ++c) {
    const double left = area.left + c * (width + gutter);
    out.columns.push_back(doc::Rect{left, area.top, left + width, area.bottom});
  }
}


bool IsTextFrame(const doc::Frame& f) { return f.text && f.kind == doc::FrameKind::Text; }

std::set<std::string> HiddenConditions(const doc::Document& document) {
  std::set<std::string> hidden;
  for (const doc::Condition& c : document.conditions)
    if (!c.visible) hidden.insert(c.name);
  return hidden;
}

// A page or master: (page index, -1) or (-1, master index).
using Container = std::pair<int, int>;
Container ContainerOf(const doc::FramePlace& place) { return {place.pageIndex, place.OnMaster() ? place.masterIndex : -1}; }

// A frame's place in the document's order: masters first.
using Position = std::tuple<int, int, int>;
Position PositionOf(const doc::FramePlace& place) {
  return place.OnMaster() ? Position{0, place.masterIndex, place.frameIndex} : Position{1, place.pageIndex, place.frameIndex};
}

const std::vector<doc::Frame>* FramesOf(const doc::Document& document, const doc::FramePlace& place) {
  if (place.OnMaster()) {
    if (place.masterIndex < 0 || static_cast<std::size_t>(place.masterIndex) >= document.masters.size()) return nullptr;
    return &document.masters[static_cast<std::size_t>(place.masterIndex)].frames;
  }
  if (static_cast<std::size_t>(place.pageIndex) >= document.pages.size()) return nullptr;
  return &document.pages[static_cast<std::size_t>(place.pageIndex)].frames;
}

// The threads of some text frames, given in document order, and who threads
// into whom among them.
struct Threads {
  struct Span {
    std::size_t start = 0;  // into members
    std::size_t count = 0;
    bool loop = false;
    std::size_t first = 0;  // the index of its first frame
  };
  std::vector<const doc::Frame*> members;
  std::vector<Span> spans;  // in the order of their first frames
};

// Threads start at frames nothing threads into; frames left over after
// that are in loops, which start at their first frame in document order.
// A thread ends where it meets a frame that is already in a story.
Threads MakeThreads(const std::vector<const doc::Frame*>& textFrames,
                    const FrameTable<std::size_t>& indexOf) {
  const std::size_t n = textFrames.size();
  constexpr std::size_t kNone = static_cast<std::size_t>(-1);
  std::vector<std::size_t> next(n, kNone);
  std::vector<bool> hasPrevious(n, false);
  for (std::size_t i = 0; i < n; ++i) {
    const auto& target = textFrames[i]->text->threadNext;
    if (!target) continue;
    const std::size_t* at = indexOf.Find(*target);
    if (!at) continue;
    next[i] = *at;
    if (*at != i) hasPrevious[*at] = true;
  }
  Threads out;
  std::vector<std::size_t> storyIndex(n, kNone);  // frame -> its thread
  out.members.reserve(n);
  auto walk = [&](std::size_t head) {
    Threads::Span t{out.members.size(), 0, false, head};
    const std::size_t self = out.spans.size();
    for (std::size_t f = head; f != kNone;) {
      out.members.push_back(textFrames[f]);
      ++t.count;
      storyIndex[f] = self;
      const std::size_t following = next[f];
      if (following != kNone && storyIndex[following] != kNone) {
        t.loop = storyIndex[following] == self;
        break;
      }
      f = following;
    }
    out.spans.push_back(t);
  };
  for (std::size_t i = 0; i < n; ++i)
    if (!hasPrevious[i]) walk(i);
  bool loops = false;
  for (std::size_t i = 0; i < n; ++i)
    if (storyIndex[i] == kNone) {
      walk(i);
      loops = true;
    }
  if (loops)  // loops were walked last: put every story at its first frame's place
    std::stable_sort(out.spans.begin(), out.spans.end(),
                     [](const Threads::Span& a, const Threads::Span& b) { return a.first < b.first; });
  return out;
}

}  // namespace

struct TextComposer::Impl {
  FontResolver resolver;
  ShapingFaces faces;
  ParagraphTools tools;
  ParagraphSetter setter{tools};  // one paragraph at a time
  // Scratch space of ComposeStory, kept from story to story: a story's
  // lines, runs and glyphs are gathered here and copied into it at the end
  // at their exact sizes.
  struct Column {
    std::size_t frame;
    int index;
    doc::Rect box;
  };
  std::vector<const RunFace*> runFacesOfParagraph;
  std::vector<bool> runsShown;
  std::vector<const doc::Paragraph*> storyParagraphs;
  std::vector<Column> storyColumns;
  std::vector<ComposedLine> storyLines;
  std::vector<std::size_t> lineFrames;     // per line: the frame it is in
  std::vector<std::size_t> lineRunStarts;  // per line: its first run
  std::vector<ComposedRun> storyRuns;
  std::vector<std::size_t> glyphStarts;    // per run: its first glyph
  std::vector<ComposedGlyph> storyGlyphs;
  // Every face a run was set in, one of each: runs point to them.
  std::deque<RunFace> runFaces;
  std::map<std::tuple<doc::FontStatus, std::filesystem::path, int, bool>, const RunFace*> runFaceOf;
  std::unordered_map<std::uint32_t, CachedStory> stories;  // by first frame
  std::vector<std::uint32_t> order;                         // first frames, document order
  // Frame -> its story, the story's first frame and its index in the story.
  struct StoryPlace {
    const ComposedStory* story = nullptr;
    std::uint32_t head = 0;
    std::uint32_t index = 0;
  };
  FrameTable<StoryPlace> storyOf;
  // The document as last composed: where each frame is (of any kind, so
  // that removing one tells which page's frames moved up), which frame each
  // text frame names next, and which text frames name a frame next (the
  // frame need not exist).
  FrameTable<doc::FramePlace> placeOf;
  std::unordered_map<std::uint32_t, std::uint32_t> nextOf;
  std::unordered_map<std::uint32_t, std::vector<std::uint32_t>> previousOf;
  bool current = false;  // composed, and not forgotten since
  std::set<std::string> hiddenConditions;
  std::size_t composed = 0;
  std::uint64_t pass = 0;

  const RunFace* FaceFor(const doc::ResolvedFont& resolved) {
    RunFace f;
    f.status = resolved.status;
    if (resolved.IsAvailable()) {
      f.file = resolved.file;
      f.faceIndex = resolved.faceIndex;
    } else {
      f.file = resolved.substituteFile;
      f.fallback = true;
    }
    f.face = &faces.Face(f.file, f.faceIndex);
    // A font file that cannot be read is drawn as if missing.
    if (!f.face->font && !f.fallback) f.fallback = true;
    auto [it, added] = runFaceOf.try_emplace({f.status, f.file, f.faceIndex, f.fallback}, nullptr);
    if (added) it->second = &runFaces.emplace_back(std::move(f));
    return it->second;
  }

  bool Shown(const doc::TextRun& run) const {
    if (run.change == doc::TrackedChange::Deleted) return false;
    for (const std::string& c : run.conditions)
      if (hiddenConditions.count(c)) return false;
    return true;
  }

  void ComposeStory(const StoryInput& input, std::span<const doc::Frame* const> frames, ComposedStory& story);

  void Link(const doc::Frame& f) {
    if (!f.text->threadNext) return;
    nextOf[f.id] = *f.text->threadNext;
    previousOf[*f.text->threadNext].push_back(f.id);
  }
  void Unlink(std::uint32_t id) {
    auto next = nextOf.find(id);
    if (next == nextOf.end()) return;
    auto previous = previousOf.find(next->second);
    if (previous != previousOf.end()) {
      std::erase(previous->second, id);
      if (previous->second.empty()) previousOf.erase(previous);
    }
    nextOf.erase(next);
  }

  // The faces of the fonts one compose meets, each resolved once.
  struct FaceCache {
    Impl& impl;
    const doc::Document& document;
    std::map<doc::FontRef, const RunFace*> resolved;
    const std::pair<const doc::FontRef, const RunFace*>* last = nullptr;  // most stories use one font
    const RunFace* Of(const doc::FontRef& font) {
      if (last && last->first == font) return last->second;
      auto it = resolved.find(font);
      if (it == resolved.end()) it = resolved.emplace(font, impl.FaceFor(impl.resolver(document, font))).first;
      last = &*it;
      return it->second;
    }
  };

  // The story of one thread, taken from the cache when nothing it was
  // composed from changed and composed again otherwise; returns its first
  // frame and its entry. |hint|: the entry likely to be the thread's (the
  // one at its place in the last whole compose), or null.
  std::pair<std::uint32_t, CachedStory*> Bring(const Threads& threads, const Threads::Span& span, FaceCache& faces,
                                               std::uint64_t now, CachedStory* hint);

  // The entries of the last whole compose, in order; emptied whenever an
  // entry may have gone since.
  std::vector<CachedStory*> lastComposed;
};

std::pair<std::uint32_t, CachedStory*> TextComposer::Impl::Bring(const Threads& threads, const Threads::Span& span,
                                                                 FaceCache& faces, std::uint64_t now,
                                                                 CachedStory* hint) {
  const std::span<const doc::Frame* const> thread(threads.members.data() + span.start, span.count);
  const std::uint32_t head = thread.front()->id;
  auto placeFrames = [&](const ComposedStory* story) {
    for (std::size_t i = 0; i < thread.size(); ++i)
      storyOf.TryEmplace(thread[i]->id, StoryPlace{story, head, static_cast<std::uint32_t>(i)});
  };
  auto faceOf = [&faces](const doc::FontRef& font) { return faces.Of(font); };
  CachedStory& cached = hint && hint->story && hint->story->firstFrameId == head ? *hint : stories[head];
  cached.pass = now;
  if (cached.story && Unchanged(cached.input, *cached.story, thread, span.loop, faceOf)) {
    placeFrames(cached.story.get());
    return {head, &cached};
  }
  // A story composed again is a new one (the old one is let go after).
  auto story = std::make_unique<ComposedStory>();
  StoryInput input;
  input.threadLoop = span.loop;
  story->source.reserve(thread.size());
  for (const doc::Frame* f : thread) {
    const doc::TextContent& text = story->source.emplace_back(*f->text);
    for (const doc::Paragraph& p : text.paragraphs)
      for (const doc::TextRun& r : p.runs) {
        auto at = std::lower_bound(input.fonts.begin(), input.fonts.end(), r.font,
                                   [](const auto& entry, const doc::FontRef& font) { return *entry.first < font; });
        if (at == input.fonts.end() || !(*at->first == r.font)) input.fonts.insert(at, {&r.font, faceOf(r.font)});
      }
  }
  cached.input = std::move(input);
  ComposeStory(cached.input, thread, *story);
  cached.story = std::move(story);
  placeFrames(cached.story.get());
  return {head, &cached};
}


void TextComposer::Impl::ComposeStory(const StoryInput& input, std::span<const doc::Frame* const> frames,
                                      ComposedStory& story) {
  ++composed;
  story.firstFrameId = frames.front()->id;
  story.threadLoop = input.threadLoop;
  for (const auto& [font, face] : input.fonts)
    if (face->status != doc::FontStatus::Installed && face->status != doc::FontStatus::DocumentInstalled)
      story.fallbacks.push_back({*font, face->status, face->file});

  // The story's paragraphs, frame after frame, as the story keeps them.
  std::vector<const doc::Paragraph*>& paragraphs = storyParagraphs;
  paragraphs.clear();
  for (const doc::TextContent& text : story.source)
    for (const doc::Paragraph& p : text.paragraphs) paragraphs.push_back(&p);

  std::vector<Column>& columns = storyColumns;
  columns.clear();
  story.frames.reserve(frames.size());
  std::size_t held = 0;
  for (std::size_t i = 0; i < frames.size(); ++i) {
    ComposedFrame cf;
    cf.frameId = frames[i]->id;
    cf.bounds = frames[i]->bounds;
    cf.firstParagraph = held;
    cf.paragraphs = frames[i]->text->paragraphs.size();
    held += cf.paragraphs;
    LayOutColumns(*frames[i], cf);
    for (std::size_t c = 0; c < cf.columns.size(); ++c) columns.push_back({i, static_cast<int>(c), cf.columns[c]});
    story.frames.push_back(std::move(cf));
  }

  std::set<std::tuple<std::uint32_t, doc::FontRef, char32_t>> missingSeen;
  storyLines.clear();
  lineFrames.clear();
  lineRunStarts.clear();
  storyRuns.clear();
  glyphStarts.clear();
  storyGlyphs.clear();
  LineParts parts{storyRuns, storyGlyphs, glyphStarts};
  std::size_t p = 0;
  std::int32_t pos = 0;
  ParagraphSetter* const setter = &this->setter;
  auto makeSetter = [&]() {
    const doc::Paragraph& para = *paragraphs[p];
    runFacesOfParagraph.clear();
    runsShown.clear();
    for (const doc::TextRun& r : para.runs) {
      runFacesOfParagraph.push_back(input.FaceOf(r.font));
      runsShown.push_back(Shown(r));
    }
    tools.Shaping().Trim();
    setter->Set(para, p, runFacesOfParagraph, runsShown);
  };
  if (!paragraphs.empty()) makeSetter();
  constexpr double kSlack = 1e-6;
  double pendingSpaceAfter = 0;

  for (const Column& column : columns) {
    if (p >= paragraphs.size()) break;
    ComposedFrame& cf = story.frames[column.frame];
    bool first = true;
    double lastBaseline = column.box.top;
    while (p < paragraphs.size()) {
      const doc::Paragraph& para = *paragraphs[p];
      const bool rtl = para.direction == doc::ParagraphDirection::RightToLeft;
      const bool firstLine = pos == 0;
      double left = column.box.left + para.leftIndent;
      double right = column.box.right - para.rightIndent;
      if (firstLine) (rtl ? right : left) += rtl ? -para.firstLineIndent : para.firstLineIndent;
      if (right - left <= 0) break;
      std::int32_t end = setter->Length() == 0 ? 0 : setter->NextLine(pos, right - left);
      if (setter->Length() > 0 && end == pos) break;  // not one character fits this column
      std::vector<std::pair<std::size_t, char32_t>> missing;
      const bool last = end >= setter->Length();
      const std::size_t runsBefore = storyRuns.size(), glyphsBefore = storyGlyphs.size();
      ComposedLine line = setter->SetLine(pos, end, left, right, last, &missing, parts);
      double baseline;
      if (first) {
        baseline = column.box.top + line.ascent;
      } else {
        const double leading = para.leading ? *para.leading : line.largestSize * 1.2;
        baseline = lastBaseline + leading + (firstLine ? pendingSpaceAfter + para.spaceBefore : 0);
      }
      if (baseline + line.descent > column.box.bottom + kSlack) {
        storyRuns.resize(runsBefore);
        storyGlyphs.resize(glyphsBefore);
        glyphStarts.resize(runsBefore);
        break;
      }
      line.column = column.index;
      line.baseline = baseline;
      for (std::size_t g = glyphsBefore; g < storyGlyphs.size(); ++g) storyGlyphs[g].y += baseline;
      for (std::size_t r = runsBefore; r < storyRuns.size(); ++r) {
        const std::size_t glyphEnd = r + 1 < storyRuns.size() ? glyphStarts[r + 1] : storyGlyphs.size();
        if (glyphEnd > glyphStarts[r] || storyRuns[r].width > 0)
          story.smallestSize = story.smallestSize ? std::min(*story.smallestSize, storyRuns[r].size) : storyRuns[r].size;
      }
      lineRunStarts.push_back(runsBefore);
      lineFrames.push_back(column.frame);
      for (const auto& [run, c] : missing) {
        const doc::FontRef& font = para.runs[run].font;
        if (missingSeen.emplace(cf.frameId, font, c).second) story.missingGlyphs.push_back({cf.frameId, font, c});
      }
      cf.characters += line.characters;
      story.characters += line.characters;
      storyLines.push_back(line);
      first = false;
      lastBaseline = baseline;
      pos = end;
      if (last) {
        pendingSpaceAfter = para.spaceAfter;
        ++p;
        pos = 0;
        if (p < paragraphs.size()) makeSetter();
      }
    }
  }
  // What is left did not fit.
  std::size_t over = 0;
  if (p < paragraphs.size()) {
    over += setter->CharactersFrom(pos);
    for (std::size_t q = p + 1; q < paragraphs.size(); ++q)
      for (const doc::TextRun& r : paragraphs[q]->runs)
        if (Shown(r)) over += Utf8::Decode(r.text, Utf8::Replacement::kPerSequence).size();
  }
  story.oversetCharacters = over;
  story.characters += over;

  // Into the story at their sizes; the lines view their runs and the runs
  // their glyphs, now that neither moves.
  story.glyphs.assign(storyGlyphs.begin(), storyGlyphs.end());
  story.runs.assign(storyRuns.begin(), storyRuns.end());
  glyphStarts.push_back(story.glyphs.size());
  for (std::size_t r = 0; r < story.runs.size(); ++r)
    story.runs[r].glyphs =
        std::span<const ComposedGlyph>(story.glyphs).subspan(glyphStarts[r], glyphStarts[r + 1] - glyphStarts[r]);
  lineRunStarts.push_back(story.runs.size());
  for (std::size_t l = 0; l < storyLines.size();) {
    std::size_t end = l;
    while (end < storyLines.size() && lineFrames[end] == lineFrames[l]) ++end;
    std::vector<ComposedLine>& lines = story.frames[lineFrames[l]].lines;
    lines.reserve(lines.size() + (end - l));
    for (; l < end; ++l) {
      lines.push_back(storyLines[l]);
      lines.back().runs =
          std::span<const ComposedRun>(story.runs).subspan(lineRunStarts[l], lineRunStarts[l + 1] - lineRunStarts[l]);
    }
  }
  story.framesWithLines.clear();
  for (std::size_t f = 0; f < story.frames.size(); ++f)
    if (!story.frames[f].lines.empty()) story.framesWithLines.push_back(static_cast<std::uint32_t>(f));
}

TextComposer::TextComposer(doc::FontManager& fonts) : fImpl(std::make_unique<Impl>()) {
  fImpl->resolver = [&fonts](const doc::Document& document, const doc::FontRef& font) {
    return fonts.Resolve(font, document.file.empty() ? std::filesystem::path() : document.DocumentFontsFolder());
  };
}

TextComposer::TextComposer(FontResolver resolver) : fImpl(std::make_unique<Impl>()) {
  fImpl->resolver = std::move(resolver);
}

TextComposer::~TextComposer() = default;

void TextComposer::Compose(const doc::Document& document) {
  Impl& impl = *fImpl;
  std::set<std::string> hidden = HiddenConditions(document);
  if (hidden != impl.hiddenConditions) {
    impl.stories.clear();
    impl.lastComposed.clear();
    impl.hiddenConditions = std::move(hidden);
  }

  // The text frames, in document order.
  std::vector<const doc::Frame*> textFrames;
  FrameTable<std::size_t> indexOf;  // frame ID -> index in textFrames
  indexOf.Clear(impl.storyOf.Size() + 16);
  impl.placeOf.Clear(impl.placeOf.Size() + 16);
  document.ForEachFrame([&](const doc::Frame& f, const doc::FramePlace& place) {
    impl.placeOf.TryEmplace(f.id, place);
    if (!IsTextFrame(f)) return;
    if (indexOf.TryEmplace(f.id, textFrames.size()).second) textFrames.push_back(&f);
  });
  impl.nextOf.clear();
  impl.previousOf.clear();
  for (const doc::Frame* f : textFrames) impl.Link(*f);
  const Threads threads = MakeThreads(textFrames, indexOf);

  Impl::FaceCache faces{impl, document, {}};
  // Stories are updated in place; those whose first frame is gone are
  // dropped at the end.
  const std::uint64_t pass = ++impl.pass;
  impl.order.clear();
  impl.storyOf.Clear(textFrames.size());
  impl.stories.reserve(threads.spans.size());
  std::vector<CachedStory*> brought;
  brought.reserve(threads.spans.size());
  for (std::size_t k = 0; k < threads.spans.size(); ++k) {
    CachedStory* hint = k < impl.lastComposed.size() ? impl.lastComposed[k] : nullptr;
    const auto [head, entry] = impl.Bring(threads, threads.spans[k], faces, pass, hint);
    impl.order.push_back(head);
    brought.push_back(entry);
  }
  if (impl.stories.size() != impl.order.size())
    std::erase_if(impl.stories, [pass](const auto& entry) { return entry.second.pass != pass; });
  impl.lastComposed = std::move(brought);
  impl.current = true;
}

void TextComposer::Update(const doc::Document& document, const std::vector<std::uint32_t>& frameIds) {
  Impl& impl = *fImpl;
  if (!impl.current || HiddenConditions(document) != impl.hiddenConditions) {
    Compose(document);
    return;
  }
  const std::unordered_set<std::uint32_t> seeds(frameIds.begin(), frameIds.end());

  // Where the touched frames are now: first looked for where they were,
  // then (added or moved to another page) in the whole document.
  std::set<Container> containers;
  std::unordered_set<std::uint32_t> unplaced;
  for (std::uint32_t id : seeds) {
    if (const doc::FramePlace* was = impl.placeOf.Find(id)) {
      containers.insert(ContainerOf(*was));
      const std::vector<doc::Frame>* frames = FramesOf(document, *was);
      bool found = false;
      if (frames)
        for (std::size_t i = 0; i < frames->size() && !found; ++i) found = (*frames)[i].id == id;
      impl.placeOf.Erase(id);
      if (found) continue;
    }
    unplaced.insert(id);
  }
  if (!unplaced.empty())
    document.ForEachFrame([&](const doc::Frame& f, const doc::FramePlace& place) {
      if (unplaced.count(f.id)) containers.insert(ContainerOf(place));
    });
  auto holds = [&](const doc::FramePlace& place, std::uint32_t id) {
    const std::vector<doc::Frame>* frames = FramesOf(document, place);
    const auto index = static_cast<std::size_t>(place.frameIndex);
    return frames && index < frames->size() && (*frames)[index].id == id;
  };
  // Frames added or removed move the others of their page: the places of
  // those pages' text frames worked out again. A frame ID met twice is the
  // first one met in document order.
  std::unordered_set<std::uint32_t> placed;
  for (const Container& c : containers) {
    const doc::FramePlace base = c.first < 0 ? doc::FramePlace{-1, c.second, 0} : doc::FramePlace{c.first, -1, 0};
    const std::vector<doc::Frame>* frames = FramesOf(document, base);
    if (!frames) continue;
    for (std::size_t i = 0; i < frames->size(); ++i) {
      const doc::Frame& f = (*frames)[i];
      doc::FramePlace place = base;
      place.frameIndex = static_cast<int>(i);
      if (!placed.insert(f.id).second) continue;
      auto [was, added] = impl.placeOf.TryEmplace(f.id, place);
      if (!added && (containers.count(ContainerOf(*was)) || !holds(*was, f.id) || PositionOf(place) < PositionOf(*was)))
        *was = place;
    }
  }
  auto frameAt = [&](std::uint32_t id) -> const doc::Frame* {
    const doc::FramePlace* place = impl.placeOf.Find(id);
    if (!place || !holds(*place, id)) return nullptr;
    const doc::Frame& f = (*FramesOf(document, *place))[static_cast<std::size_t>(place->frameIndex)];
    return IsTextFrame(f) ? &f : nullptr;
  };

  // Every frame threaded to a touched one, as the threads were and as they
  // are: a frame outside that set neither leads into it nor is led into
  // from it, so its story stays as it is.
  std::unordered_set<std::uint32_t> reached;
  std::vector<std::uint32_t> pending;
  auto reach = [&](std::uint32_t id) {
    if (!frameAt(id) && !impl.storyOf.Find(id)) return;  // not a text frame, then or now
    if (reached.insert(id).second) pending.push_back(id);
  };
  for (std::uint32_t id : seeds) reach(id);
  while (!pending.empty()) {
    const std::uint32_t id = pending.back();
    pending.pop_back();
    if (auto next = impl.nextOf.find(id); next != impl.nextOf.end()) reach(next->second);
    if (auto previous = impl.previousOf.find(id); previous != impl.previousOf.end())
      for (std::uint32_t p : previous->second) reach(p);
    if (const doc::Frame* f = frameAt(id); f && f->text->threadNext) reach(*f->text->threadNext);
  }

  // Their stories as they were, taken out.
  std::unordered_set<std::uint32_t> oldHeads;
  for (std::uint32_t id : reached) {
    const Impl::StoryPlace* story = impl.storyOf.Find(id);
    if (!story) continue;
    oldHeads.insert(story->head);
    impl.storyOf.Erase(id);
  }
  std::erase_if(impl.order, [&](std::uint32_t head) { return oldHeads.count(head) > 0; });

  // Their text frames now, in document order, threaded as a whole compose
  // would thread them.
  std::vector<std::pair<Position, const doc::Frame*>> sorted;
  for (std::uint32_t id : reached) {
    impl.Unlink(id);
    if (const doc::Frame* f = frameAt(id)) sorted.emplace_back(PositionOf(*impl.placeOf.Find(id)), f);
    else if (const doc::FramePlace* place = impl.placeOf.Find(id); place && !holds(*place, id))
      impl.placeOf.Erase(id);
  }
  std::sort(sorted.begin(), sorted.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<const doc::Frame*> textFrames;
  FrameTable<std::size_t> indexOf;
  for (const auto& [position, f] : sorted) {
    indexOf.TryEmplace(f->id, textFrames.size());
    textFrames.push_back(f);
    impl.Link(*f);
  }
  const Threads threads = MakeThreads(textFrames, indexOf);

  Impl::FaceCache faces{impl, document, {}};
  const std::uint64_t pass = ++impl.pass;
  auto positionOf = [&](std::uint32_t head) {
    const doc::FramePlace* place = impl.placeOf.Find(head);
    return place ? PositionOf(*place) : Position{2, 0, 0};
  };
  auto before = [&](std::uint32_t a, std::uint32_t b) { return positionOf(a) < positionOf(b); };
  for (const Threads::Span& span : threads.spans) {
    const std::uint32_t head = impl.Bring(threads, span, faces, pass, nullptr).first;
    oldHeads.erase(head);
    impl.order.insert(std::lower_bound(impl.order.begin(), impl.order.end(), head, before), head);
  }
  if (!oldHeads.empty()) impl.lastComposed.clear();
  for (std::uint32_t head : oldHeads) {
    auto gone = impl.stories.find(head);
    if (gone == impl.stories.end()) continue;
    // No frame is left pointing to the story (its frames were all reached).
    if (const ComposedStory* story = gone->second.story.get())
      for (const ComposedFrame& f : story->frames)
        if (const Impl::StoryPlace* place = impl.storyOf.Find(f.frameId); place && place->story == story)
          impl.storyOf.Erase(f.frameId);
    impl.stories.erase(gone);
  }
}

std::vector<const ComposedStory*> TextComposer::Stories() const {
  std::vector<const ComposedStory*> out;
  for (std::uint32_t head : fImpl->order) out.push_back(fImpl->stories.at(head).story.get());
  return out;
}

const ComposedStory* TextComposer::StoryOf(std::uint32_t frameId) const {
  const Impl::StoryPlace* place = fImpl->storyOf.Find(frameId);
  return place ? place->story : nullptr;
}

const ComposedFrame* TextComposer::FrameOf(std::uint32_t frameId) const {
  const Impl::StoryPlace* place = fImpl->storyOf.Find(frameId);
  if (!place || !place->story) return nullptr;
  const ComposedStory* story = place->story;
  const std::size_t index = place->index;
  if (index < story->frames.size() && story->frames[index].frameId == frameId) return &story->frames[index];
  for (const ComposedFrame& f : story->frames)
    if (f.frameId == frameId) return &f;
  return nullptr;
}

void TextComposer::Forget() {
  fImpl->current = false;
  fImpl->stories.clear();
  fImpl->order.clear();
  fImpl->storyOf.Clear();
  fImpl->lastComposed.clear();
  fImpl->tools.Shaping().Clear();
  fImpl->runFaceOf.clear();
  fImpl->runFaces.clear();
  fImpl->faces.Clear();
}

std::size_t TextComposer::ComposeCount() const { return fImpl->composed; }

}  // namespace layoria::layout
