/*
 * Gathers documents, and a book where one is given, into a new folder with their links, fonts,
 * word lists, exports, printing instructions, a report and a manifest. Build checks the input and
 * tidies the target path, then a Run works on copies of the documents and leaves the originals
 * unchanged. Everything is written to a temporary folder beside the target, which gets the
 * target's name only as the last step, so a run that fails before that yields no package. Names
 * are reserved first, all copying is planned before it starts, and the report and manifest come
 * last because they list what the other steps wrote.
 */
#include "layoria/package/PackageBuilder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <algorithm>
#include <map>
#include <system_error>

#include "host/package/IPackageJob.h"
#include "host/package/IPrintingInstructions.h"
#include "layoria/doc/BookFile.h"
#include "layoria/doc/DocumentFile.h"
#include "layoria/doc/DocumentFileError.h"
#include "layoria/doc/LinkResolver.h"
#include "layoria/doc/LymlFile.h"
#include "layoria/package/PackageFileCopy.h"
#include "layoria/package/PackageGatherer.h"
#include "layoria/package/PackageManifest.h"
#include "layoria/package/PackageNames.h"
#include "layoria/package/PackageReportText.h"

namespace layoria::package {
namespace {

namespace fs = std::filesystem;

// The temporary folder of a run: removed unless the run committed it.
class TemporaryFolder {
 public:
  TemporaryFolder() = default;
  ~TemporaryFolder() {
    // An empty path means that no folder was made or that Commit has handed it over.
    if (fPath.empty()) return;
    // The error code form is used so that a failed removal does not throw out of the destructor.
    std::error_code ec;
    fs::remove_all(fPath, ec);
  }
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  bool Make(const fs::path& target, std::string* error) {
    // The folder sits in the target's own parent, so Commit can rename it within one file system.
    // For "/jobs/Flyer" the pattern is "/jobs/.Flyer.partial-XXXXXX", and mkdtemp replaces the X's
    // in this very string.
    std::string pattern = (target.parent_path() / ("." + target.filename().string() + ".partial-XXXXXX")).string();
    if (!::mkdtemp(pattern.data())) {
      *error = target.parent_path().string() + ": " + std::strerror(errno);
      return false;
    }
    fPath = pattern;
    // mkdtemp makes the folder private; the package gets what a new folder would.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::chmod(fPath.c_str(), 0777 & ~mask);
    return true;
  }
  const fs::path& Path() const { return fPath; }
  // Renames the folder to |target| unless something has taken that name.
  bool Commit(const fs::path& target, std::string* error) {
    // Go has looked for the target already, but something may have appeared there during the run.
    // A plain rename could replace an empty folder; this flag makes the call fail instead.
    if (::renameat2(AT_FDCWD, fPath.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) != 0) {
      *error = target.string() + ": " + std::strerror(errno);
      return false;
    }
    // From here on the destructor has nothing to remove.
    fPath.clear();
    return true;
  }

 private:
  fs::path fPath;
};

struct PlannedCopy {
  fs::path fSource;
  std::string fPath;  // inside the package
  // Known at planning time and used only for the progress total; the copy reports the real size.
  std::uint64_t fSize = 0;
};

// Good for one call of Go, since the names, plans and totals gather in its members. It keeps a
// reference to the input, which must outlive it.
class Run {
 public:
  Run(const PackageBuilder::Input& input, const fs::path& target) : fIn(input), fTarget(target) {}

