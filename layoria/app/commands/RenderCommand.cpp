// layoria render: pictures (PNG) or a PDF file of a document's pages, drawn
// by the page renderer as they print (nonprinting frames and layers left
// out). Reads the document and its placed files; writes only OUT.
//
// Exit status: 0 every page drawn as the document says, 1 something could
// not be drawn (a picture that is missing or cannot be read, text whose
// font is missing; reported on standard error, the pages still written), 2 a usage error, 3 the
// document cannot be read or OUT cannot be written.
#include <cmath>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "layoria/app/AppCommand.h"
#include "layoria/app/ReleaseAtExit.h"
#include "layoria/doc/DocumentFile.h"
#include "layoria/doc/DocumentFileError.h"
#include "layoria/layout/PagePicture.h"
#include "layoria/layout/PageRenderer.h"
#include "layoria/layout/PdfPageWriter.h"

namespace layoria::app {

namespace fs = std::filesystem;

namespace {

struct Arguments {
  std::string fFile;
  int fPage = 1;  // 1 is the first page
  bool fAll = false;
  bool fPageGiven = false;
  double fDpi = 0;  // 0: not given
  std::string fPng;
  std::string fPdf;
  bool fGuides = false;
  bool fSpreads = false;
};

// What the parser leaves for the run to check: the choices that exclude
// each other, and the one output.
void CheckArguments(Arguments& out, const std::optional<std::string>& page, const std::optional<std::string>& dpi) {
  if (page) {
    std::size_t used = 0;
    int number = 0;
    try {
      number = std::stoi(*page, &used);
    } catch (const std::exception&) {
      used = 0;
    }
    if (used != page->size() || number < 1) throw UsageError{"render: --page takes a page number from 1, not " + *page};
    out.fPage = number;
    out.fPageGiven = true;
  }
  if (dpi) {
    std::size_t used = 0;
    double value = 0;
    try {
      value = std::stod(*dpi, &used);
    } catch (const std::exception&) {
      used = 0;
    }
    if (used != dpi->size() || !std::isfinite(value) || value < 1 || value > 4800)
      throw UsageError{"render: --dpi takes a resolution from 1 to 4800, not " + *dpi};
    out.fDpi = value;
  }
  if (out.fPng.empty() == out.fPdf.empty()) throw UsageError{"render needs one of --png OUT and --pdf OUT"};
  if (out.fAll && out.fPageGiven) throw UsageError{"render takes --page N or --all, not both"};
}

// With several pictures, OUT names them: out.png is out-1.png, out-2.png...
fs::path NumberedPath(const fs::path& out, int number) {
  fs::path numbered = out;
  numbered.replace_filename(out.stem().string() + "-" + std::to_string(number) + out.extension().string());
  return numbered;
}

int Run(const Arguments& arguments) {
  doc::Document document;
  try {
    document = doc::DocumentFile::Load(arguments.fFile);
  } catch (const doc::DocumentFileError& error) {
    std::cerr << "layoria: " << error.what() << "\n";
    return kExitFailure;
  }
  layout::PageRenderer renderer(document);
  const int count = arguments.fSpreads ? renderer.SpreadCount() : renderer.PageCount();
  if (arguments.fPage > count) {
    std::cerr << "layoria: " << arguments.fFile << ": there is no " << (arguments.fSpreads ? "spread " : "page ")
              << arguments.fPage << " (the document has " << count << ")\n";
    return kExitUsage;
  }
  std::vector<int> indexes;
  if (arguments.fAll)
    for (int i = 0; i < count; ++i) indexes.push_back(i);
  else
    indexes.push_back(arguments.fPage - 1);

  std::string error;
  if (!arguments.fPdf.empty()) {
    layout::PdfOptions options;
    options.imageResolution = arguments.fDpi;
    options.guides = arguments.fGuides;
    options.spreads = arguments.fSpreads;
    if (!layout::PdfPageWriter::Write(renderer, indexes, arguments.fPdf, options, &error)) {
      std::cerr << "layoria: " << error << "\n";
      return kExitFailure;
    }
    std::cout << arguments.fPdf << ": " << indexes.size() << (indexes.size() == 1 ? " page\n" : " pages\n");
  } else {
    layout::RenderOptions options;
    options.scale = (arguments.fDpi > 0 ? arguments.fDpi : 72) / 72;
    options.guides = arguments.fGuides;
    options.printableOnly = true;
    for (int index : indexes) {
      auto picture = arguments.fSpreads ? layout::PagePicture::OfSpread(renderer, index, options, &error)
                                        : layout::PagePicture::OfPage(renderer, index, options, &error);
      const fs::path out = indexes.size() > 1 ? NumberedPath(arguments.fPng, index + 1) : fs::path(arguments.fPng);
      if (!picture || !picture->WritePNG(out, &error)) {
        std::cerr << "layoria: " << (picture ? error : out.string() + ": " + error) << "\n";
        return kExitFailure;
      }
      std::cout << out.string() << ": " << picture->Width() << " x " << picture->Height() << " pixels\n";
    }
  }
  for (const layout::RenderIssue& issue : renderer.Issues())
    std::cerr << "layoria: page " << issue.pageIndex + 1 << ", frame " << issue.frameId << ": " << issue.message
              << "\n";
  ReleaseAtExit::Skip();  // the document and its pictures go with the process
  return renderer.Issues().empty() ? kExitSuccess : kExitProblems;
}

ParsedCommand Declare(CLI::App& app) {
  auto arguments = std::make_shared<Arguments>();
  auto page = std::make_shared<std::optional<std::string>>();
  auto dpi = std::make_shared<std::optional<std::string>>();
  app.add_option("FILE", arguments->fFile, "the document (.lydoc)")->required();
  app.add_option("--page", *page, "the page to draw (1 is the first; with --spreads, the spread)")->type_name("N");
  app.add_flag("--all", arguments->fAll,
               "every page: one PDF file, or one picture a page, OUT's name numbered (out.png: out-1.png, ...)");
  app.add_option("--dpi", *dpi,
                 "PNG: pixels per inch (72 by default); PDF: pictures placed at a higher resolution are resampled to "
                 "D (kept as placed without)")
      ->type_name("D");
  app.add_flag("--guides", arguments->fGuides, "bleed and slug drawn as guides, the page grown to the slug");
  app.add_flag("--spreads", arguments->fSpreads, "spreads instead of pages");
  app.add_option("--png", arguments->fPng, "write PNG pictures")->type_name("OUT");
  app.add_option("--pdf", arguments->fPdf, "write one PDF file")->type_name("OUT");
  return [arguments, page, dpi](const GlobalOptions&) {
    CheckArguments(*arguments, *page, *dpi);
    return Run(*arguments);
  };
}

const AppCommandRegistrar gRender(
    {"render", "",
     "draw a document's pages as PNG pictures or a PDF file",
     "Reads the document and draws its pages as they print (nonprinting frames and\n"
     "layers left out), the first page unless told otherwise.\n"
     "Exit status: 0 every page drawn, 1 a picture or font that could not be shown\n"
     "(each is reported; the pages are still written), 2 a usage error or a page that\n"
     "does not exist, 3 the document cannot be read or OUT cannot be written.\n",
     nullptr, Declare});

}  // namespace

}  // namespace layoria::app
