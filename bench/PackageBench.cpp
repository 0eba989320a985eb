// The package engine's copying against `cp -r`: a document whose placed
// files total a few hundred megabytes is packaged (every file copied while
// its SHA-256 is computed, then read back and checked, the document saved
// and checked, the manifest written), and the same files are copied with
// `cp -r` in the same run. Both run warm (the files read once before) and
// alternately, three times each; the best of each is compared.
//
//   PackageBench [--megabytes N] [--files N] [--folder DIR]
//
// prints the times, the throughput and the ratio package / cp.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "layoria/doc/DocumentFile.h"
#include "layoria/doc/FontManager.h"
#include "layoria/doc/LinkResolver.h"
#include "layoria/doc/model/Document.h"
#include "layoria/package/PackageBuilder.h"
#include "layoria/package/PackageGatherer.h"

namespace {

namespace fs = std::filesystem;
namespace doc = layoria::doc;
namespace package = layoria::package;

fs::path MakeDocument(const fs::path& folder, int files, std::size_t bytesPerFile) {
  fs::create_directories(folder / "Links");
  std::mt19937_64 random(7);
  std::vector<char> block(1 << 20);
  doc::Document document = doc::Document::NewDefault("linked.lydoc");
  for (int n = 0; n < files; ++n) {
    const std::string path = "Links/clip-" + std::to_string(n) + ".bin";
    std::ofstream out(folder / path, std::ios::binary);
    for (std::size_t written = 0; written < bytesPerFile; written += block.size()) {
      for (std::size_t i = 0; i < block.size(); i += 8) *reinterpret_cast<std::uint64_t*>(&block[i]) = random();
      out.write(block.data(), static_cast<std::streamsize>(std::min(block.size(), bytesPerFile - written)));
    }
    doc::Frame frame;
    frame.id = static_cast<std::uint32_t>(n + 1);
    frame.kind = doc::FrameKind::Graphic;
    frame.layer = document.layers.front().name;
    frame.bounds = {36, 36, 136, 136};
    frame.graphic = doc::GraphicContent{};
    frame.graphic->link.path = path;
    frame.graphic->link.format = doc::LinkFormat::Other;
    doc::LinkResolver::Update(frame.graphic->link, folder);
    document.pages.front().frames.push_back(frame);
  }
  const fs::path file = folder / "linked.lydoc";
  doc::DocumentFile::Save(document, file);
  return file;
}

double Seconds(const std::function<bool()>& work) {
  const auto start = std::chrono::steady_clock::now();
  if (!work()) {
    std::cerr << "PackageBench: a run failed\n";
    std::exit(1);
  }
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
  std::size_t megabytes = 300;
  int files = 30;
  fs::path base = fs::temp_directory_path();
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--megabytes" && i + 1 < argc) megabytes = std::stoul(argv[++i]);
    else if (arg == "--files" && i + 1 < argc) files = std::max(1, std::stoi(argv[++i]));
    else if (arg == "--folder" && i + 1 < argc) base = argv[++i];
    else {
      std::cerr << "usage: PackageBench [--megabytes N] [--files N] [--folder DIR]\n";
      return 2;
    }
  }
  std::string pattern = (base / "layoria-package-bench-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) {
    std::cerr << "PackageBench: cannot make a folder in " << base << "\n";
    return 1;
  }
  const fs::path root = pattern;
  const std::size_t bytesPerFile = megabytes * (1u << 20) / static_cast<std::size_t>(files);
  const fs::path file = MakeDocument(root / "work", files, bytesPerFile);
  const doc::Document document = doc::DocumentFile::Load(file);
  doc::FontManager fonts;
  const package::PackageFacts facts = package::PackageGatherer::Gather(document, fonts, nullptr);
  // Warm: every file read once, as both runs then find them.
  std::system(("cat '" + (root / "work/Links").string() + "'/* > /dev/null").c_str());

  double bestCp = 1e9, bestPackage = 1e9;
  for (int round = 0; round < 3; ++round) {
    const fs::path cpTarget = root / ("cp-" + std::to_string(round));
    bestCp = std::min(bestCp, Seconds([&] {
      return std::system(("cp -r '" + (root / "work/Links").string() + "' '" + cpTarget.string() + "'").c_str()) == 0;
    }));
    package::PackageBuilder::Input input;
    input.fDocuments = {&document};
    input.fFacts = &facts;
    const fs::path packageTarget = root / ("package-" + std::to_string(round));
    bestPackage = std::min(bestPackage, Seconds([&] {
      return package::PackageBuilder::Build(input, packageTarget).fCode == 0;
    }));
    fs::remove_all(cpTarget);
    fs::remove_all(packageTarget);
  }
  const double total = static_cast<double>(bytesPerFile) * files / (1 << 20);
  std::cout << "placed files: " << files << ", " << total << " MB\n"
            << "cp -r:   " << bestCp << " s (" << total / bestCp << " MB/s)\n"
            << "package: " << bestPackage << " s (" << total / bestPackage << " MB/s), with SHA-256, read-back check "
            << "and manifest\n"
            << "ratio package / cp: " << bestPackage / bestCp << "\n";
  fs::remove_all(root);
  return 0;
}