  PackageBuilder::Outcome Go() {
    // These first checks run before anything is created, so a refusal leaves the disk untouched.
    // An unsaved document has neither a file name to take over nor a folder to resolve its links
    // from.
    for (const doc::Document* source : fIn.fDocuments)
      if (source->file.empty()) return Fail(IPackageJob::kCannotCopyDocument, source->name + ": the document has not been saved");
    if (!fIn.fMissingPlugIns.empty()) {
      std::string names;
      for (const std::string& name : fIn.fMissingPlugIns) names += (names.empty() ? "" : ", ") + name;
      return Fail(IPackageJob::kMissingPlugIns, "the document carries data of plug-ins that are not loaded: " + names);
    }

    std::error_code ec;
    // symlink_status does not follow links, so a symbolic link that leads nowhere also counts as a
    // taken name.
    if (fs::symlink_status(fTarget, ec).type() != fs::file_type::not_found)
      return Fail(IPackageJob::kCannotCreateFolders, fTarget.string() + ": already exists");
    if (!fs::is_directory(fTarget.parent_path(), ec))
      return Fail(IPackageJob::kCannotCreateFolders, fTarget.parent_path().string() + ": not a folder");
    std::string error;
    if (!fTemp.Make(fTarget, &error)) return Fail(IPackageJob::kCannotCreateFolders, error);

    // The package's own names are set aside before the documents take theirs, so a document whose
    // file has one of these names gets another.
    fRoot.Reserve(PackageManifest::kFileName);
    fRoot.Reserve(PackageBuilder::kReportName);
    fRoot.Reserve(PackageBuilder::kLinksFolder);
    fRoot.Reserve(PackageBuilder::kFontsFolder);
    fRoot.Reserve(PackageBuilder::kWordListsFolder);
    // The documents' names first, so that each keeps its own where it can.
    for (const doc::Document* source : fIn.fDocuments) {
      // A copy of the model, because the following steps rewrite its links and word lists. The
      // three vectors grow together and share one index per document.
      fCopies.push_back(*source);
      fUpdated.emplace_back();
      fDocumentFiles.push_back(fRoot.Take(source->file.filename().string(), "document.lydoc"));
    }
    if (fIn.fBook) fBookFile = fRoot.Take(fIn.fBook->file.filename().string(), "book.lybook");

    // All planning comes before the first copy: PlanFonts adds up the sizes that PlanLinks found,
    // and progress needs the full total from the start.
    for (std::size_t n = 0; n < fCopies.size(); ++n) PlanLinks(n);
    PlanFonts();
    if (!CopyPlanned(fLinkCopies, PackageBuilder::kLinksFolder, IPackageJob::kCannotCopyLinks)) return fOutcome;
    if (!CopyPlanned(fFontCopies, PackageBuilder::kFontsFolder, IPackageJob::kCannotCopyFonts)) return fOutcome;
    for (std::size_t n = 0; n < fCopies.size(); ++n) {
      // Must come before the save, which writes the copy with the word list paths set here.
      PlanWordLists(n);
      if (!SaveDocument(n)) return fOutcome;
    }
    if (fIn.fBook && !SaveBook()) return fOutcome;
    // With several documents the outcome names the first one's copy.
    fOutcome.fDocumentFile = fDocumentFiles.empty() ? std::string() : fDocumentFiles.front();
    if (!WriteExports()) return fOutcome;
    if (!WriteInstructions()) return fOutcome;
    if (!WriteReportAndManifest()) return fOutcome;
    if (!fTemp.Commit(fTarget, &error)) return Fail(IPackageJob::kCannotCreateFolders, error);
    fOutcome.fFolder = fTarget;
    return fOutcome;
  }

 private:
  PackageBuilder::Outcome Fail(int32 code, std::string detail) {
    fOutcome.fCode = code;
    fOutcome.fDetail = std::move(detail);
    return fOutcome;
  }
  // Records the failure and answers false, so that a step can fail in one statement and Go can
  // return the outcome at once.
  bool Failed(int32 code, std::string detail) {
    Fail(code, std::move(detail));
    return false;
  }

  // Masters come before pages, so a file placed on both takes its name in the package from the
  // master's frame.
  static void ForEachFrame(doc::Document& document, const std::function<void(doc::Frame&)>& visit) {
    for (doc::MasterPage& master : document.masters)
      for (doc::Frame& frame : master.frames) visit(frame);
    for (doc::Page& page : document.pages)
      for (doc::Frame& frame : page.frames) visit(frame);
  }

