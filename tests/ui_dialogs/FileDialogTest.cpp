// File dialogs answered by the driver: the save dialog with its file types,
// title, proposed name and options (the file type's extension added, the
// question before a file is replaced, cancelling), the open dialog's check
// that the file exists, and the dialog used by hand: folders gone into and
// out of with the mouse and the keyboard, a file chosen by double-click, and
// the scroll bar of a list longer than its box.
#include <cmath>
#include <filesystem>

#include "host/core/IObjectModel.h"
#include "host/ui/ITextControlData.h"
#include "host/ui/dialog/FileDialogSpec.h"
#include "host/ui/dialog/IOpenFileDialog.h"
#include "host/ui/dialog/ISaveFileDialog.h"
#include "layoria/ui/dialog/SelectionListView.h"
#include "tests/ui_dialogs/DialogsFixture.h"

namespace fs = std::filesystem;

namespace ui_dialogs_test {
namespace {

// Drives the save and open file dialogs through DoDialog and checks what they return, what they
// show and which alerts they raise. A test queues its answers or registers an OnDialog handler
// first, because DoDialog does not return until the dialog has closed. The handler acts as the
// user and stores what it saw in captured locals, which are mostly checked after DoDialog returns.
// Where a file answer is queued as well, it is tried first, and the handler carries on if that
// answer leaves the dialog open. The tests share the small folder built in SetUp, and its listing
// order decides which entry a row position hits.
class FileDialogTest : public DialogsTest {
protected:
  // Folders are listed before files and names are in order, so without a filter rows 0, 1 and 2
  // are reports/, notes.txt and old.html. Tests click these rows by number and compare whole
  // listings, so another entry at the top level would shift them.
  void SetUp() override {
    DialogsTest::SetUp();
    fs::create_directories(fFolder / "reports");
    fFolder.Write("reports/summary.txt", "summary");
    fFolder.Write("old.html", "<p>old</p>");
    fFolder.Write("notes.txt", "notes");
  }
  // The order of the filters matters: HTML is index 0, the type in force when nothing else is
  // picked, and text is index 1. The caller has to queue its answers before it calls DoDialog on
  // the result.
  InterfacePtr<ISaveFileDialog> ReportDialog() {
    InterfacePtr<ISaveFileDialog> dialog(CreateObject2<ISaveFileDialog>(kSaveFileDialogBoss));
    EXPECT_TRUE(dialog);
    dialog->SetTitle(ZmString("Save Preflight Report", ZmString::kNoTranslate));
    dialog->AddFilter(ZmString("HTML report", ZmString::kNoTranslate), WideString("*.html"));
    dialog->AddFilter(ZmString("Text report", ZmString::kNoTranslate), WideString("*.txt"));
    dialog->SetDefaultFolder(LYFile(fFolder.Path()));
    dialog->SetProposedName(WideString("Brochure.html"));
    dialog->SetOptions(FileDialogSpec::kAppendFilterExtension);
    return dialog;
  }
  LYFile File(const char* name) const { return LYFile(fFolder / name); }
  // The centre of the list's row |row| (while no row below the first screen is selected).
  ZmPoint Row(int32 row) const {
    // The box is read again at each call. The result is a place on the screen, not an index into
    // the entries: once the list has scrolled, Row(0) hits whichever entry is then at the top.
    const ZmRect list = fDriver->ReadWidget(kFileDialogListWidgetID).fBBox;
    // Rows are 20 high and start 1 below the top of the box, so row 2 is hit at Top + 1 + 2.5 * 20
    // = Top + 51.
    return ZmPoint(list.Left() + 20, list.Top() + 1 + (row + 0.5) * 20);
  }
  std::string Shown(WidgetID widget) const { return fDriver->ReadWidget(widget).fText.GetUTF8String(); }
  std::vector<WideString> Entries() const { return fDriver->ReadWidget(kFileDialogListWidgetID).fItems; }
  static std::vector<WideString> Names(std::initializer_list<const char*> names) {
    std::vector<WideString> out;
    for (const char* name : names) out.emplace_back(name);
    return out;
  }
};

TEST_F(FileDialogTest, TheSaveDialogTakesTheAnswerAndAddsTheFileTypesExtension) {
  struct Case {
    const char* fName;
    int32 fFilter;
    const char* fChosen;
  };
  // A filter of -1 leaves the dialog's own choice, the HTML type. None of the resulting names
  // exists at the top level (summary.txt is inside reports), so no question about replacing comes
  // up and no alert answer is needed.
  const Case cases[] = {
      {"summary", -1, "summary.html"},
      {"summary", 1, "summary.txt"},
      {"summary.json", -1, "summary.json"},  // a name with an extension keeps it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.fName) + " " + std::to_string(c.fFilter));
    // Records pile up across dialogs of one host, so they are cleared for the check below that
    // this pass left exactly one.
    fDialogs->ClearRecords();
    InterfacePtr<ISaveFileDialog> dialog = ReportDialog();
    FileAnswer answer = FileAnswer::Choose(File(c.fName));
    answer.fFilterIndex = c.fFilter;
    fDialogs->QueueFileAnswer(answer);
    ASSERT_TRUE(dialog->DoDialog());
    EXPECT_EQ(dialog->GetChosenFile(), File(c.fChosen));
    // With -1 the dialog still reports a real index: max(-1, 0) is 0, the HTML filter, while 1
    // stays 1.
    EXPECT_EQ(dialog->GetChosenFilterIndex(), std::max(c.fFilter, 0));
    const auto records = fDialogs->GetFileDialogRecords();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].fKind, FileDialogSpec::kSave);
    EXPECT_EQ(records[0].fTitle, WideString("Save Preflight Report"));
    // The label shown for a file type is its name followed by its pattern in brackets, although
    // ReportDialog passes the two separately.
    EXPECT_EQ(records[0].fFilters, (std::vector<WideString>{WideString("HTML report (*.html)"), WideString("Text report (*.txt)")}));
    EXPECT_EQ(records[0].fProposedName, WideString("Brochure.html"));
    EXPECT_EQ(records[0].fOptions, FileDialogSpec::kAppendFilterExtension);
    EXPECT_TRUE(records[0].fConfirmed);
    EXPECT_TRUE(fDialogs->GetFailures().empty());
  }
}

