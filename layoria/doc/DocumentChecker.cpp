/*
 * Checks the rules that tie a document's parts together: unique names and ids, references that
 * name something, pages that fill the spreads in order, and sound text threads. The first breach
 * throws a Content error with the JSON path of the offending value. The steps build on each other:
 * ListFrames makes a flat list of frames and an index sorted by id, CheckFrames uses it to refuse
 * repeated ids, and CheckThreads then looks frames up by ids known to be unique.
 */
#include "layoria/doc/DocumentChecker.h"

#include <algorithm>
#include <map>
#include <set>

#include "layoria/doc/DocumentFileError.h"
#include "layoria/doc/JsonFileParser.h"

namespace layoria::doc {
namespace {

std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

// Serves one check. It keeps references to the document and the label and pointers to the frames,
// so both arguments must outlive it and the document must not change meanwhile.
class Checker {
 public:
  Checker(const Document& doc, const std::string& file) : fDoc(doc), fFile(file) {}

  void Run() {
    CheckNames();
    CheckSections();
    CheckSpreads();
    ListFrames();
    // Counts frames across all masters and then all pages, the order in which ListFrames filled
    // fFrames, so it is also the current frame's index there. Changing one order without the other
    // would attach errors to the wrong frames.
    std::size_t at = 0;
    for (std::size_t m = 0; m < fDoc.masters.size(); ++m) CheckFrames(fDoc.masters[m].frames, at);
    for (std::size_t p = 0; p < fDoc.pages.size(); ++p) {
      const Page& page = fDoc.pages[p];
      // An empty name means that the page has no master, which is allowed.
      if (!page.master.empty() && !fDoc.FindMaster(page.master))
        Fail("/pages/" + std::to_string(p) + "/master", "names no master: " + Quoted(page.master));
      CheckFrames(page.frames, at);
    }
    // Must follow the frame checks, because FindId gives a definite answer only when ids are
    // unique.
    CheckThreads();
  }

 private:
  struct FrameInfo {
    const Frame* frame;
    bool master;
    std::size_t owner;  // the master's or page's index
    std::size_t index;  // in its frames
  };
  // Stands for "no earlier frame" in fSameIdBefore, where 0 is a real index.
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

  [[noreturn]] void Fail(const std::string& path, const std::string& reason) const {
    throw DocumentFileError(DocumentFileError::Kind::Content, fFile, path, reason);
  }

  // Fails on the first item whose key an earlier one has. Items before |offset| are skipped and
  // the reported positions count from it: with an offset of 4, the item at index 6 is reported as
  // number 2.
  template <class T, class Key>
  void Unique(const std::vector<T>& items, const std::string& array, std::size_t offset, Key key,
              const std::string& member, const std::string& what) {
    // The operand of decltype is not evaluated, so items[0] is harmless for an empty vector.
    std::map<decltype(key(items[0])), std::size_t> seen;
    for (std::size_t i = offset; i < items.size(); ++i) {
      auto [it, inserted] = seen.emplace(key(items[i]), i - offset);
      if (!inserted)
        Fail(array + "/" + std::to_string(i - offset) + "/" + member,
             what + " is also at " + array + "/" + std::to_string(it->second));
    }
  }

  void CheckNames() {
    // Only the unbroken run of built-in swatches at the front is counted. Paths number the
    // swatches after it, so the first of those is /swatches/0.
    std::size_t builtIns = 0;
    while (builtIns < fDoc.swatches.size() && fDoc.swatches[builtIns].builtIn) ++builtIns;
    for (std::size_t i = builtIns; i < fDoc.swatches.size(); ++i) {
      const Swatch& s = fDoc.swatches[i];
      std::string path = "/swatches/" + std::to_string(i - builtIns);
      // Unique starts after the built-in swatches and would miss a clash with one of them, hence
      // this test by name.
      if (IsBuiltInSwatchName(s.name)) Fail(path + "/name", Quoted(s.name) + " is a built-in swatch");
      if (s.model == ColorModel::Registration)
        Fail(path + "/model", "only the built-in \"Registration\" swatch prints on all plates");
    }
    Unique(fDoc.swatches, "/swatches", builtIns, [](const Swatch& s) { return s.name; }, "name", "a swatch of this name");
    Unique(fDoc.layers, "/layers", 0, [](const Layer& l) { return l.name; }, "name", "a layer of this name");
    Unique(fDoc.conditions, "/conditions", 0, [](const Condition& c) { return c.name; }, "name",
           "a condition of this name");
    Unique(fDoc.masters, "/masters", 0, [](const MasterPage& m) { return m.name; }, "name", "a master of this name");
    Unique(fDoc.dictionaries, "/dictionaries", 0, [](const UserDictionary& d) { return d.language; }, "language",
           "a dictionary for this language");
    Unique(fDoc.plugins, "/plugins", 0, [](const PluginData& p) { return p.id; }, "id", "this plug-in");
  }

