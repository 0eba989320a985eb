// The re-check after an edit: told which frames changed, the engine re-checks
// those and keeps what it found for the rest, yet after any sequence of edits
// the tree it publishes is the one a whole check of the document gives,
// record for record and in the same order; every re-check publishes a new
// tree and leaves the trees published before as they were.
#include "PreflightTestFixture.h"

#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/preflight/PreflightCmdUtils.h"
#include "layoria/doc/FontManager.h"
#include "layoria/preflight/CheckRun.h"
#include "layoria/preflight/NativeRule.h"
#include "layoria/preflight/ProfileJson.h"

namespace preflight_engine_test {
namespace {

using layoria::preflight::CheckRun;

class RecheckTest : public PreflightEngineTest {
protected:
  // Every rule on with its default values, embedded in |document| and used.
  void CheckWithEveryRule(OpenDocument& document) {
    for (const auto& definition : layoria::preflight::NativeRuleCatalog::All())
      fProfile.fRules.push_back({WideString(definition.fRuleID), kPreflightRuleOn, definition.fDefaultData});
    fProfile.fName = WideString("Every rule");
    layoria::DataBase scratch(WideString("profile"));
    const UID uid = layoria::preflight::ProfileJson::CreateProfile(&scratch, fProfile);
    ASSERT_EQ(PreflightCmdUtils::EmbedProfile(UIDRef(&scratch, uid), document.DB()), kSuccess);
    InterfacePtr<IPreflightOptions> options(CreateObject2<IPreflightOptions>(kPreflightOptionsBoss));
    options->CopyOptions(OptionsOf(document).get());
    options->SetProfileName(ZmString(fProfile.fName, ZmString::kNoTranslate));
    options->SetUseEmbeddedProfile(true);
    ASSERT_EQ(PreflightCmdUtils::SetDocumentOptions(document.DB(), options.get()), kSuccess);
  }

  // The tree a whole check of the document as it is gives.
  InterfacePtr<IPreflightResults> WholeCheck(const OpenDocument& document) {
    CheckRun run(CheckRun::RulesOf(fProfile), CheckRun::ScopeOf(0, WideString(), 0, false, false, *document.fModel),
                 document.fKey);
    run.RunAll(*document.fModel);
    InterfacePtr<IPreflightResults> results(CreateObject2<IPreflightResults>(kPreflightResultsBoss));
    run.AddRecords(results.get(), results->GetRootRecordID(), *document.fModel);
    return results;
  }

  layoria::preflight::ProfileData fProfile;
};

// Every record below the root of a tree, depth first, as text with its
// depth: what two trees must share to be the same (and a readable
// difference when they do not).
std::vector<std::string> Flattened(const IPreflightResults* results) {
  std::vector<std::string> records;
  auto text = [](const WideString& s) { return s.GetUTF8String(); };
  auto walk = [&](auto&& self, PreflightRecordID id, int depth) -> void {
    if (depth > 0) {
      const PreflightResultRecord& r = *results->GetRecord(id);
      std::string line = std::string(static_cast<std::size_t>(depth) * 2, ' ') + text(r.GetKey()) + " | " +
                         std::to_string(r.GetKind()) + " " + text(r.GetName()) + " | " + text(r.GetDescription()) +
                         " | page " + text(r.GetPageText()) + " | action " + std::to_string(r.GetActionKind()) + " " +
                         std::to_string(r.GetActionTarget().fPageIndex) + "/" +
                         std::to_string(r.GetActionTarget().fMasterIndex) + "/" +
                         std::to_string(r.GetActionTarget().fFrameID) + " | " + std::to_string(r.GetSeverity()) +
                         (r.TakesIndent() ? " indent" : "");
      for (const PreflightDetail& detail : r.GetDetails()) line += " | " + text(detail.fLabel) + "=" + text(detail.fValue);
      records.push_back(std::move(line));
    }
    for (PreflightRecordID child = results->GetFirstChild(id); child != 0; child = results->GetNextSibling(child))
      self(self, child, depth + 1);
  };
  walk(walk, results->GetRootRecordID(), 0);
  return records;
}

// Random frames of every kind, with the properties the rules look at.
class Editor {
public:
  explicit Editor(unsigned seed) : fRandom(seed) {}

