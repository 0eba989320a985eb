// layoria package: packages a document (or a book) through the package engine's job
// into a new folder (its copy, its placed files and fonts, the printing
// instructions, the report and a manifest of SHA-256 digests), and
// `layoria package verify DIR` checks a package against its manifest.
//
// Exit status: 0 packaged (verify: every file as listed), 1 packaged with
// PDF warnings (verify: a missing, changed or extra file), 2 a usage error,
// 3 an input that cannot be read or a run that did not complete.
#include <atomic>
#include <csignal>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "host/core/IObjectModel.h"
#include "host/core/InterfacePtr.h"
#include "host/core/Utils.h"
#include "host/doc/IBookUtils.h"
#include "host/doc/IDocument.h"
#include "host/package/IBookPackageJob.h"
#include "host/package/IDocumentPackageJob.h"
#include "host/package/IPackageReport.h"
#include "host/ui/dialog/RangeProgressBar.h"
#include "layoria/app/HostRun.h"
#include "layoria/app/TerminalProgress.h"
#include "layoria/doc/objects/DocumentWorkspace.h"
#include "layoria/package/PackageBuilder.h"
#include "layoria/package/PackageManifest.h"

namespace layoria::app {

namespace fs = std::filesystem;

namespace {

// One set of fields serves both forms of the command: the options of package and of package verify
// write into the same struct, and fVerify, set once parsing is over, tells which form was asked
// for.
struct Arguments {
  bool fVerify = false;
  std::string fFile;  // the document, or the package to verify
  // The folder to create. Packaging refuses an empty value, and verify does not use it.
  std::string fTo;
  bool fJson = false;
  bool fQuiet = false;
  bool fNoFonts = false, fNoLinks = false, fNoUpdateLinks = false, fHiddenLayers = false,
       fNoHyphenation = false, fViewReport = false, fLYML = false, fPDF = false;
};

// Why each code stops a run, for the terminal.
const char* ReasonOf(int32 code, bool book) {
  // A book's own codes are tried first. A code this switch does not know falls through to the
  // general one, so kCancelled reads "cancelled" for a book too.
  if (book) {
    switch (code) {
      case IPackageJob::kBookLYMLError: return "the LYML files cannot be made";
      case IPackageJob::kBookLYMLAndPDFError: return "neither the LYML files nor the PDFs can be made";
      case IPackageJob::kBookPDFError: return "the PDFs cannot be made";
      default: break;
    }
  }
  switch (code) {
    case IPackageJob::kCancelled: return "cancelled";
    case IPackageJob::kCannotCreateFolders: return "the package folder cannot be created";
    case IPackageJob::kCannotCopyFonts: return "the fonts cannot be copied";
    case IPackageJob::kCannotCopyProfiles: return "the colour profiles cannot be copied";
    case IPackageJob::kCannotCopyLinks: return "the linked files cannot be copied";
    case IPackageJob::kCannotCopyDocument: return "the document cannot be copied";
    case IPackageJob::kCannotUpdateLinks: return "the links cannot be updated";
    case IPackageJob::kCannotRestoreLinks: return "the links cannot be restored";
    case IPackageJob::kMissingPlugIns: return "the document needs plug-ins that are not loaded";
    case IPackageJob::kLYMLError: return "the LYML file cannot be made";
    case IPackageJob::kLYMLAndPDFError: return "neither the LYML file nor the PDF can be made";
    case IPackageJob::kLYMLErrorPDFAlerts: return "the LYML file cannot be made, and the PDF has warnings";
    case IPackageJob::kPDFAlerts: return "the PDF has warnings";
    case IPackageJob::kPDFError: return "the PDF cannot be made";
    // kSuccess would land here as well, so callers test for success before they ask for a reason.
    default: return "the package cannot be made";
  }
}

// Set in the signal handler and read by the progress callback in RunJob, hence atomic. RunJob
// clears it at the start of each run.
std::atomic<bool> gInterrupted{false};
// Only sets the flag, because a signal handler may do very little. The run stops when the progress
// callback next looks at the flag and returns false. C linkage matches the handler type
// std::signal takes.
extern "C" void OnInterrupt(int) { gInterrupted = true; }

// Needs only the folder and its manifest, so no host is started. An unreadable package gives
// kExitFailure, a readable one with differences kExitProblems.
int Verify(const Arguments& arguments) {
  const package::PackageManifest::Check check = package::PackageManifest::Verify(arguments.fFile);
  // The JSON object is printed before the readable test, so a script still gets one, with readable
  // false and the error, when the package cannot be read. The same error then also goes to stderr.
  if (arguments.fJson) {
    nlohmann::json problems = nlohmann::json::array();
    for (const auto& problem : check.fProblems) problems.push_back({{"path", problem.fPath}, {"reason", problem.fReason}});
    // The dump is a single line. The replace handler puts a substitute character where a path is
    // not valid UTF-8; the default handler would throw and lose the whole object.
    std::cout << nlohmann::json{{"package", arguments.fFile},
                                {"readable", check.fReadable},
                                {"error", check.fError},
                                {"files", check.fFiles},
                                {"problems", problems}}
                     .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)
              << "\n";
  }
  if (!check.fReadable) {
    std::cerr << "layoria: " << check.fError << "\n";
    return kExitFailure;
  }
  if (!arguments.fJson) {
    for (const auto& problem : check.fProblems) std::cout << problem.fPath << ": " << problem.fReason << "\n";
    // With 12 files and no problems this ends "12 files listed, all as listed"; with two problems
    // it ends "12 files listed, 2 problems".
    std::cout << arguments.fFile << ": " << check.fFiles << " files listed, "
              << (check.fProblems.empty() ? "all as listed" : std::to_string(check.fProblems.size()) + " problems")
              << "\n";
  }
  return check.fProblems.empty() ? kExitSuccess : kExitProblems;
}

// A setter is called only for a flag that was given, so the job keeps its own starting value for
// the rest. It takes the common IPackageJob, so book and document jobs share it, and it has to be
// called before RunJob starts the job.
void SetOptions(const Arguments& a, IPackageJob* job) {
  if (a.fNoFonts) job->SetCopyFonts(false);
  if (a.fNoLinks) job->SetCopyLinkedGraphics(false);
  if (a.fNoUpdateLinks) job->SetUpdateGraphicLinks(false);
  if (a.fHiddenLayers) job->SetIncludeHiddenLayers(true);
  if (a.fNoHyphenation) job->SetHyphenationExceptions(false);
  if (a.fViewReport) job->SetViewReport(true);
  if (a.fLYML) job->SetCreateLYML(true);
  if (a.fPDF) job->SetCreatePDF(true);
}

// Runs |job| with a progress bar that Ctrl-C cancels; then lets the report
// service check the package's report.
int32 RunJob(const Arguments& arguments, IPackageJob* job, std::string* detail, bool* reported) {
  // Declared before the bar, so it is still there when the bar ends, on an exception as well.
  TerminalProgress terminal(arguments.fQuiet ? TerminalProgress::kNever : TerminalProgress::kWhenTerminal);
  std::optional<RangeProgressBar> bar;
  // Held in an optional so that it can be ended by hand before the report is checked. The range is
  // thousandths of the job, whatever its total.
  bar.emplace(ZmString("Packaging", ZmString::kNoTranslate), 0, 1000, true);
  // Cleared before the handler is installed, so an interrupt left from an earlier run cannot
  // cancel this one.
  gInterrupted = false;
  auto previous = std::signal(SIGINT, OnInterrupt);
  package::PackageBuilder::SetDefaultProgress([&](std::uint64_t done, std::uint64_t total) {
    // Multiplying first keeps the fraction: 250 of 2000 gives 250000 / 2000 = 125, where 250 /
    // 2000 would give 0. A total of 0 shows position 0 instead of dividing by zero.
    bar->SetPosition(total ? static_cast<int32>(done * 1000 / total) : 0);
    return !gInterrupted;
  });
  // Runs to its end before returning; the callback above is called during it and captures local
  // variables by reference, which is why it is taken out again straight after.
  const int32 code = job->Run();
  package::PackageBuilder::SetDefaultProgress({});
  // Puts back the handler that was there before, so Ctrl-C outside the run acts as it did.
  std::signal(SIGINT, previous);
  // Comes after the progress callback was emptied, since the callback writes through bar.
  bar.reset();
  *detail = job->GetLastRunDetail().GetUTF8String();
  // Only these two codes leave a package whose report can be checked. For any other code *reported
  // keeps the value the caller gave it.
  if (code == IPackageJob::kSuccess || code == IPackageJob::kPDFAlerts) {
    InterfacePtr<IPackageReport> report(CreateObject2<IPackageReport>(kPackageReportBoss));
    *reported = report && report->ProduceReport(job, false, true, false);
    // Follows only a report that was produced; the job does not hear of a failed one.
    if (*reported) job->AfterReport();
  }
  return code;
}

// Opens the input, runs the matching job and prints the outcome. Both kinds of input leave their
// result in code, detail and reported, so everything after the branch is shared.
int Package(const GlobalOptions& globals, const Arguments& arguments) {
  auto application = HostRun::Start(globals);
  // With no application the pointer stays null as well, so one test covers both cases; the message
  // below is only for a host that started without a session.
  doc::DocumentWorkspace* workspace = application ? doc::DocumentWorkspace::Current() : nullptr;
  if (!workspace) {
    if (application) std::cerr << "layoria: no session to open documents in\n";
    return kExitFailure;
  }
  std::error_code ec;
  const fs::path input = fs::absolute(arguments.fFile, ec);
  const fs::path folder = fs::absolute(arguments.fTo, ec);
  // The comparison is exact, so a name ending in .LYBOOK is opened as a document.
  const bool isBook = input.extension() == ".lybook";
  // This value stands if no job ever runs, that is, when the job cannot be created or refuses the
  // document. The final message then gives this code's reason followed by the detail set in that
  // branch.
  int32 code = IPackageJob::kCannotCopyDocument;
  std::string detail;
  bool reported = false;
  if (isBook) {
    IBook* book = nullptr;
    Utils<IBookUtils> books;
    InterfacePtr<IBookPackageJob> job(CreateObject2<IBookPackageJob>(kBookPackageJobBoss));
    // The tests run left to right and stop at the first failure, so InitWithBook is reached only
    // with an opened book and an existing job.
    if (!books || books->OpenBook(LYFile(input), &book) != kSuccess || !book || !job ||
        job->InitWithBook(book) != kSuccess) {
      std::cerr << "layoria: " << arguments.fFile << ": the book cannot be read\n";
      return kExitFailure;
    }
    SetOptions(arguments, job.get());
    job->SetPackageFolder(LYFile(folder));
    code = RunJob(arguments, job.get(), &detail, &reported);
  } else {
    doc::DocumentWorkspace::OpenRequest request;
    request.fFile = input;
    request.fSeparate = true;
    request.fWindow = false;
    request.fReadOnly = true;
    const doc::DocumentWorkspace::OpenResult opened = workspace->Open(request);
    // No database means the open failed. The workspace's own message is printed if it has one,
    // otherwise the file name with a general text.
    if (!opened.fDataBase) {
      std::cerr << "layoria: "
                << (opened.fMessage.empty() ? arguments.fFile + ": cannot be read" : opened.fMessage) << "\n";
      return kExitFailure;
    }
    {
      // The enclosing block ends the job's life before the workspace closes the document it works
      // on. Keep Close outside the block.
      InterfacePtr<IDocumentPackageJob> job(CreateObject2<IDocumentPackageJob>(kDocumentPackageJobBoss));
      if (job && job->SetDocument(workspace->GetDocument(opened.fDataBase))) {
        SetOptions(arguments, job.get());
        job->SetPackageFolder(LYFile(folder));
        code = RunJob(arguments, job.get(), &detail, &reported);
      } else {
        detail = "the package engine does not take the document";
      }
    }
    // Reached whether the job ran, failed or refused the document, so the opened document is
    // closed in each case.
    workspace->Close(opened.fDataBase);
  }

  // A book's package has no warnings of its own: every code but 0 failed.
  const bool packaged = code == IPackageJob::kSuccess || (!isBook && code == IPackageJob::kPDFAlerts);
  const fs::path report = folder / package::PackageBuilder::kReportName;
  // Printed for failed runs too, with packaged false and an empty file list. An input that could
  // not be opened has already returned above without JSON.
  if (arguments.fJson) {
    std::cout << nlohmann::json{{"file", input.string()},
                                {"book", isBook},
                                {"package", folder.string()},
                                {"code", code},
                                {"packaged", packaged},
                                {"reason", code == 0 ? "" : ReasonOf(code, isBook)},
                                {"detail", detail},
                                {"report", reported ? report.string() : std::string()},
                                {"files", packaged ? package::PackageManifest::ListedFiles(folder)
                                                   : std::vector<std::string>()}}
                     .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)
              << "\n";
  } else if (packaged) {
    std::cout << arguments.fFile << ": packaged into " << folder.string() << " ("
              << package::PackageManifest::ListedFiles(folder).size() << " files)\n";
    if (arguments.fViewReport && reported) std::cout << "Report: " << report.string() << "\n";
  }
  // Past this line the code is a failure or PDF warnings, so a package made with warnings prints
  // its success line on stdout and its reason on stderr.
  if (code == IPackageJob::kSuccess) return kExitSuccess;
  std::cerr << "layoria: " << arguments.fFile << ": " << ReasonOf(code, isBook) << " (code " << code << ")"
            << (detail.empty() ? "" : ": " + detail) << "\n";
  return packaged ? kExitProblems : kExitFailure;
}

