// The multi-column list of the package dialog with many rows: the list view
// draws every cell of every row (clipped to the view), so what matters is
// how little a cell outside the view costs. The list is view 300 of the list
// tests (four columns, 18 rows in view) with its table refilled.
//
//   Draw/N        one picture of the list with N rows, scrolled to the top
//   FullScroll/N  the scroll bar moved from the top to the bottom in 100
//                 steps, the list drawn at each
//
// Compare N = 1,000 with N = 100,000: the ratio says what the rows outside
// the view cost.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "host/core/DebugAssert.h"
#include "host/core/InterfacePtr.h"
#include "host/ui/GraphicsContext.h"
#include "host/ui/IControlView.h"
#include "host/ui/IPanelControlData.h"
#include "host/ui/tree/IPanorama.h"
#include "host/ui/tree/IScrollBarData.h"
#include "layoria/core/Application.h"
#include "layoria/ui/ViewFactory.h"
#include "layoria/ui/graphics/CairoGraphicsPort.h"
#include "preflightui/legacy/workflow/ITable.h"

namespace {

namespace fs = std::filesystem;

constexpr PluginID kListTestsPluginID = 0x7E60;
constexpr RsrcID kListViewRsrcID = 300;
constexpr WidgetID kListWidgetID = 11;
constexpr WidgetID kListViewWidgetID = 12;
constexpr WidgetID kScrollBarWidgetID = 13;
constexpr int kScrollSteps = 100;

const char* const kStyles[] = {"Regular", "Italic", "Bold", "Bold Italic", "Light", "Semibold", "Condensed"};
const char* const kKinds[] = {"OpenType", "TrueType", "Type 1", "OpenType CFF"};

// The list view with |rows| rows of four columns, and what drives it.
class LargeList {
public:
  explicit LargeList(int rows) {
    std::string error;
    fRoot = layoria::ViewFactory::CreateView(kListTestsPluginID, kListViewRsrcID, "en_US", &error);
    InterfacePtr<IPanelControlData> panel(fRoot, IID_IPANELCONTROLDATA);
    if (!fRoot || !panel) {
      std::cerr << "the list view cannot be made: " << error << "\n";
      std::abort();
    }
    InterfacePtr<ITable> table(panel->FindWidget(kListWidgetID), IID_ITABLE);
    fPanorama.reset(static_cast<IPanorama*>(panel->FindWidget(kListViewWidgetID)->QueryInterface(IID_IPANORAMA)));
    fBar.reset(static_cast<IScrollBarData*>(panel->FindWidget(kScrollBarWidgetID)->QueryInterface(IID_ISCROLLBARDATA)));
    if (!table || !fPanorama || !fBar) std::abort();
    table->Clear();
    for (int c = 0; c < 4; ++c) table->AddColumn();
    for (int r = 0; r < rows; ++r) {
      table->AddRow();
      const std::string n = std::to_string(r + 1);
      const char* cells[4] = {nullptr, kKinds[r % 4], nullptr, r % 11 ? "OK" : "Missing"};
      const std::string name = "Font " + n + " " + kStyles[r % 7];
      const std::string pages = std::to_string(r % 40 + 1) + "-" + std::to_string(r % 40 + 4);
      cells[0] = name.c_str();
      cells[2] = pages.c_str();
      for (int c = 0; c < 4; ++c) table->GetCell(c, r).fText = ZmString(cells[c], ZmString::kNoTranslate);
      table->GetCell(0, r).fEnabled = r % 11 ? 1 : 0;
    }
    fPanorama->ResetPanorama();
    const ZmRect frame = fRoot->GetFrame();
    fPort = std::make_unique<layoria::CairoGraphicsPort>(static_cast<int32>(frame.Width()),
                                                         static_cast<int32>(frame.Height()));
  }

  void Draw() {
    GraphicsContext context(fPort.get(), fRoot->GetFrame());
    fRoot->Draw(&context);
  }

  // The bar's value for step |step| of kScrollSteps, as a dragged thumb
  // sets it (with the change it announces).
  void ScrollTo(int step) {
    const int32 span = fBar->GetMaximum() - fBar->GetMinimum() - fBar->GetThumbSize();
    fBar->SetValue(static_cast<int32>(static_cast<int64>(span) * step / kScrollSteps));
  }
  ZmReal Position() const { return -fPanorama->GetScrollOffset_neg().Y(); }

private:
  InterfacePtr<IControlView> fRoot;
  InterfacePtr<IPanorama> fPanorama;
  InterfacePtr<IScrollBarData> fBar;
  std::unique_ptr<layoria::CairoGraphicsPort> fPort;
};

void Draw(benchmark::State& state) {
  LargeList list(static_cast<int>(state.range(0)));
  for (auto _ : state) list.Draw();
  state.counters["rows"] = static_cast<double>(state.range(0));
}

void FullScroll(benchmark::State& state) {
  LargeList list(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    list.ScrollTo(0);
    state.ResumeTiming();
    for (int step = 1; step <= kScrollSteps; ++step) {
      list.ScrollTo(step);
      list.Draw();
    }
    benchmark::DoNotOptimize(list.Position());
  }
  state.counters["rows"] = static_cast<double>(state.range(0));
}

BENCHMARK(Draw)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(FullScroll)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);

// The compiled views of the list tests, beside the program's folder.
std::string ListTestViews(const char* argv0) {
  std::error_code ec;
  fs::path program = fs::read_symlink("/proc/self/exe", ec);
  if (ec) program = fs::absolute(argv0);
  return (program.parent_path().parent_path() / "test-views" / "lists.lyrsrc").string();
}

}  // namespace

int main(int argc, char** argv) {
  DebugAssertions::SetPrinting(false);
  std::string pattern = (fs::temp_directory_path() / "layoria-bench-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) return 1;
  int result = 0;
  {
    layoria::ApplicationOptions options;
    options.fStateFolder = (fs::path(pattern) / "state").string();
    options.fLoadDefaultPlugIns = false;
    options.fPlugInFolders = {PRELUMEN_PLUGINS_DIR};
    std::string error;
    std::unique_ptr<layoria::Application> application = layoria::Application::Start(options, &error);
    PluginID owner = 0;
    if (!application || !layoria::ViewFactory::LoadResourceFile(ListTestViews(argv[0]), &owner, &error)) {
      std::cerr << "ListDrawingBench: " << error << "\n";
      result = 1;
    } else {
      benchmark::Initialize(&argc, argv);
      benchmark::RunSpecifiedBenchmarks();
      benchmark::Shutdown();
    }
  }
  std::error_code ec;
  fs::remove_all(pattern, ec);
  return result;
}
