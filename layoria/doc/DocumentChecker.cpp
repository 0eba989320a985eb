/*
 * Walks a document once and throws at the first broken reference, duplicate or inconsistency.
 * Names, sections and spreads are checked on their own; the frames of masters and pages are then
 * checked one by one and recorded by id. The thread check comes last because it follows links
 * through that record, which must be complete by then.
 */
#include "layoria/doc/DocumentChecker.h"

#include <map>
#include <set>

#include "layoria/doc/DocumentFileError.h"
#include "layoria/doc/JsonFileParser.h"

namespace layoria::doc {
namespace {

std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

class Checker {
 public:
  Checker(const Document& doc, const std::string& file) : fDoc(doc), fFile(file) {}

  void Run() {
    CheckNames();
    CheckSections();
    CheckSpreads();
    for (std::size_t m = 0; m < fDoc.masters.size(); ++m)
      CheckFrames(fDoc.masters[m].frames, "/masters/" + std::to_string(m));
    for (std::size_t p = 0; p < fDoc.pages.size(); ++p) {
      std::string path = "/pages/" + std::to_string(p);
      const Page& page = fDoc.pages[p];
      // An empty name is accepted and means that the page uses no master.
      if (!page.master.empty() && !fDoc.FindMaster(page.master))
        Fail(path + "/master", "names no master: " + Quoted(page.master));
      CheckFrames(page.frames, path);
    }
    CheckThreads();
  }

 private:
  [[noreturn]] void Fail(const std::string& path, const std::string& reason) const {
    throw DocumentFileError(DocumentFileError::Kind::Content, fFile, path, reason);
  }

  // Fails at the second item with an equal key and names the place of the first. Items before
  // offset are skipped and paths count from it, so with offset 5 the item at index 7 is reported
  // as "/swatches/2".
  template <class T, class Key>
  void Unique(const std::vector<T>& items, const std::string& array, std::size_t offset, Key key,
              const std::string& member, const std::string& what) {
    // The expression inside decltype is not evaluated, so an empty list is no problem here.
    std::map<decltype(key(items[0])), std::size_t> seen;
    for (std::size_t i = offset; i < items.size(); ++i) {
      auto [it, inserted] = seen.emplace(key(items[i]), i - offset);
      if (!inserted)
        Fail(array + "/" + std::to_string(i - offset) + "/" + member,
             what + " is also at " + array + "/" + std::to_string(it->second));
    }
  }

