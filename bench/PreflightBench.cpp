// The preflight engine on a large document: 1,000 pages and 100,000 frames
// (text, placed images and shapes), checked with every native rule on.
//
//   FullCheck         a check of the whole document, from the change that
//                     starts it to published results
//   RecheckAfterEdit  one frame's text edited, then the check that follows
//                     (the engine told which frame changed)
//   RecheckAfterEditWhole  the same edit announced as a change of anything
//                     in the document: a whole check
//   EachRule/N        the N-th registered rule alone over the same document
//                     (its label names it), to see where the time goes
//   Load              reading the document's file (as saved) into the model
//   ParseAndWalk      the yardstick for Load: a bare JSON parse of the same
//                     file and a walk over every frame
//   ComposeAll        every story of the document laid out by a new composer
//   RecomposeAfterEdit one character of one story edited, then the same
//                     composer brought up to date (it lays out that story only)
//   UpdateAfterEdit   the same edit, then only the edited frame's stories
//                     brought up to date
//
//   PreflightBench --compose-ratio   times both compositions once and prints
//                     them with their ratio and the stories each laid out
//
// Whole commands are measured from outside on the same document, written by
//   PreflightBench --write-document FOLDER   (FOLDER/large.lydoc and its links)
// with, as the yardstick for `layoria preflight FOLDER/large.lydoc`,
//   PreflightBench --parse-and-walk FOLDER/large.lydoc
#include <benchmark/benchmark.h>

#include "bench/BenchFolder.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

#include <nlohmann/json.hpp>

#include "host/core/DebugAssert.h"
#include "host/core/IObjectModel.h"
#include "host/core/InterfacePtr.h"
#include "host/preflight/IPreflightManager.h"
#include "host/preflight/IPreflightOptions.h"
#include "host/preflight/IPreflightProcess.h"
#include "host/preflight/IPreflightProcessManager.h"
#include "host/preflight/IPreflightResults.h"
#include "host/preflight/PreflightCmdUtils.h"
#include "layoria/core/Application.h"
#include "layoria/core/DataBase.h"
#include "layoria/doc/DocumentFile.h"
#include "layoria/doc/ImageFileWriter.h"
#include "layoria/doc/LinkResolver.h"
#include "layoria/doc/model/Document.h"
#include "layoria/layout/TextComposer.h"
#include "layoria/preflight/CheckRun.h"
#include "layoria/preflight/NativeRule.h"
#include "layoria/preflight/PreflightEngine.h"
#include "layoria/preflight/ProfileJson.h"

