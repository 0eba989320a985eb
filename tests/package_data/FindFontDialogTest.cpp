// The host's Find Font dialog (view 1400 of the host's second owner ID):
// it lists the front document's fonts with their status, Change All
// replaces the selected one throughout the document as one undo step, and
// it is laid out right to left in Hebrew.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/core/CmdUtils.h"
#include "host/core/ICommandProcessor.h"
#include "host/doc/IDocument.h"
#include "host/package/FindFontIDs.h"
#include "host/ui/IControlView.h"
#include "host/ui/IDropDownListController.h"
#include "host/ui/IPanelControlData.h"
#include "host/ui/UIIDs.h"
#include "host/ui/dialog/IDialogDriver.h"
#include "layoria/doc/objects/DocumentWorkspace.h"
#include "tests/package_data/PackageDataFixture.h"
#include "tests/support/DialogHarness.h"
#include "tests/support/DocumentBuilder.h"

namespace package_data_test {
namespace {

using testsupport::DialogHarness;

class FindFontDialogTest : public PackageDataTest {
 protected:
  IDocument* OpenTwoFonts() {
    testsupport::DocumentBuilder builder("find-font");
    builder.Text(1, "Seen").Font("Nowhere Sans");
    builder.Text(2, "Fine").Font("DejaVu Sans", "Book");
    // In a window: the dialog works on the front document.
    layoria::doc::DocumentWorkspace::OpenRequest request;
    request.fFile = builder.Save(fFolder.Path());
    request.fWindow = true;
    layoria::doc::DocumentWorkspace* workspace = layoria::doc::DocumentWorkspace::Current();
    const auto opened = workspace ? workspace->Open(request) : decltype(workspace->Open(request)){};
    return opened.fDataBase ? workspace->GetDocument(opened.fDataBase) : nullptr;
  }
};

TEST_F(FindFontDialogTest, ChangeAllReplacesTheSelectedFontAsOneUndoStep) {
  IDocument* document = OpenTwoFonts();
  ASSERT_TRUE(document);
  IDataBase* db = ::GetDataBase(document);
  ICommandProcessor* processor = CmdUtils::GetCommandProcessor();
  const std::vector<std::string> before{"DejaVu Sans Book \u2014 installed", "Nowhere Sans Regular \u2014 missing"};

  DialogHarness dialog(kFindFontPluginID, kFindFontDialogRsrcID);
  ASSERT_TRUE(dialog);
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
    d.Dialogs()->QueueAlertAnswer(AlertAnswer::Button(1));
    ASSERT_TRUE(d.Click(kFindFontChangeAllWidgetID));
    EXPECT_EQ(processor->CountUndoSteps(db), 0);
    ASSERT_EQ(d.Dialogs()->GetAlertRecords().size(), alerts + 1);
    EXPECT_EQ(d.Dialogs()->GetAlertRecords().back().fOutcome, AlertRecord::kAnswered);
    ASSERT_TRUE(d.Click(kFindFontFamilyWidgetID));
    ASSERT_TRUE(d.Type("DejaVu Sans"));
    ASSERT_TRUE(d.Click(kFindFontStyleWidgetID));
    ASSERT_TRUE(d.Type("Book"));
    ASSERT_TRUE(d.Click(kFindFontChangeAllWidgetID));
    EXPECT_EQ(d.Items(kFindFontListWidgetID), std::vector<std::string>{before[0]});
    ASSERT_TRUE(d.Click(kOKButtonWidgetID));
  });
  EXPECT_FALSE(dialog.IsOpen());
  ASSERT_EQ(processor->CountUndoSteps(db), 1);
  EXPECT_EQ(processor->GetUndoName(db).GetUTF8String(), "kReplaceFontCmd");
  ASSERT_EQ(processor->Undo(db), kSuccess);

  DialogHarness again(kFindFontPluginID, kFindFontDialogRsrcID);
  again.Run([&](DialogHarness& d) {
    EXPECT_EQ(d.Items(kFindFontListWidgetID), before) << "the undo brought the missing font back";
    ASSERT_TRUE(d.Click(kOKButtonWidgetID));
  });
}

TEST_F(FindFontDialogTest, IsPicturedInBothReadingDirections) {
  for (const char* locale : {"en_US", "he_IL"}) {
    SCOPED_TRACE(locale);
    StartHost(locale);
    ASSERT_TRUE(OpenTwoFonts());
    DialogHarness dialog(kFindFontPluginID, kFindFontDialogRsrcID);
    ASSERT_TRUE(dialog);
    const std::filesystem::path png = fFolder.Path() / (std::string("find-font-") + locale + ".png");
    dialog.Run([&](DialogHarness& d) {
      const WidgetReading list = d.Read(kFindFontListWidgetID);
      const WidgetReading done = d.Read(kOKButtonWidgetID);
      ASSERT_TRUE(list.fFound && done.fFound);
      const bool rightToLeft = std::string(locale) == "he_IL";
      EXPECT_EQ(done.fBBox.Left() < list.fBBox.Left(), rightToLeft) << "Done stands after the list as one reads";
      EXPECT_EQ(d.Text(kOKButtonWidgetID), rightToLeft ? "\u05E1\u05D9\u05D5\u05DD" : "Done");
      EXPECT_TRUE(d.SavePicture(png.string()));
      ASSERT_TRUE(d.Click(kOKButtonWidgetID));
    });
    EXPECT_GT(std::filesystem::file_size(png), 0u);
  }
}

}  // namespace
}  // namespace package_data_test