  // Every placed file that goes into the package, once however many frames
  // place it. Links that stay outside keep naming their files from the
  // package's folder.
  void PlanLinks(std::size_t index) {
    doc::Document& copy = fCopies[index];
    const fs::path folder = fIn.fDocuments[index]->Folder();
    const PackageOptions& o = fIn.fOptions;
    // A member and not a local, so a file placed in several documents is still copied once.
    std::map<fs::path, std::string>& copied = fCopiedLinks;
    ForEachFrame(copy, [&](doc::Frame& frame) {
      if (!frame.graphic) return;
      doc::Link& link = frame.graphic->link;
      if (link.embedded) return;
      const std::string original = link.path;
      // Done before the early returns below, so that links left outside the package are right too.
      // The base is the final folder and not the temporary one, which will be renamed.
      link.path = doc::DocumentFile::Rebase(original, folder, fTarget);
      if (PackageGatherer::IsCloudPath(original)) {
        fOutcome.fLeftOut.push_back("Link " + original + ": a cloud asset, not copied");
        return;
      }
      if (!o.fCopyLinkedGraphics) return;
      if (!o.fIncludeHiddenLayers && !copy.IsFrameVisible(frame)) {
        fOutcome.fLeftOut.push_back("Link " + original + ": on a hidden layer or frame");
        return;
      }
      // link.path has just been rebased, so the state is resolved from the original path and the
      // document's own folder.
      doc::Link asPlaced = link;
      asPlaced.path = original;
      const doc::LinkState state = doc::LinkResolver::Resolve(asPlaced, folder);
      if (state.status == doc::LinkStatus::Missing || state.status == doc::LinkStatus::Inaccessible) {
        fOutcome.fLeftOut.push_back("Link " + original + (state.IsMissing() ? ": missing" : ": cannot be read"));
        return;
      }
      std::error_code ec;
      // Different spellings of a path, or symbolic links to one file, reduce to one key here. If
      // that fails, the path as resolved serves as the key.
      fs::path key = fs::weakly_canonical(state.file, ec);
      if (ec) key = state.file;
      // When two frames place the same file, the first adds the entry and queues the copy; the
      // second finds the entry and reuses its path.
      auto [it, added] = copied.emplace(key, std::string());
      if (added) {
        it->second = std::string(PackageBuilder::kLinksFolder) + "/" + fLinkNames.Take(state.file.filename().string());
        fLinkCopies.push_back({state.file, it->second, state.fileSize.value_or(0)});
      }
      // Without this option the file is still copied, but the link goes on naming the original.
      // Only links changed here are noted for the check in SaveDocument.
      if (o.fUpdateGraphicLinks) {
        link.path = it->second;
        fUpdated[index].push_back(frame.id);
      }
    });
  }

  // The font files of the document's fonts; a font whose licence does not
  // allow copying stays out. The document's own fonts ("Document Fonts")
  // always go with it.
  void PlanFonts() {
    std::map<fs::path, bool> seen;
    for (const PackageFontRecord& font : fIn.fFacts->Fonts(fIn.fOptions.fIncludeHiddenLayers, false)) {
      const std::string name = font.fRecordedName.GetUTF8String();
      if (font.fStatus != PackageFontRecord::kOK || !font.fFileFound) {
        if (font.fStatus == PackageFontRecord::kMissing) fOutcome.fLeftOut.push_back("Font " + name + ": missing");
        continue;
      }
      if (!fIn.fOptions.fCopyFonts && !font.fDocumentInstalled) continue;
      if (!font.fEmbeddingPermitted) {
        fOutcome.fLeftOut.push_back("Font " + name + ": its licence does not allow copying");
        continue;
      }
      const fs::path file = font.fFile.GetFileSystemPath();
      std::error_code ec;
      fs::path key = fs::weakly_canonical(file, ec);
      if (ec) key = file;
      // Several fonts can live in one file, such as a collection; the file is copied for the first
      // of them only.
      if (!seen.emplace(key, true).second) continue;
      fFontCopies.push_back(
          {file, std::string(PackageBuilder::kFontsFolder) + "/" + fFontNames.Take(file.filename().string(), "font"),
           static_cast<std::uint64_t>(fs::file_size(file, ec))});
      // When the size cannot be read, file_size answers the largest possible number, which would
      // swamp the total, so such a file adds nothing.
      fTotal += ec ? 0 : fFontCopies.back().fSize;
    }
    // The links' sizes join here, which is why this runs once, after PlanLinks has seen every
    // document.
    for (const PlannedCopy& copy : fLinkCopies) fTotal += copy.fSize;
  }