TEST_F(FileDialogTest, AnExistingFileIsReplacedOnlyWhenTheUserSaysSo) {
  InterfacePtr<ISaveFileDialog> dialog = ReportDialog();
  // The extension is added before the check for an existing file: "old" becomes "old.html", which
  // is there, so the first alert appears.
  fDialogs->QueueFileAnswer(FileAnswer::Choose(File("old")));          // old.html exists
  // Alert answers are used in the order they are queued. Cancel meets the alert raised by the
  // queued file answer, and Replace meets the one raised by the handler's click on OK.
  fDialogs->QueueAlertAnswer(AlertAnswer::Labelled(WideString("Cancel")));
  fDialogs->QueueAlertAnswer(AlertAnswer::Labelled(WideString("Replace")));
  bool stayedOpen = false;
  fDialogs->OnDialog(kFileDialogViewRsrcID, [&](IDialog* d) {
    // After the refusal the dialog has to be open still, with the focus back in the name box so
    // that another name can be typed.
    stayedOpen = d->IsOpen() && fDriver->ReadWidget(kFileDialogNameWidgetID).fHasKeyFocus;
    fDriver->Click(kOKButtonWidgetID);
  });
  ASSERT_TRUE(dialog->DoDialog());
  EXPECT_TRUE(stayedOpen);
  EXPECT_EQ(dialog->GetChosenFile(), File("old.html"));
  const auto alerts = fDialogs->GetAlertRecords();
  ASSERT_EQ(alerts.size(), 2u);
  EXPECT_EQ(alerts[0].fMessage, WideString("\"old.html\" already exists. Do you want to replace it?"));
  // Results are button numbers counted from 1: Cancel is the second button and Replace the first.
  EXPECT_EQ(alerts[0].fResult, 2);
  EXPECT_EQ(alerts[1].fResult, 1);
}