  void CheckSections() {
    // Also guards the access to sections[0] below.
    if (fDoc.sections.empty()) Fail("/sections", "expected at least one section");
    if (fDoc.sections[0].firstPage != 0) Fail("/sections/0/firstPage", "the first section must start at page 0");
    for (std::size_t i = 1; i < fDoc.sections.size(); ++i) {
      // Strictly increasing starts mean that no section is empty: starts 0, 4, 4 fail at the third
      // section.
      if (fDoc.sections[i].firstPage <= fDoc.sections[i - 1].firstPage)
        Fail("/sections/" + std::to_string(i) + "/firstPage", "sections must start on increasing pages");
      if (fDoc.sections[i].firstPage >= static_cast<int>(fDoc.pages.size()))
        Fail("/sections/" + std::to_string(i) + "/firstPage", "names no page");
    }
  }

  void CheckSpreads() {
    if (fDoc.pages.empty()) Fail("/pages", "expected at least one page");
    // Starting at -1 makes spread 0 the only one the first page can be on. From there each page
    // stays on the spread or moves to the next: 0, 1, 1, 2 passes, while 0, 2 and 0, 1, 0 both
    // fail at their last page.
    int previous = -1;
    for (std::size_t i = 0; i < fDoc.pages.size(); ++i) {
      int spread = fDoc.pages[i].spread;
      std::string path = "/pages/" + std::to_string(i) + "/spread";
      if (spread < 0 || spread >= static_cast<int>(fDoc.spreads.size()))
        Fail(path, "names no spread: " + std::to_string(spread));
      if (spread != previous && spread != previous + 1)
        Fail(path, "pages must fill spreads in order: expected spread " + std::to_string(previous) + " or " +
                       std::to_string(previous + 1));
      previous = spread;
    }
    // The pages fill spreads 0 to |previous| without a gap, so any spread left over begins at the
    // next index.
    if (previous + 1 != static_cast<int>(fDoc.spreads.size()))
      Fail("/spreads/" + std::to_string(previous + 1), "spread holds no page");
  }

  // |path| is a callable, so the path string is put together only when the check fails and not for
  // each color in the document.
  template <class PathFn>
  void CheckColor(const std::string& color, const PathFn& path) {
    if (!fDoc.FindSwatch(color)) Fail(path(), "names no swatch: " + Quoted(color));
  }

  // Every frame, masters' first, and for each the earlier frame with its id
  // (found by sorting, so that no string or map is made per frame).
  void ListFrames() {
    for (std::size_t m = 0; m < fDoc.masters.size(); ++m)
      for (std::size_t f = 0; f < fDoc.masters[m].frames.size(); ++f)
        fFrames.push_back(FrameInfo{&fDoc.masters[m].frames[f], true, m, f});
    for (std::size_t p = 0; p < fDoc.pages.size(); ++p)
      for (std::size_t f = 0; f < fDoc.pages[p].frames.size(); ++f)
        fFrames.push_back(FrameInfo{&fDoc.pages[p].frames[f], false, p, f});
    fById.resize(fFrames.size());
    for (std::size_t i = 0; i < fFrames.size(); ++i) fById[i] = i;
    // The sort must be stable: among equal ids the frame listed first has to stay first, as the
    // loop below takes it for the original.
    std::stable_sort(fById.begin(), fById.end(),
                     [&](std::size_t a, std::size_t b) { return fFrames[a].frame->id < fFrames[b].frame->id; });
    fSameIdBefore.assign(fFrames.size(), kNone);
    // Passes the first frame of a group along to the rest: if frames 2, 5 and 9 share an id, both
    // 5 and 9 get 2, so each message points to the first use.
    for (std::size_t i = 1; i < fById.size(); ++i)
      if (fFrames[fById[i]].frame->id == fFrames[fById[i - 1]].frame->id)
        fSameIdBefore[fById[i]] = fSameIdBefore[fById[i - 1]] == kNone ? fById[i - 1] : fSameIdBefore[fById[i - 1]];
  }

  std::string PathOf(std::size_t frame) const {
    const FrameInfo& info = fFrames[frame];
    return (info.master ? "/masters/" : "/pages/") + std::to_string(info.owner) + "/frames/" +
           std::to_string(info.index);
  }

  // The frames of one page or master; |at| counts the frames checked so far.
  void CheckFrames(const std::vector<Frame>& frames, std::size_t& at) {
    for (std::size_t f = 0; f < frames.size(); ++f, ++at) {
      const Frame& frame = frames[f];
      if (fSameIdBefore[at] != kNone)
        Fail(PathOf(at) + "/id",
             "frame id " + std::to_string(frame.id) + " is also used at " + PathOf(fSameIdBefore[at]));
      if (!fDoc.FindLayer(frame.layer)) Fail(PathOf(at) + "/layer", "names no layer: " + Quoted(frame.layer));
      if (frame.fill) CheckColor(frame.fill->color, [&] { return PathOf(at) + "/fill/color"; });
      if (frame.stroke) CheckColor(frame.stroke->color, [&] { return PathOf(at) + "/stroke/color"; });
      if (frame.text) CheckText(*frame.text, at);
    }
  }

