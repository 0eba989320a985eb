// The host's Find Font dialog (view 1400 of the host's second owner ID):
// it lists the front document's fonts with their status; Find Next selects
// the next run in the selected font and shows its page, Change and
// Change/Find replace that run, Change All every run, each as one undo
// step; the replacement is typed or picked from the installed families and
// styles; and it is laid out right to left in Hebrew.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "host/core/CmdUtils.h"
#include "host/core/ICommandProcessor.h"
#include "host/core/Utils.h"
#include "host/doc/IDocument.h"
#include "host/doc/ILayoutUIUtils.h"
#include "host/doc/ILayoutView.h"
#include "host/doc/ISelectionManager.h"
#include "host/package/FindFontIDs.h"
#include "host/package/IFontReplaceUtils.h"
#include "host/ui/IControlView.h"
#include "host/ui/IDropDownListController.h"
#include "host/ui/IPanelControlData.h"
#include "host/ui/UIIDs.h"
#include "host/ui/dialog/IDialogDriver.h"
#include "layoria/doc/objects/DocumentWorkspace.h"
#include "tests/package_data/PackageDataFixture.h"
#include "tests/support/DialogHarness.h"
#include "tests/support/DocumentBuilder.h"
#include "tests/support/TestViews.h"

namespace package_data_test {
namespace {

using testsupport::DialogHarness;

// Each test opens a small document through the helpers here and then works the dialog inside the
// function handed to DialogHarness::Run. The helpers return null when opening fails, so a test has
// to assert on the result before it asks for the database.
class FindFontDialogTest : public PackageDataTest {
 protected:
  // Both frames are on page 1. The first names no style, and the list shows that font as "Nowhere
  // Sans Regular".
  IDocument* OpenTwoFonts() {
    testsupport::DocumentBuilder builder("find-font");
    builder.Text(1, "Seen").Font("Nowhere Sans");
    builder.Text(2, "Fine").Font("DejaVu Sans", "Book");
    return OpenInWindow(builder);
  }
  // "Nowhere Sans" on page 1 ("One", frame 1) and page 2 ("Two", frame 3),
  // "DejaVu Sans Book" on page 1.
  IDocument* OpenTwoPages() {
    testsupport::DocumentBuilder builder("find-next");
    // Frame 2 sets no font, so it has the builder's default, which the tests expect to be DejaVu
    // Sans Book. The frame numbers 1 and 3 are the ones the step table compares the window's
    // selection with.
    builder.Text(1, "One").Font("Nowhere Sans").Text(2, "Fine").AddPage().Text(3, "Two").Font("Nowhere Sans");
    return OpenInWindow(builder);
  }
  // Saves the built document into the test's own folder and opens that file, so the builder must
  // be complete before the call.
  IDocument* OpenInWindow(testsupport::DocumentBuilder& builder) {
    // In a window: the dialog works on the front document.
    layoria::doc::DocumentWorkspace::OpenRequest request;
    request.fFile = builder.Save(fFolder.Path());
    request.fWindow = true;
    layoria::doc::DocumentWorkspace* workspace = layoria::doc::DocumentWorkspace::Current();
    // The operand of decltype is not evaluated, so it only names the result type of Open and
    // nothing is called through a null workspace. An empty result carries no database, and the
    // next line then returns null without touching the workspace.
    const auto opened = workspace ? workspace->Open(request) : decltype(workspace->Open(request)){};
    return opened.fDataBase ? workspace->GetDocument(opened.fDataBase) : nullptr;
  }
};

// What the front window shows: the frames selected and the page in view.
struct FrontView {
  std::vector<uint32> fSelected;
  // Page indexes count from 0, so -1 cannot be mistaken for the first page when there is no front
  // view.
  int32 fPage = -1;
};
// Reads the window anew at each call. Without a view or its selection manager the result has page
// -1, which matches no row of the step table, since each row expects page 0 or 1.
FrontView ReadFrontView() {
  Utils<ILayoutUIUtils> layout;
  InterfacePtr<ILayoutView> view(layout ? layout->QueryFrontView() : nullptr);
  InterfacePtr<ISelectionManager> selection(view, IID_ISELECTIONMANAGER);
  if (!view || !selection) return {};
  return {selection->GetSelectedFrames(), view->GetCurrentPageIndex()};
}

// Selects a line of the font list as a click on it does (the list is no
// drop-down for the driver to pick from).
::testing::AssertionResult SelectLine(DialogHarness& d, const std::string& line) {
  // The lines are read at the time of the call, because a font's line disappears once no text uses
  // it and the positions may then shift.
  const std::vector<std::string> lines = d.Items(kFindFontListWidgetID);
  const auto it = std::find(lines.begin(), lines.end(), line);
  InterfacePtr<IPanelControlData> children(d.Dialog()->GetDialogPanel(), IID_IPANELCONTROLDATA);
  // The list is reached through the dialog's panel, and a null at either stage ends in a null
  // controller, which the check below reports.
  InterfacePtr<IDropDownListController> selection(children ? children->FindWidget(kFindFontListWidgetID) : nullptr,
                                                  IID_IDROPDOWNLISTCONTROLLER);
  // One message serves both failures: the text is not in the list, or the list has no controller.
  if (it == lines.end() || !selection) return ::testing::AssertionFailure() << "no line " << line;
  // The distance from the first line is the index to select, so the second of two lines gives 1.
  selection->Select(static_cast<int32>(it - lines.begin()));
  return ::testing::AssertionSuccess();
}

// A line is the font's display name, a dash and its status. The tests compare the whole text, so a
// change in the wording of the dialog has to be made here too.
const std::string kDejaVuLine = "DejaVu Sans Book \u2014 installed";
const std::string kNowhereLine = "Nowhere Sans Regular \u2014 missing";

TEST_F(FindFontDialogTest, ChangeAllReplacesTheSelectedFontAsOneUndoStep) {
  IDocument* document = OpenTwoFonts();
  ASSERT_TRUE(document);
  IDataBase* db = ::GetDataBase(document);
  ICommandProcessor* processor = CmdUtils::GetCommandProcessor();
  // The text names Nowhere Sans first, yet DejaVu Sans is expected at the top of the list. Index
  // 1, selected below, is therefore the missing font.
  const std::vector<std::string> before{"DejaVu Sans Book \u2014 installed", "Nowhere Sans Regular \u2014 missing"};

  DialogHarness dialog(kFindFontPluginID, kFindFontDialogRsrcID);
  ASSERT_TRUE(dialog);
  // An ASSERT inside this function leaves only the function, not the test, so the checks after Run
  // are still made when a step in here fails.
  dialog.Run([&](DialogHarness& d) {
    EXPECT_EQ(d.Items(kFindFontListWidgetID), before);
    InterfacePtr<IPanelControlData> children(d.Dialog()->GetDialogPanel(), IID_IPANELCONTROLDATA);
    InterfacePtr<IDropDownListController> selection(children ? children->FindWidget(kFindFontListWidgetID) : nullptr,
                                                    IID_IDROPDOWNLISTCONTROLLER);
    ASSERT_TRUE(selection);
    selection->Select(1);
    EXPECT_EQ(d.SelectedIndex(kFindFontListWidgetID), 1);
    // Without a family nothing is replaced, and the user is told.
    const std::size_t alerts = d.Dialogs()->GetAlertRecords().size();
    // The answer has to be queued before the click, because the alert comes up while the click is
    // being handled.
    d.Dialogs()->QueueAlertAnswer(AlertAnswer::Button(1));
    ASSERT_TRUE(d.Click(kFindFontChangeAllWidgetID));
    EXPECT_EQ(processor->CountUndoSteps(db), 0);
    ASSERT_EQ(d.Dialogs()->GetAlertRecords().size(), alerts + 1);
    EXPECT_EQ(d.Dialogs()->GetAlertRecords().back().fOutcome, AlertRecord::kAnswered);
    // Type takes no widget, so the click on the field decides where the text goes. The same holds
    // for the style below.
    ASSERT_TRUE(d.Click(kFindFontFamilyWidgetID));
    ASSERT_TRUE(d.Type("DejaVu Sans"));
    ASSERT_TRUE(d.Click(kFindFontStyleWidgetID));
    ASSERT_TRUE(d.Type("Book"));
    ASSERT_TRUE(d.Click(kFindFontChangeAllWidgetID));
    // The list is brought up to date while the dialog stays open: the missing font's line has gone
    // and only the first of the two is left.
    EXPECT_EQ(d.Items(kFindFontListWidgetID), std::vector<std::string>{before[0]});
    ASSERT_TRUE(d.Click(kOKButtonWidgetID));
  });
  EXPECT_FALSE(dialog.IsOpen());
  // Counted after the dialog has closed, so this also shows that neither the refused attempt nor
  // the closing added a step.
  ASSERT_EQ(processor->CountUndoSteps(db), 1);
  EXPECT_EQ(processor->GetUndoName(db).GetUTF8String(), "kReplaceFontCmd");
  ASSERT_EQ(processor->Undo(db), kSuccess);

  // A second dialog is opened after the undo, so its list is built from the restored text and not
  // left over from the first one.
  DialogHarness again(kFindFontPluginID, kFindFontDialogRsrcID);
  again.Run([&](DialogHarness& d) {
    EXPECT_EQ(d.Items(kFindFontListWidgetID), before) << "the undo brought the missing font back";
    ASSERT_TRUE(d.Click(kOKButtonWidgetID));
  });
}

// A table of steps is played in one open dialog. Each step starts from the selection, found run
// and undo count the step before it left, so rows cannot be reordered or removed without working
// out the later ones again.
TEST_F(FindFontDialogTest, FindsAndChangesOneRunAtATime) {
  IDocument* document = OpenTwoPages();
  ASSERT_TRUE(document);
  IDataBase* db = ::GetDataBase(document);
  ICommandProcessor* processor = CmdUtils::GetCommandProcessor();
  using Act = std::function<void(DialogHarness&)>;
  // The inner function is stored in the table and runs after this call has returned, so it holds
  // its own copy of the button. The function made by pick copies its line for the same reason.
  const auto click = [](WidgetID button) -> Act {
    return [button](DialogHarness& d) { ASSERT_TRUE(d.Click(button)); };
  };
  const auto pick = [](const std::string& line) -> Act {
    return [line](DialogHarness& d) { ASSERT_TRUE(SelectLine(d, line)); };
  };
  // Expected after each step: the buttons enabled ("N" Find Next, "C"
  // Change, "F" Change/Find, "A" Change All, "-" disabled), the line saying
  // where the run found is, the frame selected in the window (0: none) and
  // the page in view, the undo steps, and how many fonts are listed.
  struct Expected {
    const char* enabled;
    // The text counts pages from 1 while the page field below counts from 0, so "Page 2" goes with
    // page 1.
    const char* found;
    uint32 selected;
    int32 page;
    // The total so far, not the steps added by the row: it stays 0 until Change makes it 1 and
    // Change/Find makes it 2.
    int32 undoSteps;
    std::size_t fonts;
  };
  // A found run and a selected frame are separate things. Picking another font, or changing the
  // run, disables Change and Change/Find and clears the found line, but the frame stays selected
  // in the window. After Change, for example, the buttons read "N--A" while frame 1 is still
  // selected.
  const struct Step {
    const char* what;
    Act act;
    Expected expected;
  } steps[] = {
      {"opened: nothing found yet", [](DialogHarness&) {}, {"N--A", "", 0, 0, 0, 2}},
      {"the missing font selected", pick(kNowhereLine), {"N--A", "", 0, 0, 0, 2}},
      {"Find Next: its run on page 1",
       click(kFindFontFindNextWidgetID),
       {"NCFA", "Page 1: \u201COne\u201D", 1, 0, 0, 2}},
      {"Find Next: its run on page 2, brought into view",
       click(kFindFontFindNextWidgetID),
       {"NCFA", "Page 2: \u201CTwo\u201D", 3, 1, 0, 2}},
      {"another font forgets the run found", pick(kDejaVuLine), {"N--A", "", 3, 1, 0, 2}},
      {"back to the missing font: Find Next starts again",
       [&](DialogHarness& d) {
         // The last run found was on page 2. Selecting the font again starts the search from the
         // top, so Find Next gives page 1.
         ASSERT_TRUE(SelectLine(d, kNowhereLine));
         ASSERT_TRUE(d.Click(kFindFontFindNextWidgetID));
       },
       {"NCFA", "Page 1: \u201COne\u201D", 1, 0, 0, 2}},
      {"Change without a family warns and changes nothing",
       [&](DialogHarness& d) {
         const std::size_t alerts = d.Dialogs()->GetAlertRecords().size();
         d.Dialogs()->QueueAlertAnswer(AlertAnswer::Button(1));
         ASSERT_TRUE(d.Click(kFindFontChangeWidgetID));
         EXPECT_EQ(d.Dialogs()->GetAlertRecords().size(), alerts + 1);
       },
       {"NCFA", "Page 1: \u201COne\u201D", 1, 0, 0, 2}},
      {"the replacement picked from the installed fonts",
       [&](DialogHarness& d) {
         // Picking a family fills both text fields, the style with the family's regular one, which
         // for DejaVu Sans is "Book".
         ASSERT_TRUE(d.Pick(kFindFontFamilyListWidgetID, "DejaVu Sans"));
         EXPECT_EQ(d.Text(kFindFontFamilyWidgetID), "DejaVu Sans");
         EXPECT_EQ(d.Text(kFindFontStyleWidgetID), "Book") << "the family's regular style";
         const std::vector<std::string> styles = d.Items(kFindFontStyleListWidgetID);
         // A count of exactly 1 also catches a style that is listed twice.
         EXPECT_EQ(std::count(styles.begin(), styles.end(), "Bold"), 1);
         ASSERT_TRUE(d.Pick(kFindFontStyleListWidgetID, "Bold"));
         EXPECT_EQ(d.Text(kFindFontStyleWidgetID), "Bold");
         // Back to Book, so that the changes below go to a font the document already uses. Bold
         // would bring a new line into the list, and the expected font counts of 2 and then 1
         // would no longer hold.
         ASSERT_TRUE(d.Pick(kFindFontStyleListWidgetID, "Book"));
       },
       {"NCFA", "Page 1: \u201COne\u201D", 1, 0, 0, 2}},
      {"Change: that run alone, one step", click(kFindFontChangeWidgetID), {"N--A", "", 1, 0, 1, 2}},
      {"Find Next goes on after it", click(kFindFontFindNextWidgetID), {"NCFA", "Page 2: \u201CTwo\u201D", 3, 1, 1, 2}},
      {"Change/Find: the last run changed, nothing left to find",
       click(kFindFontChangeFindWidgetID),
       {"N--A", "No text is set in this font any more.", 3, 1, 2, 1}},
  };
  // Kept in the list's order, because a step's font count takes that many lines from the front.
  // This works since the font that disappears is the last one: a count of 1 leaves only the DejaVu
  // line.
  const std::vector<std::string> allFonts{kDejaVuLine, kNowhereLine};

  DialogHarness dialog(kFindFontPluginID, kFindFontDialogRsrcID);
  ASSERT_TRUE(dialog);
  dialog.Run([&](DialogHarness& d) {
    for (const Step& step : steps) {
      SCOPED_TRACE(step.what);
      // A failed ASSERT in a step ends that step's function only. The checks below still run, and
      // the trace names the step.
      step.act(d);
      const Expected& e = step.expected;
      // The four states are joined into one text in the order of the buttons, so a failure shows
      // them all at once, for example "N--A" against "NCFA".
      std::string enabled;
      enabled += d.Enabled(kFindFontFindNextWidgetID) ? 'N' : '-';
      enabled += d.Enabled(kFindFontChangeWidgetID) ? 'C' : '-';
      enabled += d.Enabled(kFindFontChangeFindWidgetID) ? 'F' : '-';
      enabled += d.Enabled(kFindFontChangeAllWidgetID) ? 'A' : '-';
      EXPECT_EQ(enabled, e.enabled);
      EXPECT_EQ(d.Text(kFindFontFoundWidgetID), e.found);
      const FrontView view = ReadFrontView();
      // Zero stands for no selection and becomes an empty list. This is possible because the
      // frames in this document are numbered from 1.
      EXPECT_EQ(view.fSelected, e.selected ? std::vector<uint32>{e.selected} : std::vector<uint32>{});
      EXPECT_EQ(view.fPage, e.page);
      EXPECT_EQ(processor->CountUndoSteps(db), e.undoSteps);
      EXPECT_EQ(d.Items(kFindFontListWidgetID),
                std::vector<std::string>(allFonts.begin(), allFonts.begin() + static_cast<std::ptrdiff_t>(e.fonts)));
    }
    ASSERT_TRUE(d.Click(kOKButtonWidgetID));
  });

  // Each change is undone on its own: the last one gives page 2's run back.
  ASSERT_EQ(processor->Undo(db), kSuccess);
  Utils<IFontReplaceUtils> fonts;
  IFontReplaceUtils::Occurrence found;
  const IFontReplaceUtils::Font nowhere{WideString("Nowhere Sans"), WideString("Regular")};
  // A null start searches from the beginning of the document. Frame 3 comes first because frame 1
  // is no longer in this font.
  ASSERT_TRUE(fonts->FindNext(document, nowhere, nullptr, &found));
  EXPECT_EQ(found.fFrameID, 3u);
  // The same variable is both the starting point and the result, as a caller stepping through the
  // runs may do. With one run left, the search goes round and comes back to it.
  ASSERT_TRUE(fonts->FindNext(document, nowhere, &found, &found));
  EXPECT_EQ(found.fFrameID, 3u) << "the only run in the font";
}

// The document has a shape and no text, so there is no font to select. Find Next and Change All,
// enabled in each row of the step table, must be disabled here as well.
TEST_F(FindFontDialogTest, WithoutTextNothingCanBeFoundOrChanged) {
  testsupport::DocumentBuilder builder("no-text");
  builder.Shape(1);
  ASSERT_TRUE(OpenInWindow(builder));
  DialogHarness dialog(kFindFontPluginID, kFindFontDialogRsrcID);
  ASSERT_TRUE(dialog);
  dialog.Run([&](DialogHarness& d) {
    EXPECT_TRUE(d.Items(kFindFontListWidgetID).empty());
    for (WidgetID button :
         {kFindFontFindNextWidgetID, kFindFontChangeWidgetID, kFindFontChangeFindWidgetID, kFindFontChangeAllWidgetID})
      EXPECT_FALSE(d.Enabled(button)) << button;
    EXPECT_TRUE(d.Enabled(kFindFontFamilyListWidgetID)) << "the installed families are there to pick";
    ASSERT_TRUE(d.Click(kOKButtonWidgetID));
  });
}

TEST_F(FindFontDialogTest, IsPicturedInBothReadingDirections) {
  for (const char* locale : {"en_US", "he_IL"}) {
    SCOPED_TRACE(locale);
    // The host is started anew for each locale before the document and the dialog are made, so
    // that both belong to the host with that language.
    StartHost(locale);
    ASSERT_TRUE(OpenTwoFonts());
    DialogHarness dialog(kFindFontPluginID, kFindFontDialogRsrcID);
    ASSERT_TRUE(dialog);
    // The locale is part of the file name, as in "find-font-he_IL.png", so the second picture does
    // not overwrite the first.
    const std::filesystem::path png = std::filesystem::path(testsupport::OutputFolder("package_data")) /
                                      (std::string("find-font-") + locale + ".png");
    dialog.Run([&](DialogHarness& d) {
      // The last line is the missing font. Its text is taken from the list itself, so this works
      // in both languages.
      ASSERT_TRUE(SelectLine(d, d.Items(kFindFontListWidgetID).back()));
      ASSERT_TRUE(d.Click(kFindFontFindNextWidgetID));
      ASSERT_TRUE(d.Pick(kFindFontFamilyListWidgetID, "DejaVu Sans"));
      const WidgetReading list = d.Read(kFindFontListWidgetID);
      const WidgetReading done = d.Read(kOKButtonWidgetID);
      // The boxes may be compared only if both widgets were found.
      ASSERT_TRUE(list.fFound && done.fFound);
      const bool rightToLeft = std::string(locale) == "he_IL";
      // One check serves both directions. In English the button's left edge is not left of the
      // list's, so both sides are false; in Hebrew it is, and both are true.
      EXPECT_EQ(done.fBBox.Left() < list.fBBox.Left(), rightToLeft) << "Done stands after the list as one reads";
      EXPECT_EQ(d.Text(kOKButtonWidgetID), rightToLeft ? "\u05E1\u05D9\u05D5\u05DD" : "Done");
      // The picture has to be taken before the click below closes the dialog.
      EXPECT_TRUE(d.SavePicture(png.string()));
      ASSERT_TRUE(d.Click(kOKButtonWidgetID));
    });
    // This form of file_size throws when there is no file, so a picture that was not written fails
    // here too.
    EXPECT_GT(std::filesystem::file_size(png), 0u);
  }
}

}  // namespace
}  // namespace package_data_test