TEST_F(FileDialogTest, CancellingTheSaveDialogChoosesNothing) {
  InterfacePtr<ISaveFileDialog> dialog = ReportDialog();
  fDialogs->QueueFileAnswer(FileAnswer::Cancel());
  EXPECT_FALSE(dialog->DoDialog());
  EXPECT_TRUE(dialog->GetChosenFile().IsEmpty());
  ASSERT_EQ(fDialogs->GetFileDialogRecords().size(), 1u);
  EXPECT_FALSE(fDialogs->GetFileDialogRecords()[0].fConfirmed);
  // A folder that does not exist is refused.
  InterfacePtr<ISaveFileDialog> again = ReportDialog();
  fDialogs->QueueFileAnswer(FileAnswer::Choose(LYFile(fFolder / "missing" / "x.html")));
  // This answers the alert about the missing folder. The dialog then stays open, so the handler
  // has to cancel it for DoDialog to return.
  fDialogs->QueueAlertAnswer(AlertAnswer::Button(1));
  fDialogs->OnDialog(kFileDialogViewRsrcID, [&](IDialog*) { fDriver->Click(kCancelButtonWidgetID); });
  EXPECT_FALSE(again->DoDialog());
  // The plain cancellation above raised no alert, so the single record belongs to the missing
  // folder.
  ASSERT_EQ(fDialogs->GetAlertRecords().size(), 1u);
  EXPECT_NE(fDialogs->GetAlertRecords()[0].fMessage.GetUTF8String().find("does not exist"), std::string::npos);
}

TEST_F(FileDialogTest, TheOpenDialogListsTheFolderAndRefusesAFileThatIsNotThere) {
  InterfacePtr<IOpenFileDialog> dialog(CreateObject2<IOpenFileDialog>(kOpenFileDialogBoss));
  ASSERT_TRUE(dialog);
  // The starting point is a file, not a folder; the dialog lists the folder that holds it.
  const LYFile start = File("notes.txt");
  const FileDialogFilter text{ZmString("Text", ZmString::kNoTranslate), WideString("*.txt")};
  // This answer is refused with an alert, which the queued button 1 dismisses. The handler then
  // finds the dialog open and picks a file that exists.
  fDialogs->QueueFileAnswer(FileAnswer::Choose(File("absent.txt")));
  fDialogs->QueueAlertAnswer(AlertAnswer::Button(1));
  std::vector<WideString> entries;
  fDialogs->OnDialog(kFileDialogViewRsrcID, [&](IDialog*) {
    entries = fDriver->ReadWidget(kFileDialogListWidgetID).fItems;
    // Picking the entry puts its name into the name box.
    const ZmRect list = fDriver->ReadWidget(kFileDialogListWidgetID).fBBox;
    // The same place as Row(1): 1.5 rows of 20 below the inset, which is notes.txt, after
    // reports/.
    fDriver->ClickAt(ZmPoint(list.Left() + 20, list.Top() + 1 + 1.5 * 20));
    fDriver->Click(kOKButtonWidgetID);
  });
  SysFileList files;
  ASSERT_TRUE(dialog->DoDialog(&start, files, false, nullptr, &text));
  // The pattern *.txt hides old.html but not the folder, so it is still possible to go into
  // reports.
  EXPECT_EQ(entries, (std::vector<WideString>{WideString("reports/"), WideString("notes.txt")}));
  EXPECT_EQ(files, SysFileList{File("notes.txt")});
  ASSERT_EQ(fDialogs->GetAlertRecords().size(), 1u);
  EXPECT_EQ(fDialogs->GetAlertRecords()[0].fMessage,
            WideString("The file " + File("absent.txt").GetPathUTF8() + " does not exist."));
}

TEST_F(FileDialogTest, TheSaveDialogDraws) {
  for (const char* locale : {"en_US", "he_IL"}) {
    SCOPED_TRACE(locale);
    // The locale is given when the host starts, so the second pass needs a new host. The dialog is
    // created after the restart and so belongs to the host that is running.
    if (std::string(locale) != "en_US") {
      StopHost();
      StartHost(locale);
    }
    InterfacePtr<ISaveFileDialog> dialog = ReportDialog();
    const std::string png = OutputFolder() + "/save-dialog" + (std::string(locale) == "en_US" ? "" : "-he") + ".png";
    fDialogs->OnDialog(kFileDialogViewRsrcID, [&](IDialog*) {
      EXPECT_TRUE(fDriver->TakePicture(png));
      // Escape cancels, which is why DoDialog is expected to return false.
      fDriver->PressKey(kVirtualEscapeKey);
    });
    EXPECT_FALSE(dialog->DoDialog());
    // The size shows that a picture was written; its content is not compared.
    EXPECT_GT(fs::file_size(png), 1000u);
  }
}