  void CheckNames() {
    // Built-in swatches stand at the front of the list and are not counted in the reported paths;
    // this finds how many there are.
    std::size_t builtIns = 0;
    while (builtIns < fDoc.swatches.size() && fDoc.swatches[builtIns].builtIn) ++builtIns;
    for (std::size_t i = builtIns; i < fDoc.swatches.size(); ++i) {
      const Swatch& s = fDoc.swatches[i];
      std::string path = "/swatches/" + std::to_string(i - builtIns);
      // Unique skips the built-in swatches, so a clash with one of their names has to be caught
      // here.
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

  // Starting at page 0 and strictly increasing, the sections cover every page without overlap, and
  // each holds at least one page. With four pages the last section can start at page 3 at the
  // latest.
  void CheckSections() {
    if (fDoc.sections.empty()) Fail("/sections", "expected at least one section");
    if (fDoc.sections[0].firstPage != 0) Fail("/sections/0/firstPage", "the first section must start at page 0");
    for (std::size_t i = 1; i < fDoc.sections.size(); ++i) {
      if (fDoc.sections[i].firstPage <= fDoc.sections[i - 1].firstPage)
        Fail("/sections/" + std::to_string(i) + "/firstPage", "sections must start on increasing pages");
      if (fDoc.sections[i].firstPage >= static_cast<int>(fDoc.pages.size()))
        Fail("/sections/" + std::to_string(i) + "/firstPage", "names no page");
    }
  }

  // Pages must use the spreads in order without gaps: spreads 0, 0, 1, 2 pass, while 0, 2 or 0, 1,
  // 0 fail.
  void CheckSpreads() {
    if (fDoc.pages.empty()) Fail("/pages", "expected at least one page");
    // Starting from -1 forces the first page onto spread 0, since the range test has already
    // turned away -1 itself.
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
    // The spread number grows by at most one a page, so all spreads up to the last one used hold
    // pages. If two pages both use spread 0 and there are three spreads, the error names
    // "/spreads/1".
    if (previous + 1 != static_cast<int>(fDoc.spreads.size()))
      Fail("/spreads/" + std::to_string(previous + 1), "spread holds no page");
  }

  void CheckColor(const std::string& color, const std::string& path) {
    if (!fDoc.FindSwatch(color)) Fail(path, "names no swatch: " + Quoted(color));
  }

  // Also enters each frame into fFramePaths. The map is shared by all masters and pages, so ids
  // must be unique in the whole document, not just within one owner.
  void CheckFrames(const std::vector<Frame>& frames, const std::string& owner) {
    bool master = owner.starts_with("/masters");
    for (std::size_t f = 0; f < frames.size(); ++f) {
      const Frame& frame = frames[f];
      std::string path = owner + "/frames/" + std::to_string(f);
      auto [it, inserted] = fFramePaths.emplace(frame.id, FrameInfo{path, master, &frame});
      if (!inserted) Fail(path + "/id", "frame id " + std::to_string(frame.id) + " is also used at " + it->second.path);
      if (!fDoc.FindLayer(frame.layer)) Fail(path + "/layer", "names no layer: " + Quoted(frame.layer));
      if (frame.fill) CheckColor(frame.fill->color, path + "/fill/color");
      if (frame.stroke) CheckColor(frame.stroke->color, path + "/stroke/color");
      if (frame.text) CheckText(*frame.text, path + "/text");
    }
  }

  void CheckText(const TextContent& text, const std::string& path) {
    // Declared outside both loops, so it carries over from one paragraph to the next: once a run
    // is overset, each later run in this frame must be too.
    bool oversetSeen = false;
    for (std::size_t p = 0; p < text.paragraphs.size(); ++p) {
      const Paragraph& paragraph = text.paragraphs[p];
      for (std::size_t r = 0; r < paragraph.runs.size(); ++r) {
        const TextRun& run = paragraph.runs[r];
        std::string at = path + "/paragraphs/" + std::to_string(p) + "/runs/" + std::to_string(r);
        CheckColor(run.fill.color, at + "/fill/color");
        if (run.stroke) CheckColor(run.stroke->color, at + "/stroke/color");
        for (std::size_t c = 0; c < run.conditions.size(); ++c)
          if (!fDoc.FindCondition(run.conditions[c]))
            Fail(at + "/conditions/" + std::to_string(c), "names no condition: " + Quoted(run.conditions[c]));
        if (run.overset && text.threadNext)
          Fail(at + "/overset", "only the last frame of a thread has overset text");
        if (oversetSeen && !run.overset) Fail(at + "/overset", "overset text must come after the text that fits");
        oversetSeen = oversetSeen || run.overset;
      }
    }
  }

  // The first pass checks each link by itself and records who precedes whom; the second looks for
  // loops, which no single link can show.
  void CheckThreads() {
    std::map<std::uint32_t, std::string> previousOf;
    for (const auto& [id, info] : fFramePaths) {
      if (!info.frame->text || !info.frame->text->threadNext) continue;
      std::uint32_t next = *info.frame->text->threadNext;
      std::string path = info.path + "/text/threadNext";
      auto target = fFramePaths.find(next);
      if (next == id) Fail(path, "a frame cannot thread to itself");
      // This test must come before the ones below, which dereference target.
      if (target == fFramePaths.end()) Fail(path, "names no frame: " + std::to_string(next));
      if (!target->second.frame->text) Fail(path, "frame " + std::to_string(next) + " is not a text frame");
      if (target->second.master != info.master)
        Fail(path, "a thread cannot run between a master and a page");
      // A second frame leading to the same next frame would merge two threads, so the insertion
      // fails and the earlier predecessor is named.
      auto [it, inserted] = previousOf.emplace(next, info.path);
      if (!inserted) Fail(path, "frame " + std::to_string(next) + " already continues " + it->second);
    }
    // Each frame has at most one predecessor, so walking from the frames
    // that start a thread reaches every threaded frame that is not in a loop.
    std::set<std::uint32_t> reached;
    for (const auto& [id, info] : fFramePaths) {
      if (previousOf.contains(id)) continue;
      // The lookup with at() cannot fail, because the first pass proved that each next frame
      // exists. The walk ends, since a frame in a loop has its only predecessor inside the loop
      // and cannot be entered from a starting frame.
      for (const Frame* frame = info.frame; frame->text && frame->text->threadNext;) {
        reached.insert(*frame->text->threadNext);
        frame = fFramePaths.at(*frame->text->threadNext).frame;
      }
    }
    // In a loop such as 4 to 5 to 6 to 4 each frame has a predecessor, so no walk starts there and
    // none of the three is reached.
    for (const auto& [next, path] : previousOf)
      if (!reached.contains(next)) Fail(path + "/text/threadNext", "threaded frames form a loop");
  }

  struct FrameInfo {
    std::string path;
    bool master;
    // Points into the document, which is not changed during the check, so it stays valid.
    const Frame* frame;
  };

  // Both references belong to the caller of Check; the checker lives only for that call.
  const Document& fDoc;
  const std::string& fFile;
  std::map<std::uint32_t, FrameInfo> fFramePaths;
};

}  // namespace

void DocumentChecker::Check(const Document& document, const std::string& fileLabel) {
  Checker(document, fileLabel).Run();
}

}  // namespace layoria::doc
