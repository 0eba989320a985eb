// The book package job: the book's copy and a copy of each document it
// packages in one folder, the book naming the copies and the documents it
// leaves out where they are; and the book's own codes, provoked on disk.
#include <gtest/gtest.h>

#include "host/core/IObjectModel.h"
#include "host/core/Utils.h"
#include "host/doc/IBookUtils.h"
#include "host/package/IBookPackageJob.h"
#include "layoria/doc/BookFile.h"
#include "layoria/doc/DocumentFile.h"
#include "layoria/doc/ImageFileWriter.h"
#include "layoria/doc/LinkResolver.h"
#include "layoria/package/PackageBuilder.h"
#include "layoria/package/PackageManifest.h"
#include "tests/package_jobs/PackageJobFixture.h"
#include "tests/support/DocumentBuilder.h"

namespace package_job_test {
namespace {

namespace doc = layoria::doc;
namespace fs = std::filesystem;
using layoria::package::PackageBuilder;

// Packages a book with two selected chapters and one document left out, and compares the result
// with the sources on disk. Book writes the source files and the empty output folder, and
// JobForBook opens the book and sets up a job for a named package folder. The chapters share their
// file name and their photo's name, which forces the package to rename one of each. Failures are
// provoked through the builder's default progress callback, which runs while the package is still
// in its partial folder.
class BookPackageJobTest : public PackageJobTest {
 protected:
  void TearDown() override {
    // The callback is static state of PackageBuilder and captures locals of a test by reference.
    // Clearing it here covers a test that returns early at a failed ASSERT.
    PackageBuilder::SetDefaultProgress({});
    PackageJobTest::TearDown();
  }
  // Two chapters of the same file name in different folders, each placing
  // its own photo.png, and an appendix that is not selected.
  fs::path Book() {
    const fs::path work = Work();
    for (const char* part : {"part1", "part2"}) {
      doc::ImageSpec spec;
      // The fifth character tells the parts apart: part1 gets a photo 8 wide and part2 one 12
      // wide. The two files then differ in content, so a digest shows which photo was copied under
      // which name.
      spec.width = part[4] == '1' ? 8 : 12;
      doc::ImageFileWriter::WritePng(fFolder.Write(std::string("work/") + part + "/photo.png", ""), spec);
      testsupport::DocumentBuilder chapter("chapter");
      chapter.Text(1, part).Graphic(2, "photo.png");
      // The link path is relative to the chapter's own folder, so the link is updated against that
      // folder and not against the book's.
      doc::LinkResolver::Update(chapter.LastFrame().graphic->link, work / part);
      chapter.Save(work / part);
    }
    testsupport::DocumentBuilder("appendix").Text(1, "Appendix").Save(work);
    doc::Book book;
    book.documents = {{"part1/chapter.lydoc", true}, {"part2/chapter.lydoc", true}, {"appendix.lydoc", false}};
    doc::BookFile::Save(book, work / "novel.lybook");
    fs::create_directories(Out());
    return work / "novel.lybook";
  }
  InterfacePtr<IBookPackageJob> JobForBook(const fs::path& file, const std::string& name = "novel Folder") {
    IBook* book = nullptr;
    // EXPECT is used because GoogleTest's ASSERT macros return without a value and so do not
    // compile in a function that returns one. Callers must assert the job themselves.
    EXPECT_EQ(Utils<IBookUtils>()->OpenBook(LYFile(file), &book), kSuccess);
    InterfacePtr<IBookPackageJob> job(CreateObject2<IBookPackageJob>(kBookPackageJobBoss));
    EXPECT_TRUE(job && job->InitWithBook(book) == kSuccess);
    if (job) job->SetPackageFolder(LYFile(Out() / name));
    return job;
  }
};

TEST_F(BookPackageJobTest, PackagesTheSelectedDocumentsAndTheBookNamesTheirCopies) {
  const fs::path file = Book();
  const auto before = Snapshot(Work());
  InterfacePtr<IBookPackageJob> job = JobForBook(file);
  ASSERT_TRUE(job);
  ASSERT_EQ(job->Run(), IPackageJob::kSuccess) << job->GetLastRunDetail().GetUTF8String();
  const fs::path package = Out() / "novel Folder";
  EXPECT_TRUE(layoria::package::PackageManifest::Verify(package).fProblems.empty());

  const doc::Book copy = doc::BookFile::Load(package / "novel.lybook");
  ASSERT_EQ(copy.documents.size(), 3u);
  EXPECT_EQ(copy.documents[0].path, "chapter.lydoc");
  EXPECT_EQ(copy.documents[1].path, "chapter (2).lydoc");
  // The appendix stays where it is, so the path in the book's copy must lead from the package back
  // to the original. Comparing the files themselves allows either a relative or an absolute path.
  EXPECT_TRUE(fs::equivalent(copy.documents[2].Resolve(package), Work() / "appendix.lydoc"))
      << "the appendix is not packaged: " << copy.documents[2].path;
  EXPECT_FALSE(fs::exists(package / "appendix.lydoc"));

  const auto files = Snapshot(package);
  EXPECT_EQ(files.at("Links/photo.png"), before.at("part1/photo.png"));
  EXPECT_EQ(files.at("Links/photo (2).png"), before.at("part2/photo.png"));
  for (const char* name : {"chapter.lydoc", "chapter (2).lydoc"}) {
    SCOPED_TRACE(name);
    const doc::Document chapter = doc::DocumentFile::Load(package / name);
    // Frame 0 is the chapter's text and frame 1 its photo. Resolving from the package folder shows
    // that each copied chapter finds its own renamed photo.
    EXPECT_EQ(doc::LinkResolver::Resolve(chapter.pages[0].frames[1].graphic->link, package).status,
              doc::LinkStatus::Normal);
  }
  EXPECT_EQ(Snapshot(Work()), before);
  EXPECT_EQ(CountPartialFolders(Out()), 0);
}

TEST_F(BookPackageJobTest, TheBooksOwnCodes) {
  const struct {
    const char* fName;
    int32 fCode;
    bool fLyml, fPdf;
    std::vector<std::string> fInTheWay;  // folders made where these files of the package go
  } cases[] = {
      {"LYML", IPackageJob::kBookLYMLError, true, false, {"chapter.lyml"}},
      {"PDF", IPackageJob::kBookPDFError, false, true, {"chapter (2).pdf"}},
      {"LYML and PDF", IPackageJob::kBookLYMLAndPDFError, true, true, {"chapter.lyml", "chapter.pdf"}},
      {"existing folder", IPackageJob::kCannotCreateFolders, false, false, {}},
      {"both exports", IPackageJob::kSuccess, true, true, {}},
  };
  const fs::path file = Book();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fName);
    const std::string name = std::string(c.fName) + " Folder";
    // The target folder is made before the snapshot below, so that the snapshot describes the
    // state a refused run must leave.
    if (c.fCode == IPackageJob::kCannotCreateFolders) fs::create_directories(Out() / name);
    const auto out = Snapshot(Out());
    // Finds the partial folder by its name and puts a folder where an export should go. The inner
    // x keeps that folder from being empty, so a file cannot simply take its place. Later calls
    // find the folders already there and change nothing, and returning true lets the run go on.
    PackageBuilder::SetDefaultProgress([&](std::uint64_t, std::uint64_t) {
      for (const auto& entry : fs::directory_iterator(Out()))
        if (entry.path().filename().string().find(".partial-") != std::string::npos)
          for (const std::string& blocked : c.fInTheWay) fs::create_directories(entry.path() / blocked / "x");
      return true;
    });
    InterfacePtr<IBookPackageJob> job = JobForBook(file, name);
    ASSERT_TRUE(job);
    job->SetCreateLYML(c.fLyml);
    job->SetCreatePDF(c.fPdf);
    // In the PDF case only the second chapter's export is blocked, so one chapter's failure is
    // enough to fail the whole book.
    EXPECT_EQ(job->Run(), c.fCode) << job->GetLastRunDetail().GetUTF8String();
    PackageBuilder::SetDefaultProgress({});
    EXPECT_EQ(CountPartialFolders(Out()), 0);
    if (c.fCode == IPackageJob::kSuccess) {
      for (const char* made : {"chapter.lyml", "chapter (2).lyml", "chapter.pdf", "chapter (2).pdf"})
        EXPECT_TRUE(fs::is_regular_file(Out() / name / made)) << made;
      EXPECT_TRUE(job->AfterReport());
    } else {
      EXPECT_EQ(Snapshot(Out()), out);
      EXPECT_FALSE(job->AfterReport());
    }
  }
}

TEST_F(BookPackageJobTest, ADocumentThatCannotBeReadStopsTheRun) {
  const fs::path file = Book();
  // The book still lists the chapter, and opening the book and initialising the job succeed
  // without it; the loss shows only when the job runs.
  fs::remove(Work() / "part2/chapter.lydoc");
  InterfacePtr<IBookPackageJob> job = JobForBook(file);
  ASSERT_TRUE(job);
  EXPECT_EQ(job->Run(), IPackageJob::kCannotCopyDocument);
  EXPECT_NE(job->GetLastRunDetail().GetUTF8String().find("part2/chapter.lydoc"), std::string::npos);
  EXPECT_FALSE(fs::exists(Out() / "novel Folder"));
}

}  // namespace
}  // namespace package_job_test