  int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(fRandom); }
  bool Chance(int percent) { return Pick(100) < percent; }

  doc::Frame MakeFrame() {
    doc::Frame frame;
    frame.id = ++fLastID;
    frame.layer = Chance(20) ? "Second" : "Layer 1";
    frame.hidden = Chance(8);
    frame.nonprinting = Chance(8);
    Place(frame);
    switch (Pick(3)) {
      case 0: frame.kind = doc::FrameKind::Text; SetText(frame); break;
      case 1: frame.kind = doc::FrameKind::Graphic; SetLink(frame); break;
      default:
        frame.kind = doc::FrameKind::Shape;
        frame.fill = doc::Fill{Chance(50) ? "Black" : "Registration", Chance(50) ? 100.0 : 40.0, Chance(30)};
        if (Chance(50)) frame.stroke = doc::Stroke{Chance(50) ? 0.1 : 2.0};
        if (Chance(20)) frame.transparency.opacity = 50;
        break;
    }
    if (Chance(10)) frame.hyperlink = doc::Hyperlink{Chance(50) ? "ftp://example.com" : "https://example.com"};
    if (Chance(10)) frame.scaleX = 150;
    if (Chance(15)) frame.name = "Item " + std::to_string(frame.id);
    if (Chance(10)) frame.name = "Harbor";  // what the cross references name
    return frame;
  }
  // Somewhere on the page, now and then on the pasteboard or over the bleed.
  void Place(doc::Frame& frame) {
    const double x = Chance(10) ? 700 : Pick(5) * 120.0 - (Chance(10) ? 20 : 0);
    const double y = Pick(6) * 120.0 + 20;
    frame.bounds = {x, y, x + 40.0 + Pick(3) * 40, y + 60};
  }
  void SetText(doc::Frame& frame) {
    static const char* const kFamilies[] = {"DejaVu Sans", "MissingSans", "DejaVu Serif", "Fixed"};
    static const char* const kTexts[] = {"The harbor wakes.", "Teh harbour wakez", "Prices, bread; fish."};
    doc::TextContent text;
    // Now and then more than the frame holds, to flow on along a thread.
    for (int p = 0, paragraphs = Chance(25) ? 6 : 1 + Pick(2); p < paragraphs; ++p) {
      doc::Paragraph paragraph;
      for (int r = 0, runs = 1 + Pick(2); r < runs; ++r) {
        doc::TextRun run;
        run.text = kTexts[Pick(3)];
        run.font = {kFamilies[Pick(4)], "Book"};
        run.size = Chance(20) ? 4 : 10;
        run.overset = Chance(15);
        if (Chance(15))
          run.crossReference = doc::CrossReference{"Harbor", Chance(50) ? doc::CrossReferenceState::OutOfDate
                                                                         : doc::CrossReferenceState::Unresolved};
        if (Chance(10)) run.hyperlink = doc::Hyperlink{"mailto:someone"};
        if (Chance(10)) run.horizontalScale = 80;
        paragraph.runs.push_back(run);
      }
      text.paragraphs.push_back(paragraph);
    }
    frame.text = std::move(text);
  }
  void SetLink(doc::Frame& frame) {
    doc::GraphicContent graphic;
    graphic.link.path = "/nowhere/image-" + std::to_string(Pick(3)) + ".png";
    graphic.link.format = doc::LinkFormat::PNG;
    if (Chance(50)) {
      doc::ImageFacts facts;
      facts.pixelWidth = facts.pixelHeight = 100;
      facts.ppiX = facts.ppiY = Chance(50) ? 72 : 300;
      facts.colorSpace = Chance(50) ? doc::ImageColorSpace::RGB : doc::ImageColorSpace::CMYK;
      graphic.link.recordedImage = facts;
    }
    graphic.link.layerOverrides = Chance(10);
    graphic.link.opi = Chance(10);
    graphic.scaleX = graphic.scaleY = Chance(30) ? 50 : 100;
    frame.graphic = std::move(graphic);
  }

