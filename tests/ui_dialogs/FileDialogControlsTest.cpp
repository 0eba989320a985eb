// A file dialog with controls of its own, as the package save dialog adds
// them: check boxes (one suppressed), a separator, a visual group with a
// text and a combo box whose enabled state follows a check box, and a push
// button; answered by the driver, their toggles and presses reaching the
// hooks, their states read back when the dialog closes, and drawn; the OK
// label that follows the typed name, and an existing name refused.
#include <filesystem>

#include "host/ui/ITextControlData.h"
#include "host/ui/dialog/FileDialogControls.h"
#include "host/ui/dialog/FileDialogSpec.h"
#include "tests/ui_dialogs/DialogsFixture.h"

namespace fs = std::filesystem;

namespace ui_dialogs_test {
namespace {

namespace Controls = FileDialogControls;

constexpr WidgetID kCopyFonts = 1006, kHidden = 1007, kSeparator = 1001, kGroup = 1000, kCreatePDF = 1086,
                   kPresetText = 1087, kPresets = 2000, kInstructions = 1080;

ZmString Plain(const char* text) { return ZmString(text, ZmString::kNoTranslate); }

class PackageLikeHooks final : public FileDialogHooks {
 public:
  void AddCustomControls(IControlView* panel) override {
    fAdded = Controls::AddCheckBox(panel, kCopyFonts, Plain("Copy Fonts"), true, false) &&
             Controls::AddCheckBox(panel, kHidden, Plain("Include Hidden Layers"), true, true) &&
             Controls::AddSeparator(panel, kSeparator) && Controls::StartVisualGroup(panel, kGroup, ZmString()) &&
             Controls::AddCheckBox(panel, kCreatePDF, Plain("Create PDF file"), false, false) &&
             Controls::AddText(panel, kPresetText, Plain("Select PDF Preset: ")) &&
             Controls::AddComboBox(panel, kPresets, false) &&
             Controls::AddComboBoxItem(panel, kPresets, 2001, Plain("High Quality Print")) &&
             Controls::AddComboBoxItem(panel, kPresets, 2002, Plain("Smallest File Size")) &&
             Controls::SetSelectedComboBoxItem(panel, kPresets, 2002) &&
             Controls::SetControlState(panel, kPresets, Controls::kVisible);
    Controls::EndVisualGroup(panel);
    fAdded = fAdded && Controls::AddPushButton(panel, kInstructions, Plain("Instructions..."), false);
    // Refused: an ID taken, an item of a control that is no combo box.
    fRefused = !Controls::AddCheckBox(panel, kCopyFonts, Plain("again"), false, false) &&
               !Controls::AddComboBoxItem(panel, kCopyFonts, 1, Plain("x"));
  }
  void CheckButtonToggled(IControlView* panel, WidgetID control, bool checked) override {
    fLog.push_back("toggled " + std::to_string(control) + (checked ? " on" : " off"));
    if (control == kCreatePDF)
      Controls::SetControlState(panel, kPresets, checked ? Controls::kVisible | Controls::kEnabled : Controls::kVisible);
  }
  void PushButtonClicked(IControlView*, WidgetID control) override {
    fLog.push_back("pressed " + std::to_string(control));
  }
  // An existing item is opened, not chosen: the OK button says so, and
  // choosing it is refused.
  ZmString GetOKLabel(const LYFile& folder, const WideString& typed) override {
    std::error_code ec;
    return Plain(fs::exists(folder.GetChild(typed).GetFileSystemPath(), ec) ? "Open" : "Package");
  }
  bool FileOK(const SysFileList& chosen) override {
    std::error_code ec;
    const bool exists = !chosen.empty() && fs::exists(chosen.front().GetFileSystemPath(), ec);
    if (exists) fLog.push_back("refused " + chosen.front().GetName().GetUTF8String());
    return !exists;
  }
  void ReadCustomControls(IControlView* panel, bool confirmed) override {
    fConfirmed = confirmed;
    Controls::GetCheckBoxState(panel, kCopyFonts, &fCopyFonts);
    Controls::GetCheckBoxState(panel, kHidden, &fHiddenLayers);
    Controls::GetCheckBoxState(panel, kCreatePDF, &fCreatePDF);
    fPreset = Controls::GetSelectedComboBoxItem(panel, kPresets);
  }

