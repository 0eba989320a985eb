// The errors tree of the Preflight panel under one record with very many
// children, the rows per error set to "all".
//
//   AdapterFullWalk/N  the panel's tree adapter asked for every child of a
//                      record with N problem instances (n = 0 .. N-1), as the
//                      host tree asks when that record opens; the plug-in
//                      runs in the host on a document of N frames
//   NthChild/N         the same walk on a results tree alone, by the tree's
//                      indexed child
//   SiblingWalk/N      the same walk from the first child along N siblings
//                      for each n, as a comparison
//   RebuildKeys/N      the panel's record keys made again for a results tree
//                      of N records (what a re-root costs); key_bytes is the
//                      heap the keys hold, tree_bytes the heap the tree
//                      holds, per record
//   KeyCopyWalk/N      a depth-first walk of the same tree that copies each
//                      record's key, as the floor a rebuild cannot beat
//   ExpandAll/N        the panel's errors tree, collapsed, expanded at once
//                      from its root, N problem rows shown at the end
//   ExpandRowByRow/N   the same, each row that can open opened on its own,
//                      top to bottom
//
// Compare N = 10,000 with N = 100,000: a walk that is linear in N grows ten
// times, a quadratic one a hundred times.
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/core/CmdUtils.h"
#include "host/core/DebugAssert.h"
#include "host/core/IApplication.h"
#include "host/core/ICommand.h"
#include "host/core/ISession.h"
#include "host/core/InterfacePtr.h"
#include "host/core/LYFile.h"
#include "host/core/Utils.h"
#include "host/doc/IDocumentCmdUtils.h"
#include "host/preflight/IPreflightManager.h"
#include "host/preflight/IPreflightResults.h"
#include "host/ui/IControlView.h"
#include "host/ui/IPanelControlData.h"
#include "host/ui/IUIDriver.h"
#include "host/ui/panel/IPanelMgr.h"
#include "host/ui/tree/ITreeViewHierarchyAdapter.h"
#include "host/ui/tree/ITreeViewMgr.h"
#include "layoria/core/Application.h"
#include "layoria/doc/DocumentFile.h"
#include "layoria/doc/model/Document.h"
#include "preflightui/source/panel/IPreflightUIPanelData.h"
#include "preflightui/source/panel/PreflightUIPanelIDs.h"
#include "preflightui/source/panel/PreflightUIRecordKeys.h"

