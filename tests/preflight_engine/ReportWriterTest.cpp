// The report writer: the proposed file and its types, and the HTML, JSON
// and text reports of a small document and of a book.
#include "PreflightTestFixture.h"

#include <fstream>
#include <sstream>

#include "host/core/LocaleSetting.h"
#include "host/preflight/IPreflightReportWriter.h"
#include "host/preflight/PreflightCmdUtils.h"
#include "layoria/doc/DocumentFile.h"
#include "layoria/preflight/ReportFacts.h"

namespace preflight_engine_test {
namespace {

// Each test starts from a document that has been opened and checked until the engine settles, and
// takes the report writer from the same object as the results tree, so a report is always about
// that tree. Tests write a report into the fixture's folder, read the file back whole and search
// it for exact pieces of markup, JSON or text. The extension of the file name alone picks the
// format.
class ReportWriterTest : public PreflightEngineTest {
protected:
  void SetUp() override {
    PreflightEngineTest::SetUp();
    doc::Document model = ProblemDocument("brochure.lydoc");
    // The document has a path in the test's folder from the start, though nothing is saved there:
    // the proposed report folder and the relative paths in the reports are worked out from it.
    model.file = fFolder.Path() / "brochure.lydoc";
    // A frame name that is markup itself shows up as a tag in any HTML report that copies it
    // unescaped.
    model.pages[0].frames[1].name = "<script>alert(1)</script> & more";
    fDocument = &Open(model);
    // The results are fetched only once the engine has settled, so that they hold the finished
    // check.
    Engine().RunUntilSettled();
    fResults = ResultsOf(*fDocument);
    ASSERT_TRUE(fResults);
    fWriter = InterfacePtr<IPreflightReportWriter>(fResults.get(), IID_IPREFLIGHTREPORTWRITER);
    ASSERT_TRUE(fWriter);
  }
  // A file that can't be opened reads as an empty string rather than failing here, so callers
  // first assert that the write succeeded.
  static std::string Read(const LYFile& file) {
    std::ifstream in(file.GetFileSystemPath());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // Writes as a single document, not a book, under the default profile's name. Unless told
  // otherwise it asks not to replace an existing file, so a test that writes the same name twice
  // must pass true.
  ErrorCode Write(const char* name, bool overwrite = false) {
    return fWriter->WriteReport(WideString("brochure.lydoc"), false, ZmString(kDefaultProfileNameKey),
                                LYFile(fFolder.Path() / name), overwrite);
  }

  OpenDocument* fDocument = nullptr;
  InterfacePtr<IPreflightResults> fResults;
  InterfacePtr<IPreflightReportWriter> fWriter;
};

TEST_F(ReportWriterTest, TheProposedFileIsBesideTheDocumentWithHTMLFirst) {
  LYFile file;
  std::vector<IPreflightReportWriter::FileType> types;
  ASSERT_EQ(fWriter->GetDefaultReportFile(WideString("brochure.lydoc"), false, ZmString(), &file, &types), kSuccess);
  EXPECT_EQ(file.GetFolder(), LYFile(fFolder.Path()));
  // The document's own extension is dropped before the suffix goes on: brochure.lydoc gives
  // "brochure Preflight Report.html".
  EXPECT_EQ(file.GetName(), WideString("brochure Preflight Report.html"));
  ASSERT_EQ(types.size(), 3u);
  EXPECT_EQ(types[0].first, WideString("*.html"));
  EXPECT_EQ(types[0].second, WideString("HTML report"));
  EXPECT_EQ(types[1].first, WideString("*.json"));
  // Without a place to put the file the call is refused with an error, even though the list of
  // types could be filled.
  EXPECT_EQ(fWriter->GetDefaultReportFile(WideString("x"), false, ZmString(), nullptr, &types), kInvalidParameterError);
}

TEST_F(ReportWriterTest, TheHTMLReportShowsEveryProblemWithItsTextEscaped) {
  ASSERT_EQ(Write("report.html"), kSuccess);
  const std::string html = Read(LYFile(fFolder.Path() / "report.html"));
  // Searching backwards from position 0 can match only at the very start, so this requires the
  // report to begin with the doctype.
  EXPECT_EQ(html.rfind("<!DOCTYPE html>", 0), 0u);
  EXPECT_NE(html.find("<title>Preflight report: brochure.lydoc</title>"), std::string::npos);
  EXPECT_NE(html.find("<td>[Basic]</td>"), std::string::npos) << "the profile's name, translated";
  EXPECT_NE(html.find("<td class=\"errors\">4</td>"), std::string::npos);
  for (const char* shown : {"Links", "Missing links", "photo.png", "Text", "Missing fonts", "MissingSans Regular",
                            "Overset text", "&lt;script&gt;alert(1)&lt;/script&gt; &amp; more"})
    EXPECT_NE(html.find(shown), std::string::npos) << shown;
  // This covers the whole page, so it would also fail if the report's own markup held a bare
  // script tag.
  EXPECT_EQ(html.find("<script>"), std::string::npos) << "text from the document is never markup";
}

// The report reads in the user's language and direction, names each rule by
// its ID and counts the problems of each page.
TEST_F(ReportWriterTest, TheHTMLReportHasTheLanguageRuleIDsAndAPageIndex) {
  const struct {
    const char* fLocale;
    const char* fRoot;
  } cases[] = {{"en_US", "<html lang=\"en\" dir=\"ltr\">"}, {"he_IL", "<html lang=\"he\" dir=\"rtl\">"}};
  // The locale is set for one pass of the loop. Both passes write the same file, hence the
  // overwrite.
  for (const auto& c : cases) {
    LocaleSetting::ScopedLocale locale(c.fLocale);
    ASSERT_EQ(Write("report.html", true), kSuccess);
    const std::string html = Read(LYFile(fFolder.Path() / "report.html"));
    EXPECT_NE(html.find(c.fRoot), std::string::npos) << c.fLocale;
    // The same words are expected under both locales: the rule's ID and its severity label don't
    // change with the language of the page.
    EXPECT_NE(html.find("<code class=\"rule-id\">LYPF_MissingFonts</code> <span class=\"severity error\">error</span>"),
              std::string::npos)
        << c.fLocale;
  }
  // What is on disk now is the report of the last case, the right-to-left one, so these checks
  // look for markup and numbers, not translated words.
  const std::string html = Read(LYFile(fFolder.Path() / "report.html"));
  EXPECT_NE(html.find("<table class=\"pages\">"), std::string::npos);
  EXPECT_NE(html.find("<tr><td>1</td><td>"), std::string::npos) << html;
}

// Each checked document's pages, fonts, links and inks, what is wrong with
// them said; the document's file named from the report's folder.
TEST_F(ReportWriterTest, TheHTMLReportTellsTheDocumentsFacts) {
  // The writer doesn't create missing folders. Being one level below the document makes its path
  // come out as ../brochure.lydoc.
  std::filesystem::create_directories(fFolder.Path() / "reports");
  ASSERT_EQ(Write("reports/report.html"), kSuccess);
  const std::string html = Read(LYFile(fFolder.Path() / "reports/report.html"));
  const std::size_t facts = html.find("<h2>Document facts</h2>\n<table class=\"facts\">");
  ASSERT_NE(facts, std::string::npos) << html;
  // Only the facts table is searched, because the same names also occur among the problems and
  // would hide a missing fact.
  const std::string row = html.substr(facts, html.find("</table>", facts) - facts);
  // The list's type is deduced, which needs every element to be of one type, so bare literals are
  // wrapped in std::string.
  for (const std::string& shown :
       {std::string("<td>brochure.lydoc</td><td class=\"file\">../brochure.lydoc</td>"),
        "<td class=\"pages\">" + std::to_string(fDocument->fModel->pages.size()) + "</td>",
        std::string("MissingSans Regular <span class=\"state\">missing</span>"),
        std::string("/nonexistent/photo.png <span class=\"state\">missing</span>"), std::string("<li>Process Black</li>")})
    EXPECT_NE(row.find(shown), std::string::npos) << shown << "\n" << row;
  // The details name files from the report's folder too, where they can.
  EXPECT_NE(html.find("<dd>/nonexistent/photo.png</dd>"), std::string::npos) << "nothing but the root in common";
}

TEST(ReportFactsTest, PathsAreShownFromTheReportsFolderWhereTheyCan) {
  const struct {
    const char* fPath;
    const char* fBase;  // the document's folder, for a relative path
    const char* fShown;
  } cases[] = {
      {"/work/reports/a.png", "", "a.png"},
      {"/work/docs/Links/a.png", "", "../docs/Links/a.png"},
      {"/work/reports/../docs/a.png", "", "../docs/a.png"},
      {"Links/a.png", "/work/docs", "../docs/Links/a.png"},
      {"/elsewhere/a.png", "", "/elsewhere/a.png"},  // only the root in common
      {"Links/a.png", "", "Links/a.png"},             // no folder to take it from
  };
  // For /work/docs/Links/a.png the common part is /work, so the path climbs once out of reports
  // and goes down again: ../docs/Links/a.png. A relative path is first joined to its base, and
  // ".." inside a path is resolved before comparing.
  for (const auto& c : cases)
    EXPECT_EQ(layoria::preflight::ReportFacts::ShownPath(c.fPath, "/work/reports", c.fBase), c.fShown) << c.fPath;
}

TEST_F(ReportWriterTest, TheJSONReportHoldsTheTree) {
  ASSERT_EQ(Write("report.json"), kSuccess);
  const nlohmann::json report = nlohmann::json::parse(Read(LYFile(fFolder.Path() / "report.json")));
  EXPECT_EQ(report["format"], "layoria-preflight-report");
  EXPECT_EQ(report["kind"], "document");
  EXPECT_EQ(report["name"], "brochure.lydoc");
  EXPECT_EQ(report["errors"], 4);
  // The report is const, and indexing a const JSON array past its end is undefined, so the size is
  // asserted before the first record is used.
  ASSERT_EQ(report["records"].size(), 2u);
  const nlohmann::json& links = report["records"][0];
  EXPECT_EQ(links["kind"], "category");
  EXPECT_EQ(links["name"], "Links");
  // A category counts the errors of everything below it: two of the report's four are under Links.
  EXPECT_EQ(links["errors"], 2);
  // From the category the path goes down through two more levels of grouping to the instance
  // itself.
  const nlohmann::json& photo = links["children"][0]["children"][0]["children"][0];
  EXPECT_EQ(photo["kind"], "instance");
  EXPECT_EQ(photo["severity"], "error");
  EXPECT_EQ(photo["name"], "photo.png");
  // The page is text, unlike the error counts, since page numbers need not be digits.
  EXPECT_EQ(photo["page"], "1");
  EXPECT_EQ(photo["details"][0]["label"], "File");
  // The key joins the rule's ID, the kind of problem, the link's path and the frame's ID.
  EXPECT_EQ(photo["key"], "LYPF_MissingModifiedGraphics/missing/link:/nonexistent/photo.png@frame:3");
}

TEST_F(ReportWriterTest, ExistingFilesAndUnknownTypesAreNotWritten) {
  ASSERT_EQ(Write("report.txt"), kSuccess);
  const LYFile text(fFolder.Path() / "report.txt");
  const std::string first = Read(text);
  EXPECT_NE(first.find("Overset text [LYPF_OversetText, error] (1)"), std::string::npos) << first;
  EXPECT_NE(first.find("Text does not fit the frame and is not shown.\n"), std::string::npos) << "with what is wrong: " << first;
  { std::ofstream(text.GetFileSystemPath()) << "mine"; }
  // The stream above is closed at the end of its braces, so "mine" is on disk by now. A refused
  // write must leave it untouched.
  EXPECT_EQ(Write("report.txt"), kAlreadyExistsError);
  EXPECT_EQ(Read(text), "mine");
  EXPECT_EQ(Write("report.txt", true), kSuccess);
  EXPECT_NE(Read(text), "mine");
  EXPECT_EQ(Write("report.pdf"), kInvalidParameterError);
  // The type is refused before anything is created, so not even an empty file stays behind.
  EXPECT_FALSE(LYFile(fFolder.Path() / "report.pdf").Exists());
  EXPECT_EQ(Write("no/such/folder/report.html"), kFileError);
}

TEST_F(ReportWriterTest, ABookReportListsItsDocuments) {
  // A book names its documents by file, so this one has to exist on disk although it is also open.
  doc::DocumentFile::Save(*fDocument->fModel, fFolder.Path() / "brochure.lydoc");
  IPreflightResults* raw = nullptr;
  ASSERT_EQ(PreflightCmdUtils::RunBookPreflight(nullptr, nullptr, {LYFile(fFolder.Path() / "brochure.lydoc")}, nullptr,
                                                &raw),
            kSuccess);
  InterfacePtr<IPreflightResults> book(raw);
  InterfacePtr<IPreflightReportWriter> writer(book.get(), IID_IPREFLIGHTREPORTWRITER);
  const LYFile file(fFolder.Path() / "book.json");
  ASSERT_EQ(writer->WriteReport(WideString("Catalog"), true, ZmString(), file, false), kSuccess);
  const nlohmann::json report = nlohmann::json::parse(Read(file));
  EXPECT_EQ(report["kind"], "book");
  // In a book's tree the top level holds documents, where a single document's report has
  // categories.
  ASSERT_EQ(report["records"].size(), 1u);
  EXPECT_EQ(report["records"][0]["kind"], "document");
  EXPECT_EQ(report["records"][0]["name"], "brochure.lydoc");
  EXPECT_EQ(report["records"][0]["errors"], 4) << "the open document, as it is in memory";
  // The HTML tells the facts of each document of the book, a row each.
  const LYFile html(fFolder.Path() / "book.html");
  ASSERT_EQ(writer->WriteReport(WideString("Catalog"), true, ZmString(), html, false), kSuccess);
  const std::string shown = Read(html);
  EXPECT_NE(shown.find("<tr><td>brochure.lydoc</td><td class=\"file\">brochure.lydoc</td><td class=\"pages\">"),
            std::string::npos)
      << shown;
  // Report and document lie in the same folder, so the path shrinks to the bare file name.
  EXPECT_NE(shown.find("<dd>brochure.lydoc</dd>"), std::string::npos) << "the document's file, from the report's folder";
}

}  // namespace
}  // namespace preflight_engine_test