namespace {

namespace fs = std::filesystem;
namespace doc = layoria::doc;
using layoria::preflight::PreflightEngine;

// RecheckAfterEdit edits pages[500], so this has to stay above 500.
constexpr int kPages = 1000;
// The frames sit in a grid ten columns wide, so 100 of them fill ten rows.
constexpr int kFramesPerPage = 100;

const char* const kSentences[] = {
    "The harbor wakes before the town does, and the boats leave at first light. ",
    "Prices for fish and bread are written on boards beside the market stalls. ",
    "In the evening the lamps along the water are lit one by one. ",
};

// Builds the model in memory and writes only the placed images to disk, under the given folder.
// Contents depend on nothing but the loop indices, so each run checks the same mix of frames.
doc::Document LargeDocument(const fs::path& folder) {
  doc::Document document = doc::Document::NewDefault("large.lydoc");
  document.file = folder / "large.lydoc";
  document.settings.bleed = {9, 9, 9, 9};
  document.swatches.push_back(doc::Swatch{"Ocean", doc::ColorModel::Process, doc::ColorSpace::CMYK, {80, 20, 0, 10}, false});

  // A few real images that many frames place.
  std::vector<doc::Link> links;
  fs::create_directories(folder / "Links");
  // Gives four different images: RGB at 150 ppi, gray at 300, RGB at 450 and gray at 600.
  for (int i = 0; i < 4; ++i) {
    doc::ImageSpec spec;
    spec.width = spec.height = 16;
    spec.colorSpace = i % 2 ? doc::ImageColorSpace::Gray : doc::ImageColorSpace::RGB;
    spec.ppiX = spec.ppiY = 150.0 * (i + 1);
    // The path stays relative to the document folder; the writer and the resolver are each given
    // that folder to go with it.
    const std::string path = "Links/image-" + std::to_string(i) + ".png";
    doc::ImageFileWriter::WritePng(folder / path, spec);
    doc::Link link;
    link.path = path;
    link.format = doc::LinkFormat::PNG;
    doc::LinkResolver::Update(link, folder);
    links.push_back(link);
  }

  // Whatever pages and spreads the default document has are dropped, so that page p sits on spread
  // p and the count is exactly kPages.
  document.pages.clear();
  document.spreads.clear();
  uint32 id = 1;
  for (int p = 0; p < kPages; ++p) {
    doc::Page page;
    page.spread = p;
    document.spreads.push_back(doc::Spread{});
    // The id runs on across pages and stays unique: frame f of page p gets p * 100 + f + 1, from 1
    // to 100,000.
    for (int f = 0; f < kFramesPerPage; ++f, ++id) {
      doc::Frame frame;
      frame.id = id;
      frame.layer = "Layer 1";
      // Integer division picks the row. Frame 37 is in column 7, row 3, so x = 36 + 378 = 414 and
      // y = 36 + 216 = 252. At 50 by 66 in cells of 54 by 72, frames never overlap.
      const double x = 36 + (f % 10) * 54, y = 36 + (f / 10) * 72;
      frame.bounds = {x, y, x + 50, y + 66};
      // Of every five frames three are text, one is an image and one a shape: 60, 20 and 20 on a
      // page.
      if (f % 5 < 3) {
        frame.kind = doc::FrameKind::Text;
        doc::TextContent text;
        doc::Paragraph paragraph;
        doc::TextRun run;
        run.font = {"DejaVu Sans", "Book"};
        // The small size gives text rules something to look at; it falls on 9 of a page's 60 text
        // frames (0, 7, 21, 35 and so on).
        run.size = f % 7 == 0 ? 5 : 10;
        run.text = kSentences[f % 3];
        paragraph.runs.push_back(run);
        // Six text frames a page (0, 11, 22, 55, 66, 77) get a second run. The first is already
        // stored as a copy, so reusing the variable keeps its font and size without changing it.
        if (f % 11 == 0) {
          run.text = "See page 4.";
          run.crossReference = doc::CrossReference{"Harbor", doc::CrossReferenceState::UpToDate};
          run.hyperlink = doc::Hyperlink{"https://example.com/harbor"};
          paragraph.runs.push_back(run);
        }
        text.paragraphs.push_back(paragraph);
        frame.text = std::move(text);
      } else if (f % 5 == 3) {
        frame.kind = doc::FrameKind::Graphic;
        doc::GraphicContent graphic;
        // Graphic frames are 3, 8, 13, 18 and so on, so f % 4 goes 3, 0, 1, 2 and each image is
        // placed five times a page.
        graphic.link = links[static_cast<std::size_t>(f % 4)];
        frame.graphic = std::move(graphic);
      } else {
        frame.kind = doc::FrameKind::Shape;
        frame.fill = doc::Fill{f % 2 ? "Ocean" : "Black", 40};
        frame.stroke = doc::Stroke{0.5};
      }
      page.frames.push_back(std::move(frame));
    }
    document.pages.push_back(std::move(page));
  }
  return document;
}

class LargeCheck {
public:
  LargeCheck() {
    DebugAssertions::SetPrinting(false);
    fFolder = bench::MakeBenchFolder("layoria-bench");
    layoria::ApplicationOptions options;
    options.fStateFolder = (fFolder / "state").string();
    options.fLoadDefaultPlugIns = false;
    std::string error;
    fApplication = layoria::Application::Start(options, &error);
    fEngine = PreflightEngine::Current();
    if (!fApplication || !fEngine) std::abort();
    fModel = std::make_unique<doc::Document>(LargeDocument(fFolder));
    fDataBase = std::make_unique<layoria::DataBase>(WideString(fModel->name));
    fEngine->OpenDocument(fDataBase.get(), fModel.get());
    UseEveryRule();
    fEngine->RunUntilSettled();
  }
  ~LargeCheck() {
    fEngine->CloseDocument(fDataBase.get());
    fApplication.reset();
  }