namespace {

namespace fs = std::filesystem;
namespace doc = layoria::doc;

constexpr int kFramesPerPage = 100;

// A document of |frames| text frames, each in a font that is not installed:
// one problem instance each, all under the missing-fonts rule.
doc::Document MissingFontDocument(int frames) {
  doc::Document document = doc::Document::NewDefault("fonts.lydoc");
  document.pages.clear();
  document.spreads.clear();
  for (int id = 1; id <= frames; ++id) {
    if ((id - 1) % kFramesPerPage == 0) {
      doc::Page page;
      page.spread = static_cast<int>(document.pages.size());
      document.spreads.push_back(doc::Spread{});
      document.pages.push_back(std::move(page));
    }
    doc::Frame frame;
    frame.id = static_cast<uint32>(id);
    frame.layer = "Layer 1";
    const double x = 36 + (id % 10) * 54, y = 36 + ((id / 10) % 10) * 72;
    frame.bounds = {x, y, x + 50, y + 66};
    frame.kind = doc::FrameKind::Text;
    doc::TextRun run;
    run.text = "Hello";
    run.font = {"MissingSans", "Regular"};
    doc::Paragraph paragraph;
    paragraph.runs.push_back(run);
    doc::TextContent text;
    text.paragraphs.push_back(paragraph);
    frame.text = std::move(text);
    document.pages.back().frames.push_back(std::move(frame));
  }
  return document;
}

// The host with the plug-in, the document open and checked, the Preflight
// panel shown with every row of a record.
class CheckedPanel {
public:
  explicit CheckedPanel(int frames) {
    DebugAssertions::SetPrinting(false);
    std::string pattern = (fs::temp_directory_path() / "layoria-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    fFolder = pattern;
    layoria::ApplicationOptions options;
    options.fStateFolder = (fFolder / "state").string();
    std::string error;
    fApplication = layoria::Application::Start(options, &error);
    if (!fApplication || !fApplication->GetPlugInErrors().empty()) Fail("the host does not start: " + error);
    const fs::path file = fFolder / "fonts.lydoc";
    doc::Document document = MissingFontDocument(frames);
    doc::DocumentFile::Save(document, file);
    Utils<IDocumentCmdUtils> commands;
    InterfacePtr<ICommand> open(commands ? commands->CreateOpenDocCommand(LYFile(file.string()), kSuppressUI) : nullptr);
    if (!open || CmdUtils::ProcessCommand(open.get()) != kSuccess) Fail("the document does not open");

    ISession* session = GetExecutionContextSession();
    InterfacePtr<IApplication> app(session->QueryApplication());
    InterfacePtr<IPanelMgr> panels(static_cast<IPanelMgr*>(app->QueryInterface(IID_IPANELMGR)));
    if (!panels || !panels->ShowPanelByWidgetID(kPreflightUIPanelWID)) Fail("the panel does not show");
    InterfacePtr<IUIDriver> driver(QueryUIDriver());
    driver->PumpIdle(100000000);
    InterfacePtr<IPanelControlData> panel(panels->GetPanelFromWidgetID(kPreflightUIPanelWID), IID_IPANELCONTROLDATA);
    InterfacePtr<IPreflightUIPanelData> data(panels->GetPanelFromWidgetID(kPreflightUIPanelWID), IID_IPREFLIGHTUIPANELDATA);
    if (!panel || !data || !data->HasResults()) Fail("the panel has no results");
    data->SetMaxRowsPerError(kPreflightUIUnlimitedRowsPerError);
    fAdapter = InterfacePtr<ITreeViewHierarchyAdapter>(panel->FindWidget(kPreflightUIErrorTreeWID),
                                                       IID_ITREEVIEWHIERARCHYADAPTER);
    // Down from the root to the first record with every instance below it.
    fRecord = fAdapter->GetRootNode();
    for (int depth = 0; depth < 8 && fAdapter->GetNumChildren(fRecord) < frames; ++depth)
      fRecord = fAdapter->GetNthChild(fRecord, 0);
    if (fAdapter->GetNumChildren(fRecord) != frames) Fail("no record holds every instance");
  }
  ~CheckedPanel() {
    fAdapter.reset();
    fRecord = NodeID();
    fApplication.reset();
    std::error_code ignored;
    fs::remove_all(fFolder, ignored);
  }

  ITreeViewHierarchyAdapter& Adapter() { return *fAdapter; }
  ITreeViewMgr& TreeMgr() { return *InterfacePtr<ITreeViewMgr>(fAdapter, IID_ITREEVIEWMGR); }
  const NodeID& Record() const { return fRecord; }

private:
  [[noreturn]] static void Fail(const std::string& what) {
    std::cerr << what << "\n";
    std::abort();
  }

  fs::path fFolder;
  std::unique_ptr<layoria::Application> fApplication;
  InterfacePtr<ITreeViewHierarchyAdapter> fAdapter;
  NodeID fRecord;
};

// One host runs at a time: the panel of the size asked for last, and the
// results trees made in it.
std::unique_ptr<CheckedPanel>& Running() {
  static std::unique_ptr<CheckedPanel> panel;
  return panel;
}
std::map<int32, InterfacePtr<IPreflightResults>>& Trees() {
  static std::map<int32, InterfacePtr<IPreflightResults>> trees;
  return trees;
}
int gRunningSize = 0;

CheckedPanel& PanelWith(int frames) {
  if (!Running() || gRunningSize != frames) {
    Trees().clear();
    Running().reset();
    Running() = std::make_unique<CheckedPanel>(frames);
    gRunningSize = frames;
  }
  return *Running();
}

void AdapterFullWalk(benchmark::State& state) {
  const auto count = static_cast<int32>(state.range(0));
  CheckedPanel& panel = PanelWith(count);
  for (auto _ : state) {
    int32 found = 0;
    for (int32 n = 0; n < count; ++n) found += panel.Adapter().GetNthChild(panel.Record(), n).IsValid() ? 1 : 0;
    if (found != count) std::abort();
    benchmark::DoNotOptimize(found);
  }
  state.counters["children"] = count;
}

// A results tree whose root has |count| children, made by the engine of a
// running host.
const IPreflightResults* FlatTree(int32 count) {
  if (!Running()) PanelWith(1);
  InterfacePtr<IPreflightResults>& tree = Trees()[count];
  if (!tree) {
    InterfacePtr<IPreflightManager> engine(QueryPreflightManager());
    tree = InterfacePtr<IPreflightResults>(engine->CreateResults());
    const PreflightResultRecord record(kPreflightErrorInstanceRecord, ZmString("x", ZmString::kNoTranslate), ZmString(),
                                       WideString("x"));
    for (int32 i = 0; i < count; ++i) tree->AddChild(tree->GetRootRecordID(), record);
  }
  return tree.get();
}

// Every child of a flat tree's root, n = 0 .. N-1, each found by |childAt|.
template <class ChildAt>
void WalkFlatTree(benchmark::State& state, ChildAt childAt) {
  const auto count = static_cast<int32>(state.range(0));
  const IPreflightResults* tree = FlatTree(count);
  const PreflightRecordID root = tree->GetRootRecordID();
  for (auto _ : state) {
    PreflightRecordID sum = 0;
    for (int32 n = 0; n < count; ++n) sum += childAt(tree, root, n);
    benchmark::DoNotOptimize(sum);
  }
  state.counters["children"] = count;
}

void NthChild(benchmark::State& state) {
  WalkFlatTree(state, [](const IPreflightResults* tree, PreflightRecordID root, int32 n) {
    return tree->GetNthChild(root, n);
  });
}

void SiblingWalk(benchmark::State& state) {
  WalkFlatTree(state, [](const IPreflightResults* tree, PreflightRecordID root, int32 n) {
    PreflightRecordID child = tree->GetFirstChild(root);
    for (int32 i = 0; i < n && child != 0; ++i) child = tree->GetNextSibling(child);
    return child;
  });
}

// A results tree of about |count| records shaped like a check's: ten rules
// under the root, the instances shared among them. Two instances in a row
// share a key, so half the keys are made unique from the parent's key and
// the sibling index.
size_t HeapInUse() { return mallinfo2().uordblks; }

// The heap each tree of RuleTree took when it was made, by record count.
std::map<int32, size_t>& TreeBytes() {
  static std::map<int32, size_t> bytes;
  return bytes;
}

const IPreflightResults* RuleTree(int32 count) {
  if (!Running()) PanelWith(1);
  InterfacePtr<IPreflightResults>& tree = Trees()[-count];
  if (!tree) {
    const size_t before = HeapInUse();
    InterfacePtr<IPreflightManager> engine(QueryPreflightManager());
    tree = InterfacePtr<IPreflightResults>(engine->CreateResults());
    constexpr int32 kRules = 10;
    for (int32 rule = 0; rule < kRules; ++rule) {
      WideString ruleKey("rule:");
      ruleKey.AppendNumber(rule);
      const PreflightRecordID ruleID = tree->AddChild(
          tree->GetRootRecordID(), PreflightResultRecord(kPreflightRuleRecord, ZmString("rule", ZmString::kNoTranslate),
                                                         ZmString(), ruleKey));
      for (int32 i = rule; i < count - kRules - 1; i += kRules) {
        WideString key("frame:");
        key.AppendNumber(i / 2);
        tree->AddChild(ruleID, PreflightResultRecord(kPreflightErrorInstanceRecord,
                                                     ZmString("x", ZmString::kNoTranslate), ZmString(), key));
      }
    }
    TreeBytes()[count] = HeapInUse() - before;
  }
  return tree.get();
}

int32 RecordCount(const IPreflightResults& tree) {
  int32 count = 0;
  for (PreflightRecordID id = 1; tree.IsValidRecord(id); ++id) ++count;
  return count;
}

void RebuildKeys(benchmark::State& state) {
  const IPreflightResults* tree = RuleTree(static_cast<int32>(state.range(0)));
  const int32 records = RecordCount(*tree);
  double bytes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto keys = std::make_unique<PreflightUIRecordKeys>();
    const size_t before = HeapInUse();
    state.ResumeTiming();
    keys->Rebuild(*tree);
    state.PauseTiming();
    bytes = static_cast<double>(HeapInUse() - before) / records;
    if (keys->GetRecordID(keys->GetKey(tree->GetRootRecordID())) != tree->GetRootRecordID()) std::abort();
    keys.reset();
    state.ResumeTiming();
  }
  state.counters["records"] = records;
  state.counters["key_bytes"] = bytes;
  state.counters["tree_bytes"] = static_cast<double>(TreeBytes()[static_cast<int32>(state.range(0))]) / records;
}

void KeyCopyWalk(benchmark::State& state) {
  const IPreflightResults* tree = RuleTree(static_cast<int32>(state.range(0)));
  const int32 records = RecordCount(*tree);
  for (auto _ : state) {
    std::vector<WideString> keys;
    keys.reserve(static_cast<size_t>(records));
    std::vector<PreflightRecordID> pending{tree->GetRootRecordID()};
    while (!pending.empty()) {
      const PreflightRecordID id = pending.back();
      pending.pop_back();
      keys.push_back(tree->GetRecord(id)->GetKey());
      for (int32 n = tree->GetChildCount(id) - 1; n >= 0; --n) pending.push_back(tree->GetNthChild(id, n));
    }
    if (static_cast<int32>(keys.size()) != records) std::abort();
    benchmark::DoNotOptimize(keys.data());
  }
  state.counters["records"] = records;
}

// The panel's errors tree for |frames| problems, collapsed, then opened by
// |expand|; rows shown at the end go to the counters.
template <class Expand>
void ExpandTree(benchmark::State& state, Expand expand) {
  const auto frames = static_cast<int32>(state.range(0));
  ITreeViewMgr& tree = PanelWith(frames).TreeMgr();
  const NodeID root = tree.GetRootNode();
  int32 rows = 0;
  for (auto _ : state) {
    state.PauseTiming();
    tree.CollapseNode(root, true);
    state.ResumeTiming();
    expand(tree, root);
    rows = tree.GetNumDisplayedNodes();
  }
  if (rows <= frames) std::abort();
  state.counters["rows"] = rows;
}

void ExpandAll(benchmark::State& state) {
  ExpandTree(state, [](ITreeViewMgr& tree, const NodeID& root) { tree.ExpandNode(root, true); });
}

void ExpandRowByRow(benchmark::State& state) {
  ExpandTree(state, [](ITreeViewMgr& tree, const NodeID&) {
    for (int32 i = 0; i < tree.GetNumDisplayedNodes(); ++i) {
      const NodeID node = tree.GetNthDisplayedNode(i);
      if (!tree.IsNodeExpanded(node)) tree.ExpandNode(node);
    }
  });
}

BENCHMARK(AdapterFullWalk)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(NthChild)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(SiblingWalk)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(ExpandAll)->Arg(1000)->Arg(2000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(ExpandRowByRow)->Arg(1000)->Arg(2000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(KeyCopyWalk)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(RebuildKeys)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  // The host stops before the program ends, while its plug-in is loaded.
  Trees().clear();
  Running().reset();
  benchmark::Shutdown();
  return 0;
}
