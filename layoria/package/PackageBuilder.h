// Writes a document's package: the folder is built as a temporary folder
// beside the target and renamed to the target only when every file has been
// written and checked and the manifest is complete. A run that fails or is
// cancelled removes the temporary folder; the document, its files and any
// folder that exists are never changed. docs/package.md shows the layout.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "layoria/core/LayoriaAPI.h"
#include "layoria/doc/model/Book.h"
#include "layoria/doc/model/Document.h"
#include "layoria/layout/PdfPageWriter.h"
#include "layoria/package/PackageFacts.h"

namespace layoria::package {

struct PackageOptions {
  bool fCopyFonts = true;
  bool fCopyLinkedGraphics = true;
  bool fUpdateGraphicLinks = true;
  bool fIncludeHiddenLayers = false;
  bool fViewReport = false;
  bool fCreateLYML = false;
  bool fCreatePDF = false;
  bool fHyphenationExceptions = true;
  // How the PDF is drawn (the chosen PDF export preset).
  layout::PdfOptions fPdf;
};

class LAYORIA_API PackageBuilder {
 public:
  // Bytes copied so far of the total to copy; false cancels the run.
  using Progress = std::function<bool(std::uint64_t done, std::uint64_t total)>;

  struct Input {
    // The documents to package (each saved: it has a file), and what was
    // gathered from them together.
    std::vector<const doc::Document*> fDocuments;
    const PackageFacts* fFacts = nullptr;
    // A book's package: the book, and the index in it of each document.
    const doc::Book* fBook = nullptr;
    std::vector<int> fBookIndexes;
    PackageOptions fOptions;
    // The printing instructions, fifteen texts with the file name first;
    // empty: no instructions file.
    std::vector<std::string> fInstructions;
    // Plug-ins whose data the document carries but that are not loaded.
    std::vector<std::string> fMissingPlugIns;
    Progress fProgress;
  };

  struct Outcome {
    int32 fCode = 0;      // IPackageJob::Result
    std::string fDetail;  // why it failed
    std::filesystem::path fFolder;  // the package, after a success
    std::string fDocumentFile;      // inside the package (a book's first document)
    std::string fReportFile;        // inside the package
    std::vector<std::string> fFiles;    // every file of the package but the manifest
    std::vector<std::string> fLeftOut;  // what the package does not carry, and why
  };

  static Outcome Build(const Input& input, const std::filesystem::path& target);

  // The progress of runs whose input has none (a terminal's bar); empty
  // for none.
  static void SetDefaultProgress(Progress progress);
  static const Progress& DefaultProgress();

  // The report's and the manifest's names in a package.
  static constexpr const char* kReportName = "Report.txt";
  static constexpr const char* kLinksFolder = "Links";
  static constexpr const char* kFontsFolder = "Document Fonts";
  static constexpr const char* kWordListsFolder = "Word Lists";
};

}  // namespace layoria::package
