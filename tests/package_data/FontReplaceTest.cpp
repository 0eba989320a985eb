// The Find Font dialog's work: one font replaced by another throughout the
// document, pages, masters and overset text alike, as one undo step; its
// runs found one at a time in the document's order and replaced one at a
// time.
#include <gtest/gtest.h>

#include "host/core/CmdUtils.h"
#include "host/core/ICommandProcessor.h"
#include "host/core/Utils.h"
#include "host/doc/IDocument.h"
#include "host/package/IFontReplaceUtils.h"
#include "tests/package_data/PackageDataFixture.h"
#include "tests/support/DocumentBuilder.h"

namespace package_data_test {
namespace {

namespace doc = layoria::doc;

// Adds nothing to the shared fixture, but gives the test a suite name of its own.
class FontReplaceTest : public PackageDataTest {};

// Puts the same font into a page's text, its overset text and a master, replaces it in one call,
// and follows the font counts through the replacement and its undo.
TEST_F(FontReplaceTest, ReplacesEverywhereAsOneUndoStep) {
  testsupport::DocumentBuilder builder("replace");
  builder.Text(1, "Seen").Font("Nowhere Sans");
  // This is a copy, made before the overset text is added, so the master gets only the run "Seen".
  doc::Frame master = builder.LastFrame();
  // The copy still has the page frame's number. It gets 3 because 1 and 2 are used on the page.
  master.id = 3;
  // Overset comes before Text(2), so the paragraph belongs to frame 1 and is in Nowhere Sans too.
  // Together with "Seen" and the master's run that makes the three runs expected below.
  builder.Overset("left over").Text(2, "Fine");
  builder.Document().masters.push_back(doc::MasterPage{"A-Master", {master}});
  // The page refers to its master by name, so this text must match the one given to MasterPage.
  builder.LastPage().master = "A-Master";
  IDocument* document = Open(builder.Save(fFolder.Path()));
  InterfacePtr<IDocumentPackageData> data = DataFor(document);
  ASSERT_TRUE(data);
  data->GatherData();
  // Fonts are counted here, not runs: three runs in Nowhere Sans are one missing font.
  ASSERT_EQ(FontCountsOf(data.get()).missing, 1);

  Utils<IFontReplaceUtils> fonts;
  ASSERT_EQ(fonts->GetDocumentFonts(document).size(), 2u);
  EXPECT_EQ(fonts->ReplaceFont(document, {WideString("Nowhere Sans"), WideString("Regular")},
                               {WideString("DejaVu Sans"), WideString("Book")}),
            3)
      << "the page's run, its overset run and the master's run";
  // Two fonts become one, because the replacement is the font frame 2 already had.
  ASSERT_EQ(fonts->GetDocumentFonts(document).size(), 1u);
  // Gathered again after the replacement, and again after the undo, so that the counts are those
  // of the changed text.
  data->GatherData();
  EXPECT_EQ(FontCountsOf(data.get()).missing, 0);
  IDataBase* db = ::GetDataBase(document);
  ICommandProcessor* processor = CmdUtils::GetCommandProcessor();
  EXPECT_EQ(processor->CountUndoSteps(db), 1);
  EXPECT_EQ(processor->GetUndoName(db).GetUTF8String(), "kReplaceFontCmd");
  ASSERT_EQ(processor->Undo(db), kSuccess);
  data->GatherData();
  EXPECT_EQ(FontCountsOf(data.get()).missing, 1);

  // A font the document does not use changes nothing and leaves no step.
  EXPECT_EQ(fonts->ReplaceFont(document, {WideString("Other"), WideString("Bold")}, {WideString("DejaVu Sans"), {}}),
            0);
  // The undo above took back the only step, so a count of 0 shows that the call without a match
  // added none.
  EXPECT_EQ(processor->CountUndoSteps(db), 0);
  EXPECT_EQ(fonts->ReplaceFont(nullptr, {WideString("Nowhere Sans"), {}}, {WideString("DejaVu Sans"), {}}), -1);
  EXPECT_EQ(fonts->ReplaceFont(document, {WideString("Nowhere Sans"), {}}, {WideString(), {}}), -1);
}

// Runs of "Nowhere Sans": two on page 1 and an overset paragraph there, one on
// page 2, one on the master (stored before the pages).
class FontRunsTest : public PackageDataTest {
 protected:
  // Returns null when the file cannot be opened, which the tests check first.
  IDocument* OpenRuns() {
    testsupport::DocumentBuilder builder("runs");
    builder.Text(1, "Seen").Font("Nowhere Sans");
    // Copied while the frame holds one run. The text changed below is the copy's, so page 1 keeps
    // "Seen" and the two can be told apart in the results.
    doc::Frame master = builder.LastFrame();
    master.id = 3;
    master.text->paragraphs[0].runs[0].text = "Master";
    // Run adds a second run to the first paragraph of frame 1, and Overset adds a second
    // paragraph. Counted from 0, " again" is paragraph 0, run 1, and "left over" is paragraph 1,
    // run 0.
    builder.Run(" again").Overset("left over").Text(2, "Fine").AddPage().Text(4, "Later").Font("Nowhere Sans");
    builder.Document().masters.push_back(doc::MasterPage{"A-Master", {master}});
    builder.Document().pages[0].master = "A-Master";
    return Open(builder.Save(fFolder.Path()));
  }
  const IFontReplaceUtils::Font fNowhere{WideString("Nowhere Sans"), WideString("Regular")};
  const IFontReplaceUtils::Font fDejaVu{WideString("DejaVu Sans"), WideString("Book")};
};

TEST_F(FontRunsTest, FindsRunsInPageOrderThenOnMastersAndStartsAgain) {
  IDocument* document = OpenRuns();
  ASSERT_TRUE(document);
  Utils<IFontReplaceUtils> fonts;
  // Each row is searched for from the run of the row before. The sixth row repeats the first,
  // because after the master's run the search begins again. A run on a master has page index -1,
  // as it is on no page.
  const struct {
    const char* text;
    uint32 frame;
    int32 paragraph, run, page;
  } expected[] = {{"Seen", 1, 0, 0, 0},  {" again", 1, 0, 1, 0},  {"left over", 1, 1, 0, 0},
                  {"Later", 4, 0, 0, 1}, {"Master", 3, 0, 0, -1}, {"Seen", 1, 0, 0, 0}};
  IFontReplaceUtils::Occurrence at;
  // Null for the first search only, which then starts at the beginning.
  const IFontReplaceUtils::Occurrence* after = nullptr;
  for (const auto& e : expected) {
    SCOPED_TRACE(e.text);
    IFontReplaceUtils::Occurrence found;
    ASSERT_TRUE(fonts->FindNext(document, fNowhere, after, &found));
    EXPECT_EQ(found.fText.GetUTF8String(), e.text);
    EXPECT_EQ(found.fFrameID, e.frame);
    EXPECT_EQ(found.fParagraph, e.paragraph);
    EXPECT_EQ(found.fRun, e.run);
    EXPECT_EQ(found.fPageIndex, e.page);
    // Copied out of the loop body, because found ends with each round while the pointer set below
    // is still used in the next.
    at = found;
    after = &at;
  }
  // Names compare as the font manager compares them; a frame that has gone
  // starts the search again; a font without runs is not found.
  IFontReplaceUtils::Occurrence found;
  IFontReplaceUtils::Occurrence gone;
  // No frame has this number, so there is no place to go on from and the first run is found.
  gone.fFrameID = 99;
  // Other letters, two blanks and an empty style still match "Nowhere Sans Regular".
  ASSERT_TRUE(fonts->FindNext(document, {WideString("nowhere  sans"), WideString("")}, &gone, &found));
  EXPECT_EQ(found.fText.GetUTF8String(), "Seen");
  EXPECT_FALSE(fonts->FindNext(document, {WideString("Other"), WideString("Bold")}, nullptr, &found));
  EXPECT_FALSE(fonts->FindNext(nullptr, fNowhere, nullptr, &found));
}

// Makes good and spoiled copies of one found run, tries to replace each in turn, and checks the
// result and the undo count after each.
TEST_F(FontRunsTest, ReplacesOneRunAsOneUndoStep) {
  IDocument* document = OpenRuns();
  ASSERT_TRUE(document);
  IDataBase* db = ::GetDataBase(document);
  ICommandProcessor* processor = CmdUtils::GetCommandProcessor();
  Utils<IFontReplaceUtils> fonts;
  IFontReplaceUtils::Occurrence later;
  IFontReplaceUtils::Occurrence first;
  ASSERT_TRUE(fonts->FindNext(document, fNowhere, nullptr, &first));
  // Only the frame and run numbers are set for page 2, so the text and page index are still those
  // of "Seen". The replacement must work all the same: frame, paragraph and run are what locate
  // it.
  later = first;
  later.fFrameID = 4;
  later.fRun = 0;
  // Each of these three copies spoils one number: a frame that does not exist, a run past the two
  // in the paragraph, and a paragraph below 0.
  IFontReplaceUtils::Occurrence noFrame = first;
  noFrame.fFrameID = 99;
  IFontReplaceUtils::Occurrence noRun = first;
  noRun.fRun = 7;
  IFontReplaceUtils::Occurrence noParagraph = first;
  noParagraph.fParagraph = -1;
  // The order matters, since the undo count adds up. The first row makes it 1, the refused rows
  // leave it there, and the last makes it 2. As above, 0 means nothing matched and -1 that the
  // family or the document is lacking.
  const struct {
    const char* what;
    IDocument* document;
    IFontReplaceUtils::Occurrence at;
    IFontReplaceUtils::Font to;
    int32 result;
    int32 undoSteps;
  } cases[] = {
      {"the run on page 2", document, later, fDejaVu, 1, 1},
      {"again: it is no longer in the font", document, later, fDejaVu, 0, 1},
      {"a frame that is not there", document, noFrame, fDejaVu, 0, 1},
      {"a run that is not there", document, noRun, fDejaVu, 0, 1},
      {"no paragraph", document, noParagraph, fDejaVu, 0, 1},
      {"no family", document, first, {WideString(), WideString("Bold")}, -1, 1},
      {"no document", nullptr, first, fDejaVu, -1, 1},
      {"the first run, in the regular style of a family",
       document,
       first,
       {WideString("Mono Test"), WideString()},
       1,
       2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The run must still be in fNowhere to be replaced. That is why the second row, the same place
    // once more, gives 0.
    EXPECT_EQ(fonts->ReplaceOccurrence(c.document, c.at, fNowhere, c.to), c.result);
    EXPECT_EQ(processor->CountUndoSteps(db), c.undoSteps);
  }
  // Only those two runs changed: the first search now finds the second run.
  IFontReplaceUtils::Occurrence found;
  ASSERT_TRUE(fonts->FindNext(document, fNowhere, nullptr, &found));
  EXPECT_EQ(found.fText.GetUTF8String(), " again");
  // The last row gave no style, and its run is found under "Regular".
  ASSERT_TRUE(fonts->FindNext(document, {WideString("Mono Test"), WideString("Regular")}, nullptr, &found));
  EXPECT_EQ(found.fText.GetUTF8String(), "Seen");
  EXPECT_EQ(processor->GetUndoName(db).GetUTF8String(), "kReplaceFontCmd");
  // Takes back the last step only, the one on "Seen". The change on page 2 was a step of its own
  // and stays.
  ASSERT_EQ(processor->Undo(db), kSuccess);
  ASSERT_TRUE(fonts->FindNext(document, fNowhere, nullptr, &found));
  EXPECT_EQ(found.fText.GetUTF8String(), "Seen") << "one undo gives the one run back";
  EXPECT_FALSE(fonts->FindNext(document, {WideString("Mono Test"), WideString("Regular")}, nullptr, &found));
}

}  // namespace
}  // namespace package_data_test
