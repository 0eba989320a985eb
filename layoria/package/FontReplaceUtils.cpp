// IFontReplaceUtils of kUtilsBoss: the document's fonts (FontUsage), their
// runs in the document's order, and their replacement through one
// ModifyDocumentCmd.
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "host/core/CZmUnknown.h"
#include "host/core/UIDRef.h"
#include "host/core/ZmString.h"
#include "host/doc/IDocument.h"
#include "host/package/IFontReplaceUtils.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/doc/FontManager.h"
#include "layoria/doc/FontUsage.h"
#include "layoria/doc/model/Document.h"
#include "layoria/doc/objects/DocumentWorkspace.h"
#include "layoria/doc/objects/ModifyDocumentCmd.h"
#include "layoria/package/PackageImplIDs.h"

namespace layoria::package {
namespace {

// The one test of whether a run is in a font. Finding and replacing both use it, so a run that
// FindNext reports also passes the check in ReplaceOccurrence while the document stays unchanged.
bool IsIn(const doc::FontRef& font, const doc::FontRef& wanted) {
  return doc::FontManager::SameFamily(font.family, wanted.family) &&
         doc::FontManager::SameStyle(font.style, wanted.style);
}

// Keeps an empty style as it is, where TargetOf turns it into "Regular".
doc::FontRef SourceOf(const IFontReplaceUtils::Font& from) {
  return {from.fFamily.GetUTF8String(), from.fStyle.GetUTF8String()};
}

// An empty style is the regular one.
doc::FontRef TargetOf(const IFontReplaceUtils::Font& to) {
  return {to.fFamily.GetUTF8String(), to.fStyle.empty() ? "Regular" : to.fStyle.GetUTF8String()};
}

// A run's place in the document's order: its frame's position among the
// frames of the pages and then the masters, its paragraph, its index.
using RunPosition = std::tuple<std::size_t, int32, int32>;

// Every run in |font|, in the document's order, with its position.
std::vector<std::pair<RunPosition, IFontReplaceUtils::Occurrence>> RunsIn(const doc::Document& document,
                                                                          const doc::FontRef& font,
                                                                          const IFontReplaceUtils::Occurrence* after,
                                                                          std::optional<RunPosition>* afterPosition) {
  std::vector<std::pair<RunPosition, IFontReplaceUtils::Occurrence>> runs;
  // Counts on through the pages and then the masters, so that frames of different pages compare in
  // one order.
  std::size_t order = 0;
  const auto visit = [&](const std::vector<doc::Frame>& frames, int32 pageIndex) {
    for (const doc::Frame& frame : frames) {
      // Frames without text take a number too. The position of |after| and those of the runs come
      // from this same count and stay comparable.
      const std::size_t here = order++;
      // The position is noted even if the run at |after| is no longer in |font|, which is the
      // usual case once it has been replaced. For paragraph 0, run 2 of the sixth frame it is (5,
      // 0, 2), and the search can go on from there although that run is not in the result.
      if (after && frame.id == after->fFrameID) *afterPosition = RunPosition{here, after->fParagraph, after->fRun};
      if (!frame.text) continue;
      const std::vector<doc::Paragraph>& paragraphs = frame.text->paragraphs;
      for (std::size_t p = 0; p < paragraphs.size(); ++p)
        for (std::size_t r = 0; r < paragraphs[p].runs.size(); ++r) {
          const doc::TextRun& run = paragraphs[p].runs[r];
          if (!IsIn(run.font, font)) continue;
          IFontReplaceUtils::Occurrence occurrence;
          occurrence.fFrameID = frame.id;
          occurrence.fParagraph = static_cast<int32>(p);
          occurrence.fRun = static_cast<int32>(r);
          occurrence.fPageIndex = pageIndex;
          occurrence.fText = WideString(run.text);
          runs.emplace_back(RunPosition{here, occurrence.fParagraph, occurrence.fRun}, std::move(occurrence));
        }
    }
  };
  for (std::size_t page = 0; page < document.pages.size(); ++page)
    visit(document.pages[page].frames, static_cast<int32>(page));
  // Master pages have no place among the document's pages, so their runs carry page index -1.
  for (const doc::MasterPage& master : document.masters) visit(master.frames, -1);
  return runs;
}

// Changes each matching run in place and answers how many matched. It works on whatever frames it
// is given, so the caller must pass those of the command's copy and not of the open document.
int32 ReplaceIn(std::vector<doc::Frame>& frames, const doc::FontRef& from, const doc::FontRef& to) {
  int32 changed = 0;
  for (doc::Frame& frame : frames) {
    if (!frame.text) continue;
    for (doc::Paragraph& paragraph : frame.text->paragraphs)
      for (doc::TextRun& run : paragraph.runs)
        if (IsIn(run.font, from)) {
          run.font = to;
          ++changed;
        }
  }
  return changed;
}

class FontReplaceUtils final : public CZmUnknown<IFontReplaceUtils> {
 public:
  explicit FontReplaceUtils(IZmUnknown* boss) : CZmUnknown<IFontReplaceUtils>(boss) {}

