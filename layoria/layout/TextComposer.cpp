#include "layoria/layout/TextComposer.h"

#include <algorithm>
#include <map>
#include <set>
#include <unordered_map>
#include <unordered_set>

#include "host/core/Utf8.h"
#include "layoria/layout/ParagraphSetter.h"
#include "layoria/layout/ShapingFaces.h"

namespace layoria::layout {
namespace {

// What a story was composed from: when all of it is the same, so is the
// composition.
struct StoryInput {
  struct FrameInput {
    std::uint32_t id = 0;
    doc::Rect bounds;
    doc::TextContent text;
    bool operator==(const FrameInput&) const = default;
  };
  std::vector<FrameInput> frames;
  bool threadLoop = false;
  std::map<doc::FontRef, RunFace> fonts;
};

bool SameFace(const RunFace& a, const RunFace& b) {
  return a.status == b.status && a.file == b.file && a.faceIndex == b.faceIndex;
}

// Whether a story composed from |input| would come out the same for the
// frames of |thread| now: nothing is copied to find out.
template <class FaceOf>
bool Unchanged(const StoryInput& input, const std::vector<const doc::Frame*>& thread, bool loop, FaceOf&& faceOf) {
  if (input.threadLoop != loop || input.frames.size() != thread.size()) return false;
  for (std::size_t i = 0; i < thread.size(); ++i) {
    const doc::Frame& f = *thread[i];
    const StoryInput::FrameInput& was = input.frames[i];
    if (was.id != f.id || !(was.bounds == f.bounds) || !(was.text == *f.text)) return false;
  }
  for (const auto& [font, face] : input.fonts)
    if (!SameFace(face, faceOf(font))) return false;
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

}  // namespace

struct TextComposer::Impl {
  FontResolver resolver;
  ShapingFaces faces;
  std::unordered_map<std::uint32_t, CachedStory> stories;  // by first frame
  std::vector<std::uint32_t> order;                         // first frames, document order
  std::unordered_map<std::uint32_t, std::uint32_t> storyOf;  // frame -> first frame
  std::set<std::string> hiddenConditions;
  std::size_t composed = 0;
  std::uint64_t pass = 0;

  RunFace FaceFor(const doc::ResolvedFont& resolved) {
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
    return f;
  }

  bool Shown(const doc::TextRun& run) const {
    if (run.change == doc::TrackedChange::Deleted) return false;
    for (const std::string& c : run.conditions)
      if (hiddenConditions.count(c)) return false;
    return true;
  }