TEST_F(FileDialogTest, AFolderIsGoneIntoByDoubleClickAndLeftWithUp) {
  InterfacePtr<IOpenFileDialog> dialog(CreateObject2<IOpenFileDialog>(kOpenFileDialogBoss));
  ASSERT_TRUE(dialog);
  const LYFile start(fFolder.Path());
  const std::string top = start.GetPathUTF8(), inside = File("reports").GetPathUTF8();
  std::vector<std::string> seen;
  fDialogs->OnDialog(kFileDialogViewRsrcID, [&](IDialog*) {
    EXPECT_EQ(Entries(), Names({"reports/", "notes.txt", "old.html"}));
    fDriver->ClickAt(Row(0));  // a folder picked once is only selected
    seen.push_back(Shown(kFileDialogFolderWidgetID) + "|" + Shown(kFileDialogNameWidgetID));
    fDriver->DoubleClickAt(Row(0));
    seen.push_back(Shown(kFileDialogFolderWidgetID) + "|" + Shown(kFileDialogNameWidgetID));
    EXPECT_EQ(Entries(), Names({"summary.txt"}));
    fDriver->Click(kFileDialogUpWidgetID);
    seen.push_back(Shown(kFileDialogFolderWidgetID));
    EXPECT_EQ(Entries(), Names({"reports/", "notes.txt", "old.html"}));
    // The first double-click goes into reports, whose one entry then takes row 0, so the same
    // point hits summary.txt the second time.
    fDriver->DoubleClickAt(Row(0));
    fDriver->DoubleClickAt(Row(0));  // summary.txt: chosen, the dialog closes
  });
  SysFileList files;
  ASSERT_TRUE(dialog->DoDialog(&start, files, false, nullptr, nullptr));
  // The part after the bar is the name box. It stays empty both when a folder is selected and
  // after going into it, so a folder's name is not taken for a file name.
  EXPECT_EQ(seen, (std::vector<std::string>{top + "|", inside + "|", top}));
  EXPECT_EQ(files, SysFileList{File("reports/summary.txt")});
  EXPECT_TRUE(fDialogs->GetFailures().empty());
}

TEST_F(FileDialogTest, TheKeyboardMovesThroughTheListGoesIntoAFolderAndChooses) {
  InterfacePtr<IOpenFileDialog> dialog(CreateObject2<IOpenFileDialog>(kOpenFileDialogBoss));
  ASSERT_TRUE(dialog);
  const LYFile start(fFolder.Path());
  bool listFocused = false;
  std::string named;
  fDialogs->OnDialog(kFileDialogViewRsrcID, [&](IDialog*) {
    fDriver->PressKey(kVirtualTabKey, kShiftModifier);  // from the name box back to the list
    listFocused = fDriver->ReadWidget(kFileDialogListWidgetID).fHasKeyFocus;
    // Nothing is selected at first, so the first Down lands on row 0 and the second on row 1.
    fDriver->PressKey(kVirtualDownArrowKey);  // reports/
    fDriver->PressKey(kVirtualDownArrowKey);  // notes.txt
    named = Shown(kFileDialogNameWidgetID);
    // Home goes back to reports/, because Return acts on the selected entry: it goes into a folder
    // but chooses a file and closes the dialog.
    fDriver->PressKey(kVirtualHomeKey);
    fDriver->PressKey(kVirtualReturnKey);  // into reports
    fDriver->PressKey(kVirtualDownArrowKey);
    fDriver->PressKey(kVirtualReturnKey);  // summary.txt
  });
  SysFileList files;
  ASSERT_TRUE(dialog->DoDialog(&start, files, false, nullptr, nullptr));
  EXPECT_TRUE(listFocused);
  EXPECT_EQ(named, "notes.txt");
  EXPECT_EQ(files, SysFileList{File("reports/summary.txt")});
}

