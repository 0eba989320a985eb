// The document package job for real: what a package holds and how its copy
// of the document names the copied files, what each option changes, and
// every way a run fails, each provoked on disk, leaving neither a half
// package nor a changed document or folder.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <set>

#include "host/core/IApplication.h"
#include "host/core/IObjectModel.h"
#include "host/doc/IDocument.h"
#include "host/core/ISession.h"
#include "host/package/IPackagePreferences.h"
#include "host/package/IPackageReport.h"
#include "host/package/IPackageReportWriter.h"
#include "host/package/IPrintingInstructions.h"
#include "layoria/doc/DocumentFile.h"
#include "layoria/doc/LinkResolver.h"
#include "layoria/doc/objects/DocumentWorkspace.h"
#include "layoria/package/PackageBuilder.h"
#include "layoria/package/PackageManifest.h"
#include "tests/package_jobs/PackageJobFixture.h"

namespace package_job_test {
namespace {

namespace doc = layoria::doc;
namespace fs = std::filesystem;
using layoria::package::PackageBuilder;
using layoria::package::PackageManifest;

// Runs the document package job against real folders and checks the package, the copied document
// inside it and the untouched sources. Snapshots of the work and output folders, taken before a
// run and compared after it, show what the run changed. One test follows a complete package
// through its manifest and reports, one writes a report without packaging, and two are tables of
// options and of failures. The failure table damages files before the document opens or from the
// builder's progress callback during the run, so callback, file size limit and signal handling
// have to be put back afterwards.
template <class T>
InterfacePtr<T> OnApplication() {
  InterfacePtr<IApplication> app(GetExecutionContextSession()->QueryApplication());
  return InterfacePtr<T>(static_cast<T*>(app->QueryInterface(T::kDefaultIID)));
}

std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  // The extra parentheses keep this from being read as a function declaration. A file that cannot
  // be opened gives an empty string, so a missing report fails the text checks that look for its
  // lines.
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::set<std::string> FilesIn(const fs::path& folder) {
  std::set<std::string> names;
  // The digest is dropped; the names are paths relative to the folder, such as Links/photo.png.
  for (const auto& [path, digest] : Snapshot(folder)) names.insert(path);
  return names;
}

// The link path of each graphic frame of a saved document, by frame id.
std::map<std::uint32_t, doc::Link> LinksOf(const doc::Document& document) {
  std::map<std::uint32_t, doc::Link> links;
  document.ForEachFrame([&](const doc::Frame& frame, const doc::FramePlace&) {
    // Frames without a graphic get no entry, so at() with such an id throws and fails the test
    // instead of returning an empty link.
    if (frame.graphic) links[frame.id] = frame.graphic->link;
  });
  return links;
}

class DocumentPackageJobTest : public PackageJobTest {
 protected:
  void TearDown() override {
    // Needed for a test that stops at a failed ASSERT before it clears the callback, which refers
    // to that test's locals.
    PackageBuilder::SetDefaultProgress({});
    PackageJobTest::TearDown();
  }
};

TEST_F(DocumentPackageJobTest, PackagesTheDocumentWithItsFilesAndTheCopyFindsThem) {
  const fs::path file = Fixture();
  const auto before = Snapshot(Work());
  InterfacePtr<IPrintingInstructions> instructions = OnApplication<IPrintingInstructions>();
  ASSERT_TRUE(instructions);
  // The folder parts of this name must not take the file out of the package: it is expected inside
  // as Job notes.txt.
  ASSERT_EQ(instructions->SetField(IPrintingInstructions::kFileName, WideString("../../Job notes")), kSuccess);
  ASSERT_EQ(instructions->SetField(IPrintingInstructions::kContact, WideString("Ann Lee")), kSuccess);

  InterfacePtr<IDocumentPackageJob> job = JobFor(Open(file));
  ASSERT_TRUE(job);
  ASSERT_EQ(job->Run(), IPackageJob::kSuccess) << job->GetLastRunDetail().GetUTF8String();
  const fs::path package = Out() / "brochure Folder";

  // The files: the two photos of the same name apart, the shared one once,
  // the hidden and the missing ones out, the forbidden font out.
  const std::set<std::string> files = FilesIn(package);
  for (const char* expected : {"brochure.lydoc", "Links/photo.png", "Links/photo (2).png", "Links/shared.png",
                               "Document Fonts/OpenFace-Regular.ttf", "Word Lists/brochure.txt", "Job notes.txt",
                               "Report.txt", "Manifest.sha256"})
    EXPECT_TRUE(files.count(expected)) << expected;
  for (const std::string& name : files) {
    EXPECT_EQ(name.find("hidden"), std::string::npos) << name;
    EXPECT_EQ(name.find("Padlock"), std::string::npos) << name;
  }
  // Nine files are named above, so a tenth must be there, the file of the installed font, whose
  // name depends on the machine.
  EXPECT_GE(files.size(), 10u) << "the installed font's file is copied too";
  EXPECT_EQ(ReadText(package / "Word Lists/brochure.txt"), "Layoria\nPrelumen\n");
  const auto packaged = Snapshot(package);
  // Both photos are called photo.png in their own folders. The digests show that the one from a
  // kept the name and the one from b became photo (2).png.
  EXPECT_EQ(packaged.at("Links/photo.png"), before.at("Links/a/photo.png"));
  EXPECT_EQ(packaged.at("Links/photo (2).png"), before.at("Links/b/photo.png"));

  const PackageManifest::Check check = PackageManifest::Verify(package);
  EXPECT_TRUE(check.fReadable) << check.fError;
  // The first problem is read only if the check fails, since GoogleTest skips the streamed message
  // otherwise; front() on an empty list would be undefined.
  EXPECT_TRUE(check.fProblems.empty()) << check.fProblems.front().fPath << ": " << check.fProblems.front().fReason;
  // One less than the files on disk, because a manifest cannot hold its own digest.
  EXPECT_EQ(check.fFiles, files.size() - 1);

  // The copy opens, and each link it carries finds the file it names.
  const doc::Document copy = doc::DocumentFile::Load(package / "brochure.lydoc");
  ASSERT_EQ(copy.dictionaries.size(), 1u);
  EXPECT_EQ(copy.dictionaries[0].file, std::optional<std::string>("Word Lists/brochure.txt"));
  EXPECT_EQ(copy.dictionaries[0].words, (std::vector<std::string>{"Layoria", "Prelumen"}));
  EXPECT_EQ(fs::status(package).permissions(), fs::status(Out()).permissions()) << "as a new folder would be";
  const auto links = LinksOf(copy);
  // Frames 6 and 7 place the same file, so both must name the single copy of it.
  const std::map<std::uint32_t, std::string> expectedPaths = {
      {4, "Links/photo.png"}, {5, "Links/photo (2).png"}, {6, "Links/shared.png"}, {7, "Links/shared.png"}};
  for (const auto& [id, path] : expectedPaths) {
    SCOPED_TRACE(id);
    EXPECT_EQ(links.at(id).path, path);
    EXPECT_EQ(doc::LinkResolver::Resolve(links.at(id), package).status, doc::LinkStatus::Normal);
  }
  EXPECT_EQ(doc::LinkResolver::Resolve(links.at(9), package).status, doc::LinkStatus::Normal)
      << "a link left outside still names its file: " << links.at(9).path;
  // A link that was missing before stays missing in the copy; it does not stop the run and is
  // named in the report instead.
  EXPECT_TRUE(doc::LinkResolver::Resolve(links.at(8), package).IsMissing());

  EXPECT_EQ(ReadText(package / "Job notes.txt").find("Contact: Ann Lee\n") != std::string::npos, true);
  const std::string report = ReadText(package / "Report.txt");
  EXPECT_NE(report.find("Font Padlock Sans Regular: its licence does not allow copying"), std::string::npos) << report;
  EXPECT_NE(report.find("Links/gone.png: missing"), std::string::npos) << report;

  InterfacePtr<IPackageReport> reports(CreateObject2<IPackageReport>(kPackageReportBoss));
  ASSERT_TRUE(reports);
  EXPECT_TRUE(reports->ProduceReport(job.get(), false, true, false));
  EXPECT_TRUE(job->AfterReport());
  // The temporary stream closes at the end of this statement, so the added line is on disk before
  // the next check. The report no longer matches the manifest, and the same call that succeeded
  // above must now fail.
  std::ofstream(package / "Report.txt", std::ios::app) << "tampered\n";
  EXPECT_FALSE(reports->ProduceReport(job.get(), false, true, false));

  EXPECT_EQ(Snapshot(Work()), before);
  EXPECT_EQ(CountPartialFolders(Out()), 0);
}

TEST_F(DocumentPackageJobTest, ReportWriterWritesTheFrontDocumentsReportAndKeepsAFileUnlessToldToReplace) {
  IDocument* document = Open(Fixture());
  InterfacePtr<IPackageReportWriter> writer(CreateObject2<IPackageReportWriter>(kPackageReportWriterBoss));
  ASSERT_TRUE(writer);
  const LYFile file(Out() / "brochurereport.TXT");
  ASSERT_EQ(writer->WriteReport(document, file, 1), kSuccess);
  const std::string report = ReadText(file.GetFileSystemPath());
  // Searching backwards from position 0 can match only at the start, so this asks whether the
  // report begins with the heading.
  EXPECT_EQ(report.rfind("PACKAGE PREFLIGHT REPORT\n", 0), 0u) << report;
  for (const char* expected : {"Padlock Sans Regular: OK, protected", "gone.png: PNG, Missing", "4 process inks"})
    EXPECT_NE(report.find(expected), std::string::npos) << expected;
  // No package was made here, so the report must not have the section that lists one.
  EXPECT_EQ(report.find("PACKAGED FILES"), std::string::npos);

  EXPECT_EQ(writer->WriteReport(document, file, 0), kFileError);
  EXPECT_EQ(writer->WriteReport(document, LYFile(Out()), 1), kFileError) << "a folder";
  EXPECT_EQ(writer->WriteReport(nullptr, file, 1), kInvalidParameterError);
  // Read after the three refused calls: none of them may have touched the file written first.
  EXPECT_EQ(ReadText(file.GetFileSystemPath()), report);
}

struct OptionCase {
  const char* fName;
  std::function<void(IPackageJob*)> fSet;
  std::vector<std::string> fPresent;
  std::vector<std::string> fAbsent;
  bool fLinksNameCopies;  // frame 4 names its copy in the package
};

TEST_F(DocumentPackageJobTest, EachOptionChangesWhatGoesIntoThePackage) {
  // With links not updated the photo is copied, but the link keeps naming the original, so
  // presence and link are checked apart. With fonts off the file from the document's own Document
  // Fonts folder is still expected.
  const std::vector<OptionCase> cases = {
      {"hidden layers", [](IPackageJob* j) { j->SetIncludeHiddenLayers(true); }, {"Links/hidden.png"}, {}, true},
      {"no linked graphics", [](IPackageJob* j) { j->SetCopyLinkedGraphics(false); }, {},
       {"Links/photo.png", "Links/shared.png"}, false},
      {"links not updated", [](IPackageJob* j) { j->SetUpdateGraphicLinks(false); }, {"Links/photo.png"}, {}, false},
      {"no fonts", [](IPackageJob* j) { j->SetCopyFonts(false); }, {"Document Fonts/OpenFace-Regular.ttf"}, {},
       true},
      {"no hyphenation exceptions", [](IPackageJob* j) { j->SetHyphenationExceptions(false); }, {},
       {"Word Lists/brochure.txt"}, true},
  };
  const fs::path file = Fixture();
  IDocument* document = Open(file);
  for (const OptionCase& c : cases) {
    SCOPED_TRACE(c.fName);
    // One open document serves each case, with the case's name as the package folder, so no run
    // meets the folder of another.
    InterfacePtr<IDocumentPackageJob> job = JobFor(document, c.fName);
    ASSERT_TRUE(job);
    c.fSet(job.get());
    ASSERT_EQ(job->Run(), IPackageJob::kSuccess) << job->GetLastRunDetail().GetUTF8String();
    const fs::path package = Out() / c.fName;
    const std::set<std::string> files = FilesIn(package);
    for (const std::string& name : c.fPresent) EXPECT_TRUE(files.count(name)) << name;
    for (const std::string& name : c.fAbsent) EXPECT_FALSE(files.count(name)) << name;
    // The table can only ask for names it knows. This also rules out other files in the fonts
    // folder, such as the installed font that a default run copies.
    if (std::string(c.fName) == "no fonts") {
      for (const std::string& name : files) {
        if (name.rfind("Document Fonts/", 0) == 0) {
          EXPECT_EQ(name, "Document Fonts/OpenFace-Regular.ttf");
        }
      }
    }
    const doc::Document copy = doc::DocumentFile::Load(package / "brochure.lydoc");
    EXPECT_EQ(copy.dictionaries.empty(), std::string(c.fName) == "no hyphenation exceptions");
    const auto links = LinksOf(copy);
    EXPECT_EQ(links.at(4).path == "Links/photo.png", c.fLinksNameCopies) << links.at(4).path;
    // Holds in the cases where the link was not redirected too: seen from the package, it must
    // still lead to the original photo.
    EXPECT_EQ(doc::LinkResolver::Resolve(links.at(4), package).status, doc::LinkStatus::Normal);
    EXPECT_TRUE(PackageManifest::Verify(package).fProblems.empty());
  }
}

// The partial folder of the run going on in |out|.
fs::path PartialIn(const fs::path& out) {
  for (const auto& entry : fs::directory_iterator(out))
    if (entry.path().filename().string().find(".partial-") != std::string::npos) return entry.path();
  // An empty path means that no partial folder was found.
  return {};
}

// The empty defaults let a case leave out what it does not use, and the loop tests each function
// before calling it. fRemoved records a deletion made by the case itself, so that it is not taken
// for damage done by the job.
struct FailureCase {
  const char* fName;
  int32 fCode;
  // Before the document opens: change its files or the output folder.
  std::function<void(const fs::path& work, const fs::path& out)> fPrepare = {};
  std::function<void(IPackageJob*)> fSet = {};
  // During the copying, at each progress report: |call| counts from 1.
  std::function<bool(int call, const fs::path& work, const fs::path& partial)> fMidRun = {};
  std::string fRemoved = {};  // a file of the work folder that the case removes
};

// Folders made in the package being built where its files go, so that
// writing them fails.
std::function<bool(int, const fs::path&, const fs::path&)> InTheWay(std::vector<std::string> names) {
  // The names are captured by value because the returned function outlives the parameter. Blocking
  // at the first report is early enough, as the document and its exports are written later, and
  // the inner folder keeps each obstacle from being empty.
  return [names](int call, const fs::path&, const fs::path& partial) {
    if (call == 1)
      for (const std::string& name : names) fs::create_directories(partial / name / "in the way");
    return true;
  };
}

// Asking for both exports changes the code that a blocked LYML gives: kLYMLError when it is the
// only export, kLYMLErrorPDFAlerts when the PDF beside it is made with warnings.
void BothExports(IPackageJob* job) {
  job->SetCreateLYML(true);
  job->SetCreatePDF(true);
}

TEST_F(DocumentPackageJobTest, EveryFailureStopsTheRunAndLeavesNothingBehind) {
  // The cases rely on when a step happens. What is removed at the first report has not been copied
  // yet, so its copy fails. The photo altered at the third report has already been copied, so the
  // later link check finds it changed. The cancelled case answers true once and then false, which
  // ends the run at the second report.
  const std::vector<FailureCase> cases = {
      {"existing target", IPackageJob::kCannotCreateFolders,
       [](const fs::path&, const fs::path& out) {
         fs::create_directories(out / "brochure Folder");
         std::ofstream(out / "brochure Folder/keep.txt") << "mine\n";
       }},
      {"read-only file system", IPackageJob::kCannotCreateFolders, {},
       [](IPackageJob* j) { j->SetPackageFolder(LYFile("/proc/layoria-package")); }},
      {"parent is a file", IPackageJob::kCannotCreateFolders,
       [](const fs::path&, const fs::path& out) { std::ofstream(out / "plain") << "x"; },
       [](IPackageJob* j) { j->SetPackageFolder(LYFile(j->GetPackageFolder().GetFileSystemPath().parent_path() / "plain/p")); }},
      {"link vanishes", IPackageJob::kCannotCopyLinks, {}, {},
       [](int call, const fs::path& work, const fs::path&) {
         if (call == 1) fs::remove(work / "Links/shared.png");
         return true;
       },
       "Links/shared.png"},
      {"writes refused, as on a full disk", IPackageJob::kCannotCopyLinks, {}, {},
       [](int call, const fs::path&, const fs::path&) {
         // Every later write of more than a byte fails (EFBIG), as ENOSPC would.
         const struct rlimit tiny = {1, RLIM_INFINITY};
         // Only the soft limit drops to one byte. The hard limit stays at infinity, so the soft
         // one can be raised again after the run.
         if (call == 1) ::setrlimit(RLIMIT_FSIZE, &tiny);
         return true;
       }},
      {"font vanishes", IPackageJob::kCannotCopyFonts, {}, {},
       [](int call, const fs::path& work, const fs::path&) {
         if (call == 1) fs::remove(work / "Document Fonts/OpenFace-Regular.ttf");
         return true;
       },
       "Document Fonts/OpenFace-Regular.ttf"},
      {"document cannot be saved", IPackageJob::kCannotCopyDocument, {}, {}, InTheWay({"brochure.lydoc"})},
      {"copy changed before the links were checked", IPackageJob::kCannotUpdateLinks, {}, {},
       [](int call, const fs::path&, const fs::path& partial) {
         if (call == 3) std::ofstream(partial / "Links/photo.png", std::ios::app) << "changed";
         return true;
       }},
      {"cancelled", IPackageJob::kCancelled, {}, {}, [](int call, const fs::path&, const fs::path&) { return call < 2; }},
      {"missing plug-in", IPackageJob::kMissingPlugIns,
       [](const fs::path& work, const fs::path&) {
         // The saved file is rewritten before the test opens it, so the job meets a document that
         // names a plug-in the host does not have.
         doc::Document document = doc::DocumentFile::Load(work / "brochure.lydoc");
         document.plugins = {{0x7A7A, "Ghost Notes"}};
         doc::DocumentFile::Save(document, work / "brochure.lydoc");
       }},
      {"LYML cannot be written", IPackageJob::kLYMLError, {}, [](IPackageJob* j) { j->SetCreateLYML(true); },
       InTheWay({"brochure.lyml"})},
      {"PDF cannot be written", IPackageJob::kPDFError, {}, [](IPackageJob* j) { j->SetCreatePDF(true); },
       InTheWay({"brochure.pdf"})},
      {"neither LYML nor PDF", IPackageJob::kLYMLAndPDFError, {}, BothExports, InTheWay({"brochure.lyml", "brochure.pdf"})},
      {"no LYML, PDF with warnings", IPackageJob::kLYMLErrorPDFAlerts, {}, BothExports, InTheWay({"brochure.lyml"})},
  };
  struct rlimit fileSize{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &fileSize), 0);
  // A write beyond the file size limit raises SIGXFSZ, which by default ends the process. Ignored,
  // it lets the write fail with an error that the job can report.
  const auto previousSignal = std::signal(SIGXFSZ, SIG_IGN);
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.fName);
    // Cases delete and alter files, so both folders are built anew each time; otherwise a font
    // removed by one case would be missing in the next.
    fs::remove_all(Work());
    fs::remove_all(Out());
    const fs::path file = Fixture();
    if (c.fPrepare) c.fPrepare(Work(), Out());
    // Taken after the preparation, so that what a case set up, such as keep.txt in the existing
    // target, counts as state the run must preserve.
    const auto work = Snapshot(Work());
    const auto out = Snapshot(Out());
    int calls = 0;
    if (c.fMidRun)
      PackageBuilder::SetDefaultProgress([&](std::uint64_t, std::uint64_t) {
        // The count starts at 0 for each case and is raised before the call, so the first report
        // is number 1. The partial folder is looked up at each report because it does not exist
        // before the run.
        return c.fMidRun(++calls, Work(), PartialIn(Out()));
      });
    IDocument* document = Open(file);
    {
      // The inner block releases the job and the report object before the document they worked on
      // is closed below.
      InterfacePtr<IDocumentPackageJob> job = JobFor(document);
      ASSERT_TRUE(job);
      if (c.fSet) c.fSet(job.get());
      EXPECT_EQ(job->Run(), c.fCode) << job->GetLastRunDetail().GetUTF8String();
      EXPECT_FALSE(job->GetLastRunDetail().empty());
      InterfacePtr<IPackageReport> reports(CreateObject2<IPackageReport>(kPackageReportBoss));
      // A failed run leaves no package, so there is nothing for the report to confirm and the call
      // must return false.
      EXPECT_FALSE(reports->ProduceReport(job.get(), false, true, false));
    }
    // The callback refers to this round's case and counter, so it must be gone before the round
    // ends.
    PackageBuilder::SetDefaultProgress({});
    ::setrlimit(RLIMIT_FSIZE, &fileSize);
    // The next case writes a new document at the same path. Closing this one keeps it from being
    // taken for the new one.
    layoria::doc::DocumentWorkspace::Current()->Close(::GetDataBase(static_cast<IZmUnknown*>(document)));

    auto workAfter = work;
    // In the vanished link case, for example, Links/shared.png is taken out of the expected state,
    // and the other files must still match.
    if (!c.fRemoved.empty()) workAfter.erase(c.fRemoved);
    EXPECT_EQ(Snapshot(Work()), workAfter) << "the document's folder is as it was";
    EXPECT_EQ(Snapshot(Out()), out) << "no package, and a folder that was there is as it was";
    EXPECT_EQ(CountPartialFolders(Out()), 0);
  }
  std::signal(SIGXFSZ, previousSignal);
}

}  // namespace
}  // namespace package_job_test