  void ComposeStory(const StoryInput& input, const std::vector<const doc::Frame*>& frames, ComposedStory& story);
};

void TextComposer::Impl::ComposeStory(const StoryInput& input, const std::vector<const doc::Frame*>& frames,
                                      ComposedStory& story) {
  ++composed;
  story.firstFrameId = frames.front()->id;
  story.threadLoop = input.threadLoop;
  for (const auto& [font, face] : input.fonts)
    if (face.status != doc::FontStatus::Installed && face.status != doc::FontStatus::DocumentInstalled)
      story.fallbacks.push_back({font, face.status, face.file});

  // The story's paragraphs, frame after frame.
  std::vector<const doc::Paragraph*> paragraphs;
  for (const doc::Frame* f : frames)
    for (const doc::Paragraph& p : f->text->paragraphs) paragraphs.push_back(&p);

  struct Column {
    std::size_t frame;
    int index;
    doc::Rect box;
  };
  std::vector<Column> columns;
  std::size_t held = 0;
  for (std::size_t i = 0; i < frames.size(); ++i) {
    ComposedFrame cf;
    cf.frameId = frames[i]->id;
    cf.firstParagraph = held;
    cf.paragraphs = frames[i]->text->paragraphs.size();
    held += cf.paragraphs;
    LayOutColumns(*frames[i], cf);
    for (std::size_t c = 0; c < cf.columns.size(); ++c) columns.push_back({i, static_cast<int>(c), cf.columns[c]});
    story.frames.push_back(std::move(cf));
  }

  std::set<std::tuple<std::uint32_t, doc::FontRef, char32_t>> missingSeen;
  std::size_t p = 0;
  std::int32_t pos = 0;
  std::unique_ptr<ParagraphSetter> setter;
  auto makeSetter = [&]() {
    const doc::Paragraph& para = *paragraphs[p];
    std::vector<const RunFace*> runFaces;
    std::vector<bool> shown;
    for (const doc::TextRun& r : para.runs) {
      auto it = input.fonts.find(r.font);
      runFaces.push_back(it == input.fonts.end() ? nullptr : &it->second);
      shown.push_back(Shown(r));
    }
    setter = std::make_unique<ParagraphSetter>(para, p, std::move(runFaces), shown);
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
      ComposedLine line = setter->SetLine(pos, end, left, right, last, &missing);
      double baseline;
      if (first) {
        baseline = column.box.top + line.ascent;
      } else {
        const double leading = para.leading ? *para.leading : line.largestSize * 1.2;
        baseline = lastBaseline + leading + (firstLine ? pendingSpaceAfter + para.spaceBefore : 0);
      }
      if (baseline + line.descent > column.box.bottom + kSlack) break;
      line.column = column.index;
      line.baseline = baseline;
      for (ComposedRun& r : line.runs) {
        for (ComposedGlyph& g : r.glyphs) g.y += baseline;
        if (!r.glyphs.empty() || r.width > 0)
          story.smallestSize = story.smallestSize ? std::min(*story.smallestSize, r.size) : r.size;
      }
      for (const auto& [run, c] : missing) {
        const doc::FontRef& font = para.runs[run].font;
        if (missingSeen.emplace(cf.frameId, font, c).second) story.missingGlyphs.push_back({cf.frameId, font, c});
      }
      cf.characters += line.characters;
      story.characters += line.characters;
      cf.lines.push_back(std::move(line));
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
  std::set<std::string> hidden;
  for (const doc::Condition& c : document.conditions)
    if (!c.visible) hidden.insert(c.name);
  if (hidden != impl.hiddenConditions) {
    impl.stories.clear();
    impl.hiddenConditions = std::move(hidden);
  }

  // The text frames, in document order, and who threads into whom.
  std::vector<const doc::Frame*> textFrames;
  std::unordered_map<std::uint32_t, std::size_t> indexOf;  // frame ID -> index in textFrames
  indexOf.reserve(impl.storyOf.size() + 16);
  document.ForEachFrame([&](const doc::Frame& f, const doc::FramePlace&) {
    if (!f.text || f.kind != doc::FrameKind::Text) return;
    if (indexOf.emplace(f.id, textFrames.size()).second) textFrames.push_back(&f);
  });
  const std::size_t n = textFrames.size();
  constexpr std::size_t kNone = static_cast<std::size_t>(-1);
  std::vector<std::size_t> next(n, kNone);
  std::vector<bool> hasPrevious(n, false);
  for (std::size_t i = 0; i < n; ++i) {
    const auto& target = textFrames[i]->text->threadNext;
    if (!target) continue;
    auto it = indexOf.find(*target);
    if (it == indexOf.end()) continue;
    next[i] = it->second;
    if (it->second != i) hasPrevious[it->second] = true;
  }

  // Threads start at frames nothing threads into; frames left over after
  // that are in loops, which start at their first frame in document order.
  // A thread ends where it meets a frame that is already in a story.
  struct Thread {
    std::size_t start = 0;  // into members
    std::size_t count = 0;
    bool loop = false;
  };
  std::vector<std::size_t> storyIndex(n, kNone);  // frame -> its thread
  std::vector<const doc::Frame*> members;
  members.reserve(n);
  std::vector<Thread> threads;
  auto walk = [&](std::size_t head) {
    Thread t{members.size(), 0, false};
    const std::size_t self = threads.size();
    for (std::size_t f = head; f != kNone;) {
      members.push_back(textFrames[f]);
      ++t.count;
      storyIndex[f] = self;
      const std::size_t following = next[f];
      if (following != kNone && storyIndex[following] != kNone) {
        t.loop = storyIndex[following] == self;
        break;
      }
      f = following;
    }
    threads.push_back(t);
  };
  for (std::size_t i = 0; i < n; ++i)
    if (!hasPrevious[i]) walk(i);
  bool loops = false;
  for (std::size_t i = 0; i < n; ++i)
    if (storyIndex[i] == kNone) {
      walk(i);
      loops = true;
    }
  std::vector<std::size_t> order(threads.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  if (loops)  // loops were walked last: put every story at its first frame's place
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
      return indexOf[members[threads[a].start]->id] < indexOf[members[threads[b].start]->id];
    });

  std::map<doc::FontRef, RunFace> resolved;
  auto faceOf = [&](const doc::FontRef& font) -> const RunFace& {
    auto it = resolved.find(font);
    if (it == resolved.end()) it = resolved.emplace(font, impl.FaceFor(impl.resolver(document, font))).first;
    return it->second;
  };
  // Stories are updated in place; those whose first frame is gone are
  // dropped at the end.
  const std::uint64_t pass = ++impl.pass;
  impl.order.clear();
  impl.storyOf.clear();
  impl.storyOf.reserve(n);
  std::vector<const doc::Frame*> thread;
  for (std::size_t t : order) {
    const Thread& span = threads[t];
    thread.assign(members.begin() + static_cast<std::ptrdiff_t>(span.start),
                  members.begin() + static_cast<std::ptrdiff_t>(span.start + span.count));
    const std::uint32_t head = thread.front()->id;
    impl.order.push_back(head);
    for (const doc::Frame* f : thread) impl.storyOf.emplace(f->id, head);
    CachedStory& cached = impl.stories[head];
    cached.pass = pass;
    if (cached.story && Unchanged(cached.input, thread, span.loop, faceOf)) continue;
    StoryInput input;
    input.threadLoop = span.loop;
    for (const doc::Frame* f : thread) {
      input.frames.push_back({f->id, f->bounds, *f->text});
      for (const doc::Paragraph& p : f->text->paragraphs)
        for (const doc::TextRun& r : p.runs)
          if (!input.fonts.count(r.font)) input.fonts.emplace(r.font, faceOf(r.font));
    }
    cached.input = std::move(input);
    cached.story = std::make_unique<ComposedStory>();
    impl.ComposeStory(cached.input, thread, *cached.story);
  }
  if (impl.stories.size() != impl.order.size())
    std::erase_if(impl.stories, [pass](const auto& entry) { return entry.second.pass != pass; });
}

std::vector<const ComposedStory*> TextComposer::Stories() const {
  std::vector<const ComposedStory*> out;
  for (std::uint32_t head : fImpl->order) out.push_back(fImpl->stories.at(head).story.get());
  return out;
}

const ComposedStory* TextComposer::StoryOf(std::uint32_t frameId) const {
  auto it = fImpl->storyOf.find(frameId);
  if (it == fImpl->storyOf.end()) return nullptr;
  auto s = fImpl->stories.find(it->second);
  return s == fImpl->stories.end() ? nullptr : s->second.story.get();
}

const ComposedFrame* TextComposer::FrameOf(std::uint32_t frameId) const {
  const ComposedStory* story = StoryOf(frameId);
  if (!story) return nullptr;
  for (const ComposedFrame& f : story->frames)
    if (f.frameId == frameId) return &f;
  return nullptr;
}

void TextComposer::Forget() {
  fImpl->stories.clear();
  fImpl->order.clear();
  fImpl->storyOf.clear();
  fImpl->faces.Clear();
}

std::size_t TextComposer::ComposeCount() const { return fImpl->composed; }

}  // namespace layoria::layout