  // From the change to published results; the number of problems found.
  // With |frame|, only that frame changed.
  int32 Check(uint32 frame = 0) {
    if (frame != 0)
      fEngine->FramesChanged(fDataBase.get(), {frame});
    else
      fEngine->DocumentChanged(fDataBase.get());
    fEngine->RunUntilSettled(10000000);
    InterfacePtr<IPreflightManager> manager(QueryPreflightManager());
    InterfacePtr<IPreflightProcessManager> processes(manager->QueryProcessManager());
    InterfacePtr<IPreflightProcess> process(
        processes->QueryProcess(kPreflightDocumentProcessBoss, processes->GetDocumentProcessKey(fDataBase.get())));
    InterfacePtr<IPreflightResults> results(process->QueryResults());
    return results ? results->CountErrors(results->GetRootRecordID()) : -1;
  }

  doc::Document& Model() { return *fModel; }

private:
  // A profile with every rule on, embedded in the document and used.
  void UseEveryRule() {
    layoria::preflight::ProfileData profile;
    profile.fName = WideString("Every rule");
    for (const auto& definition : layoria::preflight::NativeRuleCatalog::All())
      profile.fRules.push_back({WideString(definition.fRuleID), kPreflightRuleOn, definition.fDefaultData});
    layoria::DataBase scratch(WideString("profile"));
    const UID uid = layoria::preflight::ProfileJson::CreateProfile(&scratch, profile);
    PreflightCmdUtils::EmbedProfile(UIDRef(&scratch, uid), fDataBase.get());
    InterfacePtr<IPreflightManager> manager(QueryPreflightManager());
    InterfacePtr<IPreflightOptions> current(manager->QueryOptions(fDataBase.get()));
    InterfacePtr<IPreflightOptions> options(CreateObject2<IPreflightOptions>(kPreflightOptionsBoss));
    options->CopyOptions(current.get());
    options->SetProfileName(ZmString(profile.fName, ZmString::kNoTranslate));
    options->SetUseEmbeddedProfile(true);
    PreflightCmdUtils::SetDocumentOptions(fDataBase.get(), options.get());
  }