TEST_F(FileDialogTest, ALongListScrollsToItsSelectionAndWithTheWheel) {
  // Counting from 10 to 39 gives 30 names with two digits each, so order by name and order by
  // number agree.
  for (int i = 10; i < 40; ++i) fFolder.Write("long/file" + std::to_string(i) + ".txt", "x");
  InterfacePtr<IOpenFileDialog> dialog(CreateObject2<IOpenFileDialog>(kOpenFileDialogBoss));
  ASSERT_TRUE(dialog);
  const LYFile start(fFolder / "long");
  std::vector<std::string> named;
  fDialogs->OnDialog(kFileDialogViewRsrcID, [&](IDialog*) {
    const ZmRect list = fDriver->ReadWidget(kFileDialogListWidgetID).fBBox;
    // The centre of the last row that fits completely. A box 202 high holds floor(200 / 20) = 10
    // rows, so the point is 1 + 9.5 * 20 = 191 below its top.
    const ZmPoint lastShown(list.Left() + 20, list.Top() + 1 + (std::floor((list.Height() - 2) / 20) - 0.5) * 20);
    fDriver->ClickAt(Row(0));
    named.push_back(Shown(kFileDialogNameWidgetID));
    fDriver->PressKey(kVirtualEndKey);  // the last row is scrolled into view
    fDriver->ClickAt(lastShown);
    named.push_back(Shown(kFileDialogNameWidgetID));
    // End left file39 at this point, so three rows back puts file36 there.
    fDriver->Wheel(lastShown, 1);  // back up three rows
    fDriver->ClickAt(lastShown);
    named.push_back(Shown(kFileDialogNameWidgetID));
    // Twenty steps of three rows would be 60, more than the 30 files, so this checks that
    // scrolling stops at the first row.
    fDriver->Wheel(lastShown, 20);  // no further than the top
    fDriver->DoubleClickAt(Row(0));
  });
  SysFileList files;
  ASSERT_TRUE(dialog->DoDialog(&start, files, false, nullptr, nullptr));
  EXPECT_EQ(named, (std::vector<std::string>{"file10.txt", "file39.txt", "file36.txt"}));
  EXPECT_EQ(files, SysFileList{File("long/file10.txt")});
}