  bool CopyPlanned(const std::vector<PlannedCopy>& copies, const char* folder, int32 failure) {
    // No folder is made when there is nothing to put into it.
    if (copies.empty()) return true;
    std::error_code ec;
    if (!fs::create_directory(fTemp.Path() / folder, ec))
      return Failed(IPackageJob::kCannotCreateFolders, (fTemp.Path() / folder).string() + ": " + ec.message());
    for (const PlannedCopy& copy : copies) {
      const std::uint64_t before = fDone;
      PackageFileCopy::Progress progress;
      // With 300 bytes done before this file and 50 of it copied, the caller sees 350 of the
      // total. If files turn out larger than planned, the total rises with them, so the done part
      // never exceeds it.
      if (fIn.fProgress)
        progress = [&](std::uint64_t bytes) { return fIn.fProgress(before + bytes, std::max(fTotal, before + bytes)); };
      const PackageCopyResult result = PackageFileCopy::Copy(copy.fSource, fTemp.Path() / copy.fPath, progress);
      if (result.fCancelled) return Failed(IPackageJob::kCancelled, "cancelled");
      if (!result.fOK) return Failed(failure, result.fError);
      // Moves on by the size really copied, which may differ from the planned one.
      fDone = before + result.fSize;
      // The digest comes from the copying itself, which spares WriteReportAndManifest from reading
      // the file again.
      fManifest[copy.fPath] = result.fDigest;
    }
    return true;
  }

  // The document's word lists go into the package with it when asked;
  // otherwise the copy carries no hyphenation exceptions.
  void PlanWordLists(std::size_t index) {
    doc::Document& copy = fCopies[index];
    if (!fIn.fOptions.fHyphenationExceptions) {
      copy.dictionaries.clear();
      return;
    }
    for (doc::UserDictionary& dictionary : copy.dictionaries) {
      if (!dictionary.file) continue;
      // A list that could not be read has no words to write, so its entry goes on naming the
      // original file, seen from the package's final folder.
      if (!dictionary.readError.empty()) {
        dictionary.file = doc::DocumentFile::Rebase(*dictionary.file, fIn.fDocuments[index]->Folder(), fTarget);
        continue;
      }
      // Sets only the path; the file itself is written when the document is saved. Taking the name
      // from fWordListNames keeps equally named lists of different documents apart.
      dictionary.file = std::string(PackageBuilder::kWordListsFolder) + "/" +
                        fWordListNames.Take(fs::path(*dictionary.file).filename().string(), "words.txt");
    }
  }

