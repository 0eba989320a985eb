// The book package data: the documents a book packages, gathered together
// (fonts once, links per document), the book's own answers, and a chapter
// that cannot be read.
#include <gtest/gtest.h>

#include "host/core/ErrorUtils.h"
#include "host/core/IApplication.h"
#include "host/core/IObjectModel.h"
#include "host/core/ISession.h"
#include "host/core/Utils.h"
#include "host/doc/IBook.h"
#include "host/doc/IBookPrintData.h"
#include "host/doc/IBookUtils.h"
#include "host/package/IBookPackageData.h"
#include "host/package/IPackageTarget.h"
#include "host/package/IPrintSettingsSummary.h"
#include "host/ui/IBoolData.h"
#include "layoria/doc/ImageFileWriter.h"
#include "layoria/doc/LinkResolver.h"
#include "tests/package_data/PackageDataFixture.h"
#include "tests/support/DocumentBuilder.h"

namespace package_data_test {
namespace {

namespace doc = layoria::doc;
namespace fs = std::filesystem;

// Builds a small book on disk, opens it and checks what the package data gathers across its
// chapters. Book writes the chapters and the book file, and DataFor opens that file and ties a new
// data object to the book. Most answers exist only after GatherData, which reports its outcome
// through the global error code. Problems such as a missing font still leave usable data, while
// gathering without a book fails outright.
class BookPackageDataTest : public PackageDataTest {
 protected:
  // Two chapters that share a missing font; the first places a missing
  // file, the second a linked one and carries a plug-in's data and print
  // settings. The book file is |bookJson|.
  fs::path Book(const std::string& bookJson) {
    // Write creates the file and its folder entry, and the image is then written to the path it
    // returns. No such file is made for gone.png, which is why that link is missing.
    doc::ImageFileWriter::WritePng(fFolder.Write("Links/ok.png", ""), doc::ImageSpec{});
    testsupport::DocumentBuilder("one")
        .Text(1, "One")
        .Font("Nowhere Sans")
        .Graphic(2, "Links/gone.png")
        .Save(fFolder.Path());
    testsupport::DocumentBuilder two("two");
    two.Text(1, "Two").Text(2, "Again").Font("Nowhere Sans").Graphic(3, "Links/ok.png");
    // The link is resolved before the chapter is saved, so the saved document records it as
    // linked.
    doc::LinkResolver::Update(two.LastFrame().graphic->link, fFolder.Path());
    two.Document().plugins = {{0x77, "Annotations"}};
    two.Document().print.values = {{"printer", std::string("Chapter Printer")}};
    two.Save(fFolder.Path());
    return fFolder.Write("book.lybook", bookJson);
  }
  // The checks in here do not stop the test, so each caller asserts on the returned pointer before
  // using it.
  InterfacePtr<IBookPackageData> DataFor(const fs::path& bookFile) {
    IBook* book = nullptr;
    EXPECT_EQ(Utils<IBookUtils>()->OpenBook(LYFile(bookFile), &book), kSuccess);
    InterfacePtr<IBookPackageData> data(CreateObject2<IBookPackageData>(kBookPackageDataBoss));
    EXPECT_TRUE(data && data->InitWithBook(book) == kSuccess);
    return data;
  }
};

// The style source counts from zero, so 1 is two.lydoc, the chapter with the print settings. The
// book's own print data overrides only the copies.
constexpr const char* kBothChapters = R"({"format": "layoria-book", "version": 1,
  "documents": [{"path": "one.lydoc"}, {"path": "two.lydoc"}], "pagination": "oddPage", "styleSource": 1,
  "print": {"copies": 2}})";

TEST_F(BookPackageDataTest, GathersEveryChapterTogether) {
  InterfacePtr<IBookPackageData> data = DataFor(Book(kBothChapters));
  ASSERT_TRUE(data);
  EXPECT_FALSE(data->IsDataAvailable());
  data->GatherData();
  // The missing font and the missing link make this a problem, not a failure: the lists and counts
  // below are still filled.
  EXPECT_EQ(ErrorUtils::ZmGetGlobalErrorCode(), kPackageGatherProblem);
  int16 status = 0;
  int32 used = 0, missing = 0, embedded = 0, incomplete = 0, protectedFonts = 0, installed = 0;
  data->GetFontCounts(status, used, missing, embedded, incomplete, protectedFonts, installed);
  EXPECT_EQ(used, 2) << "DejaVu Sans and Nowhere Sans, each once";
  // Both chapters lack Nowhere Sans, but the fonts are merged across the book, so it counts once.
  EXPECT_EQ(missing, 1);
  std::vector<PackageLinkRecord> links;
  ASSERT_TRUE(data->GetLinkList(links));
  ASSERT_EQ(links.size(), 2u);
  EXPECT_EQ(links[0].fDocumentIndex, 0);
  EXPECT_EQ(links[0].fState, PackageLinkRecord::kMissing);
  EXPECT_EQ(links[1].fDocumentIndex, 1);
  EXPECT_EQ(links[1].fState, PackageLinkRecord::kLinked);
  // The same vector is reused and its contents are replaced: it held two links and now has only
  // the second chapter's one.
  ASSERT_TRUE(data->GetDocumentLinkList(1, links));
  ASSERT_EQ(links.size(), 1u);
  EXPECT_EQ(links[0].fName.GetUTF8String(), "ok.png");
  EXPECT_EQ(data->GetDocumentIndexes(), (std::vector<int32>{0, 1}));
  EXPECT_EQ(data->CountDocumentsPackaged(), 2);
  EXPECT_EQ(data->GetPaginationOption(), 1);
  ASSERT_EQ(data->GetPlugInNames().size(), 1u);
  EXPECT_EQ(data->GetPlugInNames()[0].GetUTF8String(), "Annotations");
  EXPECT_EQ(data->GetPrintSettingsText().GetUTF8String(), "Printer: Chapter Printer; PPD: none; Output: Composite");
  // Being ready and being free of problems are separate answers. A missing font or link does not
  // stop the book from being packaged.
  EXPECT_TRUE(data->IsReadyToPackage());
  EXPECT_FALSE(data->HasNoProblems());
}