  // Lets |frame|'s text continue in a random text frame (itself now and
  // then: a loop), or ends its thread there.
  void Thread(doc::Document& document, doc::Frame& frame) {
    if (!frame.text) return;
    std::vector<uint32> texts;
    document.ForEachFrame([&](const doc::Frame& f, const doc::FramePlace&) {
      if (f.text) texts.push_back(f.id);
    });
    if (Chance(25) || texts.empty())
      frame.text->threadNext.reset();
    else
      frame.text->threadNext = texts[static_cast<std::size_t>(Pick(static_cast<int>(texts.size())))];
  }

  // The frames of a random page or master, and a random frame of the
  // document with where it is (null when there is none).
  std::vector<doc::Frame>& Container(doc::Document& document) {
    const int count = static_cast<int>(document.masters.size() + document.pages.size());
    const auto c = static_cast<std::size_t>(Pick(count));
    return c < document.masters.size() ? document.masters[c].frames : document.pages[c - document.masters.size()].frames;
  }
  doc::Frame* AnyFrame(doc::Document& document, std::vector<doc::Frame>** in, std::size_t* index) {
    for (int attempt = 0; attempt < 20; ++attempt) {
      std::vector<doc::Frame>& frames = Container(document);
      if (frames.empty()) continue;
      *in = &frames;
      *index = static_cast<std::size_t>(Pick(static_cast<int>(frames.size())));
      return &frames[*index];
    }
    return nullptr;
  }