  void CheckText(const TextContent& text, std::size_t frame) {
    // Kept across paragraphs, since overset text is the tail of the whole frame: once one run is
    // overset, each later run must be too, even in another paragraph.
    bool oversetSeen = false;
    for (std::size_t p = 0; p < text.paragraphs.size(); ++p) {
      const Paragraph& paragraph = text.paragraphs[p];
      for (std::size_t r = 0; r < paragraph.runs.size(); ++r) {
        const TextRun& run = paragraph.runs[r];
        auto at = [&] {
          return PathOf(frame) + "/text/paragraphs/" + std::to_string(p) + "/runs/" + std::to_string(r);
        };
        CheckColor(run.fill.color, [&] { return at() + "/fill/color"; });
        if (run.stroke) CheckColor(run.stroke->color, [&] { return at() + "/stroke/color"; });
        for (std::size_t c = 0; c < run.conditions.size(); ++c)
          if (!fDoc.FindCondition(run.conditions[c]))
            Fail(at() + "/conditions/" + std::to_string(c), "names no condition: " + Quoted(run.conditions[c]));
        // A frame that continues in another passes its remaining text on, so only a frame without
        // threadNext may hold overset runs.
        if (run.overset && text.threadNext)
          Fail(at() + "/overset", "only the last frame of a thread has overset text");
        if (oversetSeen && !run.overset) Fail(at() + "/overset", "overset text must come after the text that fits");
        oversetSeen = oversetSeen || run.overset;
      }
    }
  }

  // The frame of id |id| (ids are unique by now), or null.
  const FrameInfo* FindId(std::uint32_t id) const {
    // A binary search that relies on ListFrames having sorted fById by id. The comparison takes an
    // index into fFrames on the left and an id on the right.
    auto found = std::lower_bound(fById.begin(), fById.end(), id,
                                  [&](std::size_t frame, std::uint32_t v) { return fFrames[frame].frame->id < v; });
    return found != fById.end() && fFrames[*found].frame->id == id ? &fFrames[*found] : nullptr;
  }

  // In the order of the frames' ids, as a thread's problems are reported.
  void CheckThreads() {
    std::map<std::uint32_t, std::size_t> previousOf;  // a threaded frame's id: the frame that continues in it
    for (const std::size_t frame : fById) {
      const FrameInfo& info = fFrames[frame];
      if (!info.frame->text || !info.frame->text->threadNext) continue;
      const std::uint32_t id = info.frame->id;
      const std::uint32_t next = *info.frame->text->threadNext;
      auto path = [&] { return PathOf(frame) + "/text/threadNext"; };
      const FrameInfo* target = FindId(next);
      if (next == id) Fail(path(), "a frame cannot thread to itself");
      // Comes before the uses of |target| below, which is null when no frame has this id.
      if (!target) Fail(path(), "names no frame: " + std::to_string(next));
      if (!target->frame->text) Fail(path(), "frame " + std::to_string(next) + " is not a text frame");
      if (target->master != info.master) Fail(path(), "a thread cannot run between a master and a page");
      // Two frames that continue in the same one would merge their threads. The second is refused
      // here, and the message names the first.
      auto [it, inserted] = previousOf.emplace(next, frame);
      if (!inserted) Fail(path(), "frame " + std::to_string(next) + " already continues " + PathOf(it->second));
    }
    // Each frame has at most one predecessor, so walking from the frames
    // that start a thread reaches every threaded frame that is not in a loop.
    std::set<std::uint32_t> reached;
    for (const std::size_t frame : fById) {
      // A frame with a predecessor does not start a thread. Starting only from the others also
      // guarantees that the walk ends: each frame of a loop has its single predecessor inside that
      // loop, so no walk can enter one.
      if (previousOf.contains(fFrames[frame].frame->id)) continue;
      for (const Frame* f = fFrames[frame].frame; f->text && f->text->threadNext;) {
        reached.insert(*f->text->threadNext);
        // Cannot be null, because the first loop has already found a frame for each threadNext.
        f = FindId(*f->text->threadNext)->frame;
      }
    }
    // Frames 1 and 2 that continue in each other both have a predecessor, so no walk starts at
    // either and neither is reached. The error then names frame 2, whose threadNext is 1, the
    // lowest id in the map.
    for (const auto& [next, frame] : previousOf)
      if (!reached.contains(next)) Fail(PathOf(frame) + "/text/threadNext", "threaded frames form a loop");
  }

  const Document& fDoc;
  const std::string& fFile;
  std::vector<FrameInfo> fFrames;          // masters' frames, then pages'
  std::vector<std::size_t> fById;          // fFrames by id (in their order for one id)
  std::vector<std::size_t> fSameIdBefore;  // of each frame, the first with its id when it is not
};

}  // namespace

void DocumentChecker::Check(const Document& document, const std::string& fileLabel) {
  Checker(document, fileLabel).Run();
}

}  // namespace layoria::doc