TEST_F(BookPackageDataTest, PackagesTheSelectedChaptersAndKeepsItsChoices) {
  InterfacePtr<IBookPackageData> data = DataFor(Book(R"({"format": "layoria-book", "version": 1,
    "documents": [{"path": "one.lydoc"}, {"path": "two.lydoc", "selected": true}]})"));
  ASSERT_TRUE(data);
  // Set before gathering. The selected chapter's single link is fine, so a list of problems only
  // comes out empty.
  data->SetShowLinkProblemsOnly(true);
  data->GatherData();
  // One chapter is marked as selected, so only index 1 is packaged. With no marks, as in the test
  // above, both are.
  EXPECT_EQ(data->GetDocumentIndexes(), (std::vector<int32>{1}));
  std::vector<PackageLinkRecord> links;
  ASSERT_TRUE(data->GetLinkList(links));
  EXPECT_TRUE(links.empty()) << "the selected chapter's only link is linked";
  InterfacePtr<IBookPackageData> again(CreateObject2<IBookPackageData>(kBookPackageDataBoss));
  // A second object set up with the same book finds the choice and the gathered data already
  // there, without gathering again.
  ASSERT_EQ(again->InitWithBook(data->GetBook()), kSuccess);
  EXPECT_TRUE(again->GetShowLinkProblemsOnly());
  EXPECT_TRUE(again->IsDataAvailable());
}

TEST_F(BookPackageDataTest, AChapterThatCannotBeReadIsLeftOutAndReported) {
  InterfacePtr<IBookPackageData> data = DataFor(Book(R"({"format": "layoria-book", "version": 1,
    "documents": [{"path": "two.lydoc"}, {"path": "three.lydoc"}]})"));
  ASSERT_TRUE(data);
  // Answered before anything is gathered: three.lydoc was never written, so the book cannot be
  // packaged as it stands.
  EXPECT_FALSE(data->IsReadyToPackage());
  data->GatherData();
  EXPECT_EQ(ErrorUtils::ZmGetGlobalErrorCode(), kPackageGatherProblem);
  std::vector<PackageLinkRecord> links;
  ASSERT_TRUE(data->GetLinkList(links));
  // The one link is that of two.lydoc. The unreadable chapter adds nothing, but does not cost the
  // readable one its data.
  EXPECT_EQ(links.size(), 1u);
  InterfacePtr<IBookPackageData> none(CreateObject2<IBookPackageData>(kBookPackageDataBoss));
  EXPECT_NE(none->InitWithBook(nullptr), kSuccess);
  none->GatherData();
  // Without a book there is nothing to gather, and the code is the failure one, not the problem
  // one seen above.
  EXPECT_EQ(ErrorUtils::ZmGetGlobalErrorCode(), kPackageGatherFailed);
}

TEST_F(BookPackageDataTest, TheTargetAndThePrintSummaryOfABook) {
  InterfacePtr<IBookPackageData> data = DataFor(Book(kBothChapters));
  ASSERT_TRUE(data);
  IBook* book = data->GetBook();
  ISession* session = GetExecutionContextSession();
  InterfacePtr<IApplication> application(session->QueryApplication());
  // The target is an interface of the application object, so it is reached through the session and
  // not created here.
  InterfacePtr<IPackageTarget> target(application);
  ASSERT_TRUE(target);
  target->SetTarget(book, true);
  EXPECT_TRUE(target->IsBook());
  EXPECT_EQ(target->GetBook(), book);

  // The style-source chapter's settings, with the book's own over them.
  InterfacePtr<IPrintSettingsSummary> summary(CreateObject2<IPrintSettingsSummary>(kPrintSettingsSummaryBoss));
  ASSERT_TRUE(summary);
  ASSERT_TRUE(summary->SetDocument(Open(fFolder.Path() / "two.lydoc")));
  InterfacePtr<IBookPrintData> bookPrint(book, IID_IBOOKPRINTDATA);
  summary->SetBookPrintData(bookPrint.get());
  EXPECT_EQ(summary->GetCopies().GetUTF8String(), "Copies: 1") << "not a book until the flag says so";
  InterfacePtr<IBoolData> isBook(summary);
  // The summary uses the book's print data only once this flag is set: copies go from the
  // chapter's 1 to the book's 2. The book names no printer, so the chapter's printer stays.
  isBook->Set(true);
  EXPECT_EQ(summary->GetCopies().GetUTF8String(), "Copies: 2");
  EXPECT_EQ(summary->GetPrinter().GetUTF8String(), "Printer: Chapter Printer");
  // Passing null clears the target, so the application no longer refers to this test's book.
  target->SetTarget(nullptr, true);
  EXPECT_EQ(target->GetBook(), nullptr);
}

}  // namespace
}  // namespace package_data_test