  bool SaveDocument(std::size_t index) {
    const fs::path file = fTemp.Path() / fDocumentFiles[index];
    doc::DocumentFile::SaveOptions options;
    // The paths in the copy were already set for the package, so Save is told not to adjust
    // relative ones to the new file.
    options.relativePathsFollowFiles = false;
    try {
      doc::DocumentFile::Save(fCopies[index], file, options);
    } catch (const doc::DocumentFileError& e) {
      return Failed(IPackageJob::kCannotCopyDocument, e.what());
    }
    // The copy must open, and every link it was given must find its copy.
    try {
      const doc::Document saved = doc::DocumentFile::Load(file);
      for (std::uint32_t id : fUpdated[index]) {
        const doc::Frame* frame = saved.FindFrame(id);
        // Resolved from the temporary folder, because the package does not have its final place
        // yet. A link that is missing, or found in a state other than Normal, stops the run.
        if (!frame || !frame->graphic ||
            doc::LinkResolver::Resolve(frame->graphic->link, fTemp.Path()).status != doc::LinkStatus::Normal)
          return Failed(IPackageJob::kCannotUpdateLinks,
                        "frame " + std::to_string(id) + ": its link does not find the copy in the package");
      }
    } catch (const doc::DocumentFileError& e) {
      return Failed(IPackageJob::kCannotCopyDocument, e.what());
    }
    return true;
  }

  // The LYML file and the PDF, beside the document's copy and named after
  // it. Pictures the PDF cannot show make its warnings: the package is
  // still made, with code 16.
  bool WriteExports() {
    const PackageOptions& o = fIn.fOptions;
    std::string lymlError, pdfError;
    bool lymlFailed = false, pdfFailed = false, pdfWarnings = false;
    for (std::size_t n = 0; n < fCopies.size(); ++n) {
      // Uses the name the copy got in the package, so "Flyer.lydoc" leads to "Flyer.lyml" and
      // "Flyer.pdf" even if the original was called something else.
      const std::string base = fs::path(fDocumentFiles[n]).stem().string();
      // After one failure no more files of that kind are tried, while the other kind goes on, so
      // that the final code can tell whether one or both failed.
      if (o.fCreateLYML && !lymlFailed) {
        const std::string name = fRoot.Take(base + ".lyml");
        const PackageCopyResult written = PackageFileCopy::Write(fTemp.Path() / name, doc::LymlFile::Write(fCopies[n]));
        lymlFailed = !written.fOK;
        lymlError = written.fError;
        if (written.fOK) fManifest[name] = written.fDigest;
      }
      if (o.fCreatePDF && !pdfFailed) {
        const std::string name = fRoot.Take(base + ".pdf");
        // Drawn from the document itself, whose fonts and pictures are found
        // beside it: a font the package may not carry still draws.
        const doc::Document& source = *fIn.fDocuments[n];
        std::vector<int> pages(source.pages.size());
        // Asks for every page, by index from 0.
        for (std::size_t p = 0; p < pages.size(); ++p) pages[p] = static_cast<int>(p);
        std::vector<layout::RenderIssue> issues;
        std::string error;
        pdfFailed = !layout::PdfPageWriter::Write(source, pages, fTemp.Path() / name, o.fPdf, &error, &issues);
        if (pdfFailed) pdfError = error;
        for (const layout::RenderIssue& issue : issues) fOutcome.fLeftOut.push_back("PDF " + name + ": " + issue.message);
        // Only the first warning becomes the detail; all of them are in fLeftOut. If a later
        // document's PDF fails, its error replaces this text, which fits because failure outranks
        // warnings below.
        if (!pdfFailed && !issues.empty() && !pdfWarnings) {
          pdfWarnings = true;
          pdfError = issues.front().message;
        }
      }
    }
    // The combined codes are tested before the single ones, which would otherwise hide them.
    if (lymlFailed && pdfFailed) return Failed(IPackageJob::kLYMLAndPDFError, lymlError + "; " + pdfError);
    if (lymlFailed && pdfWarnings) return Failed(IPackageJob::kLYMLErrorPDFAlerts, lymlError + "; " + pdfError);
    if (lymlFailed) return Failed(IPackageJob::kLYMLError, lymlError);
    if (pdfFailed) return Failed(IPackageJob::kPDFError, pdfError);
    if (pdfWarnings) {
      // Sets the code without stopping: the run goes on to commit, and the caller gets a finished
      // folder together with this code. A later failure would overwrite it.
      fOutcome.fCode = IPackageJob::kPDFAlerts;
      fOutcome.fDetail = "the PDF has warnings: " + pdfError;
    }
    return true;
  }