// The option parser keeps references to the fields and the returned function runs after Declare
// has ended, so the struct lives in a shared_ptr that the function holds on to.
ParsedCommand Declare(CLI::App& app) {
  auto arguments = std::make_shared<Arguments>();
  // Not marked as required, because package verify DIR has no FILE; the returned function checks
  // for it once it knows the form.
  app.add_option("FILE", arguments->fFile, "the document (.lydoc) or book (.lybook) to package");
  app.add_option("--to", arguments->fTo, "the new package folder, which must not exist")->type_name("DIR");
  app.add_flag("--no-fonts", arguments->fNoFonts, "copy no font files (the document's own still go)");
  app.add_flag("--no-links", arguments->fNoLinks, "copy no placed files");
  app.add_flag("--no-update-links", arguments->fNoUpdateLinks, "the copy's links keep naming the original files");
  app.add_flag("--hidden-layers", arguments->fHiddenLayers, "also what only hidden frames or layers use");
  app.add_flag("--no-hyphenation-exceptions", arguments->fNoHyphenation, "leave the document's word lists out");
  app.add_flag("--view-report", arguments->fViewReport, "print the report's path");
  app.add_flag("--lyml", arguments->fLYML, "also an LYML file");
  app.add_flag("--pdf", arguments->fPDF, "also a PDF");
  app.add_flag("-q,--quiet", arguments->fQuiet, "no progress bar");
  app.add_flag("--json", arguments->fJson, "the outcome as one JSON object");
  CLI::App* verify = app.add_subcommand("verify", "check a package against its manifest");
  // Writes the same field as FILE does, which is where Verify looks for the folder.
  verify->add_option("DIR", arguments->fFile, "the package folder")->required();
  verify->add_flag("--json", arguments->fJson, "the outcome as one JSON object");
  return [arguments, verify](const GlobalOptions& globals) {
    // Known only after the command line has been parsed, so it is read here and not in Declare.
    arguments->fVerify = verify->parsed();
    if (arguments->fVerify) return Verify(*arguments);
    if (arguments->fFile.empty()) throw UsageError{"package: FILE is required"};
    if (arguments->fTo.empty()) throw UsageError{"package: --to DIR is required"};
    return Package(globals, *arguments);
  };
}

// A namespace-scope object: its constructor runs during static initialisation and hands over the
// name, the help texts and Declare. No other code here refers to it.
const AppCommandRegistrar gPackage(
    {"package", "",
     "package a document into a new folder with its links, fonts, report and manifest; or check a package",
     "Packages the document FILE (.lydoc), or the book FILE (.lybook) with the\n"
     "documents it packages, through the package engine into the new folder DIR,\n"
     "which must not exist: a copy of each document and of the book, their placed files\n"
     "(Links/), the files of its fonts (Document Fonts/), its word lists, the printing\n"
     "instructions, Report.txt and Manifest.sha256 (docs/package.md). The folder is\n"
     "built beside DIR and appears only when complete; a failed or interrupted run\n"
     "(Ctrl-C) leaves nothing. The options start from the package preferences.\n"
     "package verify DIR checks every file of the package against its manifest and\n"
     "names each missing, changed or extra file.\n"
     "Exit status: 0 packaged (verify: all as listed), 1 packaged with PDF warnings\n"
     "(verify: problems found), 2 a usage error, 3 an input that cannot be read or a\n"
     "run that did not complete (its code and reason are printed).\n",
     nullptr, Declare});

}  // namespace

}  // namespace layoria::app