  fs::path fFolder;
  std::unique_ptr<layoria::Application> fApplication;
  PreflightEngine* fEngine = nullptr;
  std::unique_ptr<doc::Document> fModel;
  std::unique_ptr<layoria::DataBase> fDataBase;
};

// Built on the first call and then shared, so the costly setup happens once. Callers fetch it
// before their timing loop.
LargeCheck& Shared() {
  static LargeCheck* check = new LargeCheck();
  return *check;
}

void FullCheck(benchmark::State& state) {
  LargeCheck& check = Shared();
  int32 problems = 0;
  for (auto _ : state) benchmark::DoNotOptimize(problems = check.Check());
  state.counters["frames"] = kPages * kFramesPerPage;
  state.counters["rules"] = static_cast<double>(layoria::preflight::NativeRuleCatalog::All().size());
  state.counters["problems"] = problems;
}

void Recheck(benchmark::State& state, bool namingTheFrame) {
  LargeCheck& check = Shared();
  int32 problems = 0;
  int edit = 0;
  for (auto _ : state) {
    state.PauseTiming();
    doc::Frame& frame = check.Model().pages[500].frames[0];
    frame.text->paragraphs[0].runs[0].text = (++edit % 2) ? "The harbor sleeps. " : kSentences[0];
    state.ResumeTiming();
    benchmark::DoNotOptimize(problems = check.Check(namingTheFrame ? frame.id : 0));
  }
  state.counters["problems"] = problems;
}

void RecheckAfterEdit(benchmark::State& state) { Recheck(state, true); }
void RecheckAfterEditWhole(benchmark::State& state) { Recheck(state, false); }

// Calls the rule's check function directly, without the engine, so scheduling and publishing
// results are not in these times.
void EachRule(benchmark::State& state) {
  using namespace layoria::preflight;
  LargeCheck& check = Shared();
  const NativeRuleDefinition& rule = NativeRuleCatalog::All()[static_cast<std::size_t>(state.range(0))];
  // Computed once outside the loop, so the time is the rule's alone.
  const CheckScope scope = CheckRun::ScopeOf(IPreflightOptions::kAllPages, WideString(), 0, false, false, check.Model());
  std::size_t found = 0;
  for (auto _ : state) {
    // A fresh list each time keeps the count from adding up over iterations.
    RuleFindings findings;
    rule.fCheck(RuleCheckContext(check.Model(), rule.fDefaultData, scope), findings);
    benchmark::DoNotOptimize(found = findings.Get().size());
  }
  state.SetLabel(rule.fRuleID);
  state.counters["problems"] = static_cast<double>(found);
}

// The document written once to a file, for the loading benchmarks.
const fs::path& SavedDocument() {
  static const fs::path file = [] {
    doc::Document document = LargeDocument(bench::MakeBenchFolder("layoria-bench-load"));
    doc::DocumentFile::Save(document, document.file);
    return document.file;
  }();
  return file;
}

std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A bare parse of the file and a walk over every frame: the number of frames.
std::size_t ParseAndWalkFile(const fs::path& file) {
  const nlohmann::json json = nlohmann::json::parse(ReadText(file), nullptr, false);
  std::size_t frames = 0;
  auto walk = [&](const nlohmann::json& list) {
    if (!list.is_array()) return;
    for (const auto& item : list) {
      const auto found = item.find("frames");
      if (found == item.end() || !found->is_array()) continue;
      for (const auto& frame : *found) frames += frame.is_object() && frame.contains("id");
    }
  };
  if (json.is_object()) {
    if (json.contains("masters")) walk(json["masters"]);
    if (json.contains("pages")) walk(json["pages"]);
  }
  return frames;
}

void Load(benchmark::State& state) {
  const fs::path& file = SavedDocument();
  std::size_t frames = 0;
  for (auto _ : state) {
    doc::Document document = doc::DocumentFile::Load(file);
    frames = 0;
    for (const doc::Page& page : document.pages) frames += page.frames.size();
    benchmark::DoNotOptimize(frames);
  }
  state.counters["frames"] = static_cast<double>(frames);
}

void ParseAndWalk(benchmark::State& state) {
  const fs::path& file = SavedDocument();
  std::size_t frames = 0;
  for (auto _ : state) benchmark::DoNotOptimize(frames = ParseAndWalkFile(file));
  state.counters["frames"] = static_cast<double>(frames);
}

// The large document for composing: its text is all that matters, so its
// images are written to a folder that goes again at once.
const doc::Document& ComposeDocument() {
  static const doc::Document* document = [] {
    std::string pattern = (fs::temp_directory_path() / "layoria-bench-compose-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    auto* made = new doc::Document(LargeDocument(pattern));
    made->file.clear();  // fonts come from the machine only
    std::error_code ignored;
    fs::remove_all(pattern, ignored);
    return made;
  }();
  return *document;
}

doc::FontManager& ComposeFonts() {
  static doc::FontManager* fonts = new doc::FontManager();
  return *fonts;
}

// The edit: one character of the story on page 500 changes, back and forth.
void EditOneCharacter(doc::Document& document, int edit) {
  doc::TextRun& run = document.pages[500].frames[0].text->paragraphs[0].runs[0];
  run.text[4] = edit % 2 ? 'X' : 'h';
}

void ComposeAll(benchmark::State& state) {
  const doc::Document& document = ComposeDocument();
  std::size_t stories = 0;
  for (auto _ : state) {
    layoria::layout::TextComposer composer(ComposeFonts());
    composer.Compose(document);
    benchmark::DoNotOptimize(stories = composer.ComposeCount());
  }
  state.counters["stories"] = static_cast<double>(stories);
}

void RecomposeAfterEdit(benchmark::State& state) {
  doc::Document document = ComposeDocument();
  layoria::layout::TextComposer composer(ComposeFonts());
  composer.Compose(document);
  const std::size_t before = composer.ComposeCount();
  int edit = 0;
  for (auto _ : state) {
    state.PauseTiming();
    EditOneCharacter(document, ++edit);
    state.ResumeTiming();
    composer.Compose(document);
  }
  state.counters["storiesPerEdit"] =
      static_cast<double>(composer.ComposeCount() - before) / static_cast<double>(std::max(edit, 1));
}

void UpdateAfterEdit(benchmark::State& state) {
  doc::Document document = ComposeDocument();
  layoria::layout::TextComposer composer(ComposeFonts());
  composer.Compose(document);
  const std::size_t before = composer.ComposeCount();
  const std::vector<std::uint32_t> touched{document.pages[500].frames[0].id};
  int edit = 0;
  for (auto _ : state) {
    state.PauseTiming();
    EditOneCharacter(document, ++edit);
    state.ResumeTiming();
    composer.Update(document, touched);
  }
  state.counters["storiesPerEdit"] =
      static_cast<double>(composer.ComposeCount() - before) / static_cast<double>(std::max(edit, 1));
}

// Both compositions timed once; the ratio says what the per-story cache saves.
int ComposeRatio() {
  using Clock = std::chrono::steady_clock;
  const auto ms = [](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); };
  doc::Document document = ComposeDocument();
  layoria::layout::TextComposer composer(ComposeFonts());
  composer.Compose(document);  // the fonts opened once, as in a running host
  composer.Forget();
  const std::size_t opened = composer.ComposeCount();
  const Clock::time_point start = Clock::now();
  composer.Compose(document);
  const double all = ms(Clock::now() - start);
  const std::size_t stories = composer.ComposeCount() - opened;
  EditOneCharacter(document, 1);
  const Clock::time_point again = Clock::now();
  composer.Compose(document);
  const double edit = ms(Clock::now() - again);
  const std::size_t touched = composer.ComposeCount() - opened - stories;
  std::cout << "compose " << kPages << " pages: " << all << " ms, " << stories << " stories laid out\n"
            << "after a one-character edit: " << edit << " ms, " << touched << " laid out\n"
            << "ratio: " << (edit > 0 ? all / edit : 0) << "\n";
  return touched == 1 ? 0 : 1;
}

BENCHMARK(FullCheck)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(RecheckAfterEdit)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(RecheckAfterEditWhole)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(EachRule)
    ->DenseRange(0, static_cast<int>(layoria::preflight::NativeRuleCatalog::All().size()) - 1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);
BENCHMARK(Load)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(ParseAndWalk)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(ComposeAll)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(RecomposeAfterEdit)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(UpdateAfterEdit)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--write-document") == 0) {
    fs::create_directories(argv[2]);
    doc::Document document = LargeDocument(argv[2]);
    doc::DocumentFile::Save(document, document.file);
    std::cout << document.file.string() << "\n";
    return 0;
  }
  if (argc == 2 && std::strcmp(argv[1], "--compose-ratio") == 0) return ComposeRatio();
  if (argc == 3 && std::strcmp(argv[1], "--parse-and-walk") == 0) {
    std::cout << ParseAndWalkFile(argv[2]) << " frames\n";
    return 0;
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