  // The book's copy names the packaged documents' copies; a document it
  // does not package keeps naming its file from the package's folder.
  bool SaveBook() {
    doc::Book copy = *fIn.fBook;
    const fs::path folder = fIn.fBook->Folder();
    // First every entry is made to name its original from the package's folder; the loop below
    // then overwrites those whose documents are packaged.
    for (doc::BookEntry& entry : copy.documents) entry.path = doc::DocumentFile::Rebase(entry.path, folder, fTarget);
    for (std::size_t n = 0; n < fIn.fBookIndexes.size() && n < fDocumentFiles.size(); ++n) {
      // The n-th document belongs to this entry of the book: with indexes 2 and 0, the first
      // document's copy goes to entry 2 and the second's to entry 0. An index outside the book is
      // passed over.
      const int index = fIn.fBookIndexes[n];
      if (index >= 0 && static_cast<std::size_t>(index) < copy.documents.size())
        copy.documents[static_cast<std::size_t>(index)].path = fDocumentFiles[n];
    }
    // Saved from where it is written, so its paths are kept as set.
    copy.file = fTemp.Path() / fBookFile;
    try {
      doc::BookFile::Save(copy, fTemp.Path() / fBookFile);
      // The loaded book is not used; loading only proves that the written file can be opened.
      doc::BookFile::Load(fTemp.Path() / fBookFile);
    } catch (const doc::DocumentFileError& e) {
      return Failed(IPackageJob::kCannotCopyDocument, e.what());
    }
    return true;
  }

  // For text files that the manifest should list; the digest is noted as soon as the file is
  // written.
  bool WriteText(const std::string& path, const std::string& text) {
    const PackageCopyResult result = PackageFileCopy::Write(fTemp.Path() / path, text);
    if (!result.fOK) return Failed(IPackageJob::kCannotCreateFolders, result.fError);
    fManifest[path] = result.fDigest;
    return true;
  }

  bool WriteInstructions() {
    // Any other number of fields, such as none, means that no instructions are wanted, and that is
    // not a failure.
    if (fIn.fInstructions.size() != IPrintingInstructions::kFieldCount) return true;
    // Field 0 is the file's name and the rest are its lines, so the loop below starts at 1. A name
    // without an extension gets ".txt": "Notes" becomes "Notes.txt", while "Notes.md" stays.
    std::string name = PackageNames::Clean(fIn.fInstructions[0], "Instructions");
    if (fs::path(name).extension().empty()) name += ".txt";
    name = fRoot.Take(name);
    std::string text;
    for (std::size_t n = 1; n < fIn.fInstructions.size(); ++n)
      text += std::string(IPrintingInstructions::LabelOf(static_cast<int32>(n))) + ": " + fIn.fInstructions[n] + "\n";
    return WriteText(name, text);
  }