  bool fAdded = false, fRefused = false, fConfirmed = false;
  bool fCopyFonts = false, fHiddenLayers = false, fCreatePDF = false;
  int32 fPreset = -1;
  std::vector<std::string> fLog;
};

class FileDialogControlsTest : public DialogsTest {
 protected:
  std::string Shown(WidgetID widget) const { return fDriver->ReadWidget(widget).fText.GetUTF8String(); }
};

TEST_F(FileDialogControlsTest, ControlsAddedByIDAreAnsweredReadBackAndDrawn) {
  FileDialogSpec spec;
  spec.fKind = FileDialogSpec::kSave;
  spec.fFolder = LYFile(fFolder.Path());
  spec.fName = WideString("taken");
  spec.fOptions = FileDialogSpec::kNoOverwritePrompt;  // the hooks decide about existing names
  fFolder.Write("taken", "an earlier package's name");
  PackageLikeHooks hooks;
  const std::string png = OutputFolder() + "/file-dialog-controls.png";
  int32 presetsBefore = -1, presetsAfter = -1;
  bool hiddenShown = true;
  std::vector<std::string> okLabels;
  fDialogs->OnDialog(kFileDialogViewRsrcID, [&](IDialog*) {
    const WidgetReading presets = fDriver->ReadWidget(kPresets);
    presetsBefore = (presets.fVisible ? 2 : 0) | (presets.fEnabled ? 1 : 0);
    hiddenShown = fDriver->ReadWidget(kHidden).fVisible;
    EXPECT_TRUE(fDriver->Click(kCreatePDF));
    const WidgetReading enabled = fDriver->ReadWidget(kPresets);
    presetsAfter = (enabled.fVisible ? 2 : 0) | (enabled.fEnabled ? 1 : 0);
    EXPECT_TRUE(fDriver->PickListItem(kPresets, 0));
    EXPECT_TRUE(fDriver->Click(kInstructions));
    EXPECT_TRUE(fDriver->Click(kCopyFonts));
    // Below the file list and above the name, all inside the window.
    EXPECT_GT(fDriver->ReadWidget(kCopyFonts).fBBox.Top(), fDriver->ReadWidget(kFileDialogListWidgetID).fBBox.Bottom());
    EXPECT_LT(fDriver->ReadWidget(kInstructions).fBBox.Bottom(), fDriver->ReadWidget(kFileDialogNameWidgetID).fBBox.Top());
    EXPECT_TRUE(fDriver->TakePicture(png));
    okLabels.push_back(Shown(kOKButtonWidgetID));
    EXPECT_TRUE(fDriver->Click(kOKButtonWidgetID));  // an existing name: refused
    InterfacePtr<ITextControlData> name(Widget(kFileDialogNameWidgetID), IID_ITEXTCONTROLDATA);
    ASSERT_TRUE(name);
    name->SetString(Plain("brochure Folder"), true, true);
    okLabels.push_back(Shown(kOKButtonWidgetID));
    EXPECT_TRUE(fDriver->Click(kOKButtonWidgetID));
  });
  const FileDialogResult result = FileDialogUtils::RunFileDialog(spec, &hooks);

  EXPECT_TRUE(hooks.fAdded);
  EXPECT_TRUE(hooks.fRefused);
  EXPECT_EQ(presetsBefore, 2) << "visible but disabled while Create PDF file is off";
  EXPECT_EQ(presetsAfter, 3);
  EXPECT_FALSE(hiddenShown) << "a suppressed control is not shown";
  EXPECT_EQ(hooks.fLog,
            (std::vector<std::string>{"toggled 1086 on", "pressed 1080", "toggled 1006 off", "refused taken"}));
  EXPECT_EQ(okLabels, (std::vector<std::string>{"Open", "Package"}));
  ASSERT_TRUE(result.fConfirmed);
  EXPECT_EQ(result.fFiles, SysFileList{LYFile(fFolder / "brochure Folder")});
  EXPECT_TRUE(hooks.fConfirmed);
  EXPECT_FALSE(hooks.fCopyFonts);
  EXPECT_TRUE(hooks.fHiddenLayers) << "a suppressed control keeps its state";
  EXPECT_TRUE(hooks.fCreatePDF);
  EXPECT_EQ(hooks.fPreset, 2001);
  EXPECT_GT(fs::file_size(png), 1000u);
}

}  // namespace
}  // namespace ui_dialogs_test
