// Drawing the pages of the 1,000-page benchmark document (100 frames a
// page: text, placed pictures and shapes), as PreflightBench writes it
// (`PreflightBench --write-document FOLDER`, run from beside this program).
//
//   PagePicture     one page drawn as a 72 ppi picture with a renderer that
//                   has drawn before (text composed, pictures decoded): the
//                   time per page of a document window or `render --all`
//   WindowRedraw    a page as a document window draws it after an edit: the
//                   stories are brought up to date first (here none changed)
//   FirstPage       a new renderer's first page: the whole document's text
//                   composed and the pictures decoded on the way
//   AllPagesPng     every page with one new renderer; per_page is the time
//                   per page of `layoria render --all --png`
//   AllPagesPdf     every page into one PDF file (written); per_page as above
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "layoria/doc/DocumentFile.h"
#include "layoria/layout/PagePicture.h"
#include "layoria/layout/PageRenderer.h"
#include "layoria/layout/PdfPageWriter.h"

namespace {

namespace fs = std::filesystem;
namespace doc = layoria::doc;
using layoria::layout::PagePicture;
using layoria::layout::PageRenderer;

class LargeDocument {
public:
  LargeDocument() {
    std::string pattern = (fs::temp_directory_path() / "layoria-render-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    fFolder = pattern;
    const fs::path writer = fs::read_symlink("/proc/self/exe").parent_path() / "PreflightBench";
    const std::string command = "'" + writer.string() + "' --write-document '" + fFolder.string() + "' > /dev/null";
    if (std::system(command.c_str()) != 0) {
      std::cerr << "RenderBench: " << writer << " did not write the document\n";
      std::abort();
    }
    fDocument = doc::DocumentFile::Load(fFolder / "large.lydoc");
  }
  ~LargeDocument() {
    std::error_code ignored;
    fs::remove_all(fFolder, ignored);
  }
  const doc::Document& Get() const { return fDocument; }
  const fs::path& Folder() const { return fFolder; }

private:
  fs::path fFolder;
  doc::Document fDocument;
};

LargeDocument& Large() {
  static LargeDocument large;
  return large;
}

layoria::layout::RenderOptions Output() {
  layoria::layout::RenderOptions options;
  options.printableOnly = true;
  return options;
}

void Draw(PageRenderer& renderer, int page) {
  std::string error;
  auto picture = PagePicture::OfPage(renderer, page, Output(), &error);
  if (!picture) std::abort();
  benchmark::DoNotOptimize(picture->GetPixel(0, 0));
}

void PagePictureBench(benchmark::State& state) {
  PageRenderer renderer(Large().Get());
  Draw(renderer, 0);
  int page = 0;
  for (auto _ : state) {
    Draw(renderer, page);
    page = (page + 1) % renderer.PageCount();
  }
}

void WindowRedraw(benchmark::State& state) {
  PageRenderer renderer(Large().Get());
  Draw(renderer, 0);
  int page = 0;
  for (auto _ : state) {
    renderer.TextMayHaveChanged();
    Draw(renderer, page);
    page = (page + 1) % renderer.PageCount();
  }
}

void FirstPage(benchmark::State& state) {
  for (auto _ : state) {
    PageRenderer renderer(Large().Get());
    Draw(renderer, 0);
  }
}

void AllPagesPng(benchmark::State& state) {
  int pages = 0;
  for (auto _ : state) {
    PageRenderer renderer(Large().Get());
    pages = renderer.PageCount();
    for (int page = 0; page < pages; ++page) Draw(renderer, page);
  }
  state.counters["per_page"] =
      benchmark::Counter(pages, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void AllPagesPdf(benchmark::State& state) {
  const fs::path pdf = Large().Folder() / "large.pdf";
  std::vector<int> pages(Large().Get().pages.size());
  for (std::size_t i = 0; i < pages.size(); ++i) pages[i] = static_cast<int>(i);
  for (auto _ : state) {
    std::string error;
    if (!layoria::layout::PdfPageWriter::Write(Large().Get(), pages, pdf, {}, &error)) std::abort();
  }
  state.counters["per_page"] = benchmark::Counter(static_cast<double>(pages.size()),
                                                  benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK(PagePictureBench)->Name("PagePicture")->Unit(benchmark::kMillisecond);
BENCHMARK(WindowRedraw)->Unit(benchmark::kMillisecond);
BENCHMARK(FirstPage)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(AllPagesPng)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(AllPagesPdf)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