  bool WriteReportAndManifest() {
    // What Save wrote (the document, its word lists) is hashed from disk.
    std::error_code ec;
    for (fs::recursive_directory_iterator it(fTemp.Path(), ec), end; !ec && it != end; it.increment(ec)) {
      if (!it->is_regular_file(ec)) continue;
      // Relative and with forward slashes, the same form as the keys noted while copying;
      // otherwise the next test would miss them.
      const std::string path = it->path().lexically_relative(fTemp.Path()).generic_string();
      if (fManifest.count(path)) continue;
      std::string error;
      const std::string digest = PackageFileCopy::DigestOf(it->path(), &error);
      // An empty digest is the sign of a file that could not be read.
      if (digest.empty()) return Failed(IPackageJob::kCannotCopyDocument, error);
      fManifest[path] = digest;
    }
    if (ec) return Failed(IPackageJob::kCannotCreateFolders, fTemp.Path().string() + ": " + ec.message());

    PackageReportContents contents;
    contents.fDocumentName = fIn.fBook ? fIn.fBook->name : fIn.fDocuments.front()->name;
    contents.fDocumentFile = fIn.fBook ? fIn.fBook->file.string() : fIn.fDocuments.front()->file.string();
    contents.fFacts = fIn.fFacts;
    contents.fIncludeHidden = fIn.fOptions.fIncludeHiddenLayers;
    contents.fPackage = true;
    // Taken before the report is written, so the report does not list itself. The outcome's list
    // below is filled afterwards and does include it.
    for (const auto& [path, digest] : fManifest) contents.fFilesPackaged.push_back(path);
    contents.fLeftOut = fOutcome.fLeftOut;
    if (!WriteText(PackageBuilder::kReportName, PackageReportText::Write(contents))) return false;
    fOutcome.fReportFile = PackageBuilder::kReportName;
    for (const auto& [path, digest] : fManifest) fOutcome.fFiles.push_back(path);
    // Written directly and not through WriteText, because a manifest cannot hold its own digest.
    const PackageCopyResult manifest =
        PackageFileCopy::Write(fTemp.Path() / PackageManifest::kFileName, PackageManifest::ToText(fManifest));
    if (!manifest.fOK) return Failed(IPackageJob::kCannotCreateFolders, manifest.fError);
    return true;
  }

  const PackageBuilder::Input& fIn;
  const fs::path fTarget;
  TemporaryFolder fTemp;
  std::vector<doc::Document> fCopies;
  std::vector<std::string> fDocumentFiles;  // each copy's name in the package
  std::string fBookFile;
  std::map<fs::path, std::string> fCopiedLinks;  // a linked file -> its path in the package
  PackageBuilder::Outcome fOutcome;
  PackageNames fRoot, fLinkNames, fFontNames, fWordListNames;
  std::vector<PlannedCopy> fLinkCopies, fFontCopies;
  std::vector<std::vector<std::uint32_t>> fUpdated;  // per document: frames whose links name their copies
  PackageManifest::Entries fManifest;
  std::uint64_t fTotal = 0, fDone = 0;
};

PackageBuilder::Progress& DefaultProgressSlot() {
  // Made at the first call, so the slot is ready even if a default is set during static
  // initialisation.
  static PackageBuilder::Progress progress;
  return progress;
}

}  // namespace

void PackageBuilder::SetDefaultProgress(Progress progress) { DefaultProgressSlot() = std::move(progress); }
const PackageBuilder::Progress& PackageBuilder::DefaultProgress() { return DefaultProgressSlot(); }

PackageBuilder::Outcome PackageBuilder::Build(const Input& input, const fs::path& target) {
  PackageBuilder::Outcome outcome;
  // Go and the report use the first document and the facts without checking them, so an empty
  // list, a null document or missing facts must be turned away here.
  if (input.fDocuments.empty() || !input.fFacts ||
      std::find(input.fDocuments.begin(), input.fDocuments.end(), nullptr) != input.fDocuments.end()) {
    outcome.fCode = IPackageJob::kCannotCopyDocument;
    outcome.fDetail = "no document";
    return outcome;
  }
  std::error_code ec;
  const fs::path absolute = fs::absolute(target, ec).lexically_normal();
  fs::path clean = absolute;
  // "/jobs/Flyer/" ends in a slash and has no file name, so its parent path "/jobs/Flyer" is
  // taken. The root folder still has none and is refused below.
  if (!clean.has_filename()) clean = clean.parent_path();
  if (ec || clean.filename().empty()) {
    outcome.fCode = IPackageJob::kCannotCreateFolders;
    outcome.fDetail = target.string() + ": not a folder name";
    return outcome;
  }
  // A progress callback in the input wins over the default. The changed input lives until Go has
  // returned, which the Run's reference to it requires.
  if (!input.fProgress && DefaultProgress()) {
    Input withProgress = input;
    withProgress.fProgress = DefaultProgress();
    return Run(withProgress, clean).Go();
  }
  return Run(input, clean).Go();
}

}  // namespace layoria::package