  uint32 fLastID = 0;

private:
  std::mt19937 fRandom;
};

TEST_F(RecheckTest, AfterAnySequenceOfEditsThePublishedTreeIsTheOneAWholeCheckGives) {
  for (unsigned seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    Editor editor(seed);
    doc::Document model = doc::Document::NewDefault("edits-" + std::to_string(seed) + ".lydoc");
    model.layers.push_back(doc::Layer{"Second", true, true, false});
    model.masters.push_back(doc::MasterPage{"A-Master", {}});
    model.pages.clear();
    model.spreads.clear();
    for (int p = 0; p < 4; ++p) {
      model.spreads.push_back(doc::Spread{});
      doc::Page page;
      page.spread = p;
      page.master = p % 2 ? "A-Master" : "";
      page.size = p == 3 ? doc::Size{500, 700} : doc::Size{612, 792};
      for (int f = 0; f < 8; ++f) page.frames.push_back(editor.MakeFrame());
      model.pages.push_back(std::move(page));
    }
    for (int f = 0; f < 3; ++f) model.masters[0].frames.push_back(editor.MakeFrame());
    // Threads across pages and masters, some meeting or looping.
    for (doc::Page& page : model.pages)
      for (doc::Frame& frame : page.frames)
        if (editor.Chance(40)) editor.Thread(model, frame);
    // Fonts the font-usage rule reports: one with a restricted licence, one
    // bitmap font, so that which frame sets one first and how many do shows.
    Engine().SetFontDetailsSource([](const doc::FontRef& font, const doc::Document&) {
      doc::ResolvedFont resolved;
      resolved.font = font;
      if (font.family.starts_with("Missing")) return resolved;
      resolved.status = doc::FontStatus::Installed;
      resolved.embeddingPermitted = font.family != "DejaVu Serif";
      resolved.technology = font.family == "Fixed" ? doc::FontTechnology::Bitmap : doc::FontTechnology::OpenTypeCFF;
      return resolved;
    });
    OpenDocument& document = Open(std::move(model));
    CheckWithEveryRule(document);
    Engine().RunUntilSettled();
    doc::Document& edited = *document.fModel;

    for (int step = 0; step < 80; ++step) {
      SCOPED_TRACE("step " + std::to_string(step));
      InterfacePtr<IPreflightResults> before(ResultsOf(document));
      ASSERT_TRUE(before);
      const auto publishedBefore = Flattened(before.get());
      const uint32 stampBefore = ProcessOf(document)->GetStamp();

      // One or two edits before the engine gets to check again.
      std::vector<uint32> touched;
      bool wholeDocument = false;
      for (int edit = 0, edits = 1 + editor.Chance(30); edit < edits; ++edit) {
        std::vector<doc::Frame>* frames = nullptr;
        std::size_t index = 0;
        doc::Frame* frame = editor.AnyFrame(edited, &frames, &index);
        const int kind = editor.Pick(14);
        if (kind == 0 || !frame) {  // added
          std::vector<doc::Frame>& into = editor.Container(edited);
          const auto at = static_cast<std::ptrdiff_t>(editor.Pick(static_cast<int>(into.size()) + 1));
          into.insert(into.begin() + at, editor.MakeFrame());
          touched.push_back(editor.fLastID);
        } else if (kind == 1) {  // deleted
          touched.push_back(frame->id);
          frames->erase(frames->begin() + static_cast<std::ptrdiff_t>(index));
        } else if (kind == 2) {  // moved to another page or master
          doc::Frame moved = *frame;
          frames->erase(frames->begin() + static_cast<std::ptrdiff_t>(index));
          std::vector<doc::Frame>& into = editor.Container(edited);
          into.insert(into.begin() + editor.Pick(static_cast<int>(into.size()) + 1), moved);
          touched.push_back(moved.id);
        } else {
          touched.push_back(frame->id);
          switch (kind) {
            case 3: editor.Place(*frame); break;  // moved or resized on its page
            case 4:
              frame->kind = doc::FrameKind::Text;
              frame->graphic.reset();
              editor.SetText(*frame);
              break;
            case 5:
              frame->kind = doc::FrameKind::Graphic;
              frame->text.reset();
              editor.SetLink(*frame);
              break;
            case 6: frame->hidden = !frame->hidden; break;
            case 7: {  // a layer hidden or shown: the document at large
              doc::Layer& layer = edited.layers[static_cast<std::size_t>(editor.Pick(2))];
              layer.visible = !layer.visible;
              wholeDocument = true;
              break;
            }
            case 8: {  // a page added
              doc::Page page;
              page.spread = static_cast<int>(edited.spreads.size());
              edited.spreads.push_back(doc::Spread{});
              page.frames.push_back(editor.MakeFrame());
              const auto at = static_cast<std::ptrdiff_t>(editor.Pick(static_cast<int>(edited.pages.size()) + 1));
              edited.pages.insert(edited.pages.begin() + at, std::move(page));
              wholeDocument = true;
              break;
            }
            case 10: editor.Thread(edited, *frame); break;  // threaded on, re-threaded or un-threaded
            case 11:  // renamed: to or from the cross references' target
              frame->name = frame->name == "Harbor" ? (editor.Chance(50) ? "" : "Item") : "Harbor";
              break;
            case 12:  // its text edited, its thread kept
              if (frame->text) {
                const auto next = frame->text->threadNext;
                editor.SetText(*frame);
                frame->text->threadNext = next;
              }
              break;
            default: frame->layer = frame->layer == "Second" ? "Layer 1" : "Second"; break;
          }
        }
      }
      if (wholeDocument)
        Engine().DocumentChanged(document.DB());
      else
        Engine().FramesChanged(document.DB(), touched);
      Engine().RunUntilSettled();

      InterfacePtr<IPreflightResults> after(ResultsOf(document));
      ASSERT_TRUE(after);
      EXPECT_NE(after.get(), before.get()) << "a new tree";
      EXPECT_NE(ProcessOf(document)->GetStamp(), stampBefore);
      EXPECT_EQ(Flattened(before.get()), publishedBefore) << "the tree published before is as it was";
      InterfacePtr<IPreflightResults> whole(WholeCheck(document));
      const auto published = Flattened(after.get()), expected = Flattened(whole.get());
      std::size_t same = 0;
      while (same < published.size() && same < expected.size() && published[same] == expected[same]) ++same;
      ASSERT_TRUE(same == published.size() && same == expected.size())
          << "record " << same << " of " << expected.size() << ":\n published "
          << (same < published.size() ? published[same] : "(none)") << "\n expected  "
          << (same < expected.size() ? expected[same] : "(none)");
    }
    Close(document);
  }
}

}  // namespace
}  // namespace preflight_engine_test