  // Answers an empty list when the document is null, no workspace is current or the document has
  // no model. Otherwise the order is that of FontUsage::Collect, which the dialog's line indexes
  // rely on.
  std::vector<Font> GetDocumentFonts(const IDocument* document) const override {
    std::vector<Font> fonts;
    const doc::Document* model =
        document && doc::DocumentWorkspace::Current() ? doc::DocumentWorkspace::ModelOf(document) : nullptr;
    if (!model) return fonts;
    for (const doc::FontUse& use : doc::FontUsage::Collect(*model))
      fonts.push_back({WideString(use.font.family), WideString(use.font.style)});
    return fonts;
  }

  // Covers masters as well as pages, and the answer is the sum of both. Hidden frames are not told
  // apart here.
  int32 ReplaceFont(IDocument* document, const Font& from, const Font& to) override {
    const doc::FontRef source = SourceOf(from);
    return ReplaceInDocument(document, to, [&source](doc::Document& copy, const doc::FontRef& target) {
      int32 changed = 0;
      for (doc::MasterPage& master : copy.masters) changed += ReplaceIn(master.frames, source, target);
      for (doc::Page& page : copy.pages) changed += ReplaceIn(page.frames, source, target);
      return changed;
    });
  }

  bool FindNext(const IDocument* document, const Font& font, const Occurrence* after,
                Occurrence* found) const override {
    const doc::Document* model =
        document && doc::DocumentWorkspace::Current() ? doc::DocumentWorkspace::ModelOf(document) : nullptr;
    if (!model) return false;
    // Stays empty when |after| is null or its frame is gone; the search then starts at the first
    // run.
    std::optional<RunPosition> from;
    const auto runs = RunsIn(*model, SourceOf(font), after, &from);
    if (runs.empty()) return false;
    auto next = runs.begin();
    // The comparison is strict, so the run at |after| itself is passed over. The runs are already
    // in ascending order, and the first greater one is the nearest.
    if (from) next = std::find_if(runs.begin(), runs.end(), [&](const auto& run) { return run.first > *from; });
    // Wraps round to the start. With runs at (0, 0, 1) and (2, 0, 0), a search after the second
    // finds the first again, and a single run finds itself.
    if (next == runs.end()) next = runs.begin();
    if (found) *found = next->second;
    return true;
  }

  // Looks the run up again in the copy by frame, paragraph and run index, since the occurrence may
  // be older than the document's present state. An occurrence that no longer fits answers 0, which
  // differs from the -1 of a failed command.
  int32 ReplaceOccurrence(IDocument* document, const Occurrence& at, const Font& from, const Font& to) override {
    const doc::FontRef source = SourceOf(from);
    return ReplaceInDocument(document, to, [&](doc::Document& copy, const doc::FontRef& target) {
      doc::Frame* frame = copy.FindFrame(at.fFrameID);
      // Negative indexes are refused before the casts below, which would turn them into huge
      // unsigned values.
      if (!frame || !frame->text || at.fParagraph < 0 || at.fRun < 0) return 0;
      std::vector<doc::Paragraph>& paragraphs = frame->text->paragraphs;
      if (static_cast<std::size_t>(at.fParagraph) >= paragraphs.size()) return 0;
      std::vector<doc::TextRun>& runs = paragraphs[static_cast<std::size_t>(at.fParagraph)].runs;
      if (static_cast<std::size_t>(at.fRun) >= runs.size()) return 0;
      doc::TextRun& run = runs[static_cast<std::size_t>(at.fRun)];
      // The same indexes may now lead to a run in another font, which must be left alone. A run
      // that already has the target font counts as unchanged.
      if (!IsIn(run.font, source) || run.font == target) return 0;
      run.font = target;
      return 1;
    });
  }

 private:
  // Sets runs of a copy of the document in |to| through |change| (which
  // answers how many it set) as one undo step. -1 when |document| is not
  // open or |to| has no family.
  static int32 ReplaceInDocument(IDocument* document, const Font& to,
                                 const std::function<int32(doc::Document&, const doc::FontRef&)>& change) {
    // These checks come before the command, so a refused call never starts one.
    doc::DocumentWorkspace* workspace = doc::DocumentWorkspace::Current();
    IDataBase* db = document ? ::GetDataBase(document) : nullptr;
    if (!workspace || !db || !workspace->IsOpen(db) || to.fFamily.empty()) return -1;
    const doc::FontRef target = TargetOf(to);
    int32 changed = 0;
    const ErrorCode error =
        doc::ModifyDocumentCmd::Process(db, ZmString("kReplaceFontCmd"), [&](doc::Document& copy, std::string*) {
          // |change| gets the command's copy and not the open model. The count is kept outside the
          // callback because the command itself answers only an error code.
          changed = change(copy, target);
          return true;
        });
    // The count holds only if the command succeeded; after an error the runs set in the copy do
    // not count.
    return error == kSuccess ? changed : -1;
  }
};

}  // namespace

LAYORIA_REGISTER_IMPL(FontReplaceUtils, kFontReplaceUtilsImpl);

}  // namespace layoria::package