TEST_F(FileDialogTest, ALongListHasAScrollBarWhoseArrowsTrackAndThumbScrollIt) {
  for (int i = 10; i < 40; ++i) fFolder.Write("long/file" + std::to_string(i) + ".txt", "x");
  InterfacePtr<IOpenFileDialog> dialog(CreateObject2<IOpenFileDialog>(kOpenFileDialogBoss));
  ASSERT_TRUE(dialog);
  int32 shown = 0;
  std::vector<std::string> firstRow;
  bool shortListHasNoBar = false;
  std::string pickedAtTheBarsPlace;
  fDialogs->OnDialog(kFileDialogViewRsrcID, [&](IDialog*) {
    const auto* list = dynamic_cast<const layoria::SelectionListView*>(fDriver->FindWidget(kFileDialogListWidgetID));
    ASSERT_TRUE(list);
    ASSERT_TRUE(list->GetScrollBar());
    // The number of rows depends on the height of the box, so the expected names below are worked
    // out from it, not written as constants.
    shown = list->VisibleRows();
    const ZmPoint origin(list->GetBBox().Left(), list->GetBBox().Top());
    // A point of the bar (in view coordinates) in the window.
    auto at = [&](const ZmRect& part) { return ZmPoint(origin.X() + part.CenterX(), origin.Y() + part.CenterY()); };
    // Clicking the top row puts its name into the name box, which tells how far the list has
    // scrolled. That row is already in view, so reading does not move the list.
    auto read = [&] {
      fDriver->ClickAt(Row(0));
      firstRow.push_back(Shown(kFileDialogNameWidgetID));
    };
    read();
    fDriver->ClickAt(at(list->GetScrollBar()->MoreArrow()));  // a row down
    read();
    EXPECT_TRUE(fDriver->TakePicture(OutputFolder() + "/file-dialog-scroll-bar.png"));
    const ZmRect thumb = list->GetScrollBar()->Thumb(), track = list->GetScrollBar()->Track();
    // The target is a strip just below the thumb, its centre 3 units under the thumb's edge, so
    // the click lands on the track and not on the thumb.
    fDriver->ClickAt(at(ZmRect(track.Left(), thumb.Bottom() + 2, track.Right(), thumb.Bottom() + 4)));  // a page down
    read();
    fDriver->ClickAt(at(list->GetScrollBar()->LessArrow()));  // a row up
    read();
    fDriver->DoubleClickAt(at(list->GetScrollBar()->LessArrow()));  // two rows up, and opens nothing
    read();
    // The thumb is asked for again because the clicks since have moved it; the copy taken above is
    // out of date.
    fDriver->Drag(at(list->GetScrollBar()->Thumb()), at(list->GetScrollBar()->MoreArrow()));  // to the end
    read();
    // Only the horizontal centre of the old copy is used, and vertical scrolling does not change
    // that. The drag ends 50 above the list, so it also checks that the thumb stops at the top.
    fDriver->Drag(at(list->GetScrollBar()->Thumb()), ZmPoint(origin.X() + thumb.CenterX(), origin.Y() - 50));  // back to the top
    read();
    // A list that fits has no bar: its rows go to the box's edge.
    fDriver->Click(kFileDialogUpWidgetID);
    shortListHasNoBar = !list->GetScrollBar();
    // Five units from the right edge is where the bar was, so a hit there shows that the rows have
    // taken its space.
    fDriver->ClickAt(ZmPoint(list->GetBBox().Right() - 5, Row(2).Y()));  // below long/ and reports/
    pickedAtTheBarsPlace = Shown(kFileDialogNameWidgetID);
    fDriver->PressKey(kVirtualEscapeKey);
  });
  const LYFile start(fFolder / "long");
  SysFileList files;
  EXPECT_FALSE(dialog->DoDialog(&start, files, false, nullptr, nullptr));
  // The count stays 0 if the handler did not get as far as reading it. The expected names below
  // also need a page of more than two rows.
  ASSERT_GT(shown, 2);
  auto file = [](int32 n) { return "file" + std::to_string(n) + ".txt"; };
  // A page is one row less than the box shows. With 10 rows shown the top entries are file10,
  // file11, file20 (9 further), file19, file17 (two back), file30 (the last 10 of the files up to
  // 39) and file10 again.
  EXPECT_EQ(firstRow, (std::vector<std::string>{file(10), file(11), file(11 + shown - 1), file(11 + shown - 2),
                                                file(11 + shown - 4), file(40 - shown), file(10)}));
  EXPECT_TRUE(shortListHasNoBar);
  EXPECT_EQ(pickedAtTheBarsPlace, "notes.txt");
}

TEST_F(FileDialogTest, DoubleClickingAnExistingFileInTheSaveDialogAsksFirst) {
  InterfacePtr<ISaveFileDialog> dialog = ReportDialog();
  fDialogs->QueueAlertAnswer(AlertAnswer::Labelled(WideString("Cancel")));
  fDialogs->QueueAlertAnswer(AlertAnswer::Labelled(WideString("Replace")));
  bool stayedOpen = false;
  fDialogs->OnDialog(kFileDialogViewRsrcID, [&](IDialog* d) {
    // The HTML type is in force from the start, so notes.txt is not listed and old.html is row 1.
    EXPECT_EQ(Entries(), Names({"reports/", "old.html"}));
    fDriver->DoubleClickAt(Row(1));
    stayedOpen = d->IsOpen();
    fDriver->DoubleClickAt(Row(1));
  });
  ASSERT_TRUE(dialog->DoDialog());
  EXPECT_TRUE(stayedOpen);
  EXPECT_EQ(dialog->GetChosenFile(), File("old.html"));
  EXPECT_EQ(fDialogs->GetAlertRecords().size(), 2u);
  // Ten bytes is the length of the text SetUp wrote, so the file is unchanged even after Replace.
  EXPECT_EQ(fs::file_size(fFolder / "old.html"), 10u);  // the dialog writes nothing
}

}  // namespace
}  // namespace ui_dialogs_test
