// What a file dialog asks: its kind, texts, file types, where it starts and
// its options. The host's file dialogs (ISaveFileDialog, IOpenFileDialog)
// fill one and run it with FileDialogUtils::RunFileDialog; a dialog that
// needs more (controls of its own, checks of its own) passes FileDialogHooks.
#pragma once

#include <vector>

#include "host/core/HostAPI.h"
#include "host/core/LYFile.h"
#include "host/core/ZmString.h"
#include "host/ui/dialog/SysFileList.h"

class IControlView;

// One file type: what the user reads and the names it lets through
// ("*.html", several separated by ";", "*" for every file).
struct FileDialogFilter {
  ZmString fDescription;
  WideString fPattern;
};

struct FileDialogSpec {
  enum Kind : int32 { kOpen = 0, kSave = 1, kChooseFolder = 2 };
  // Options (bits).
  static constexpr int32 kAppendFilterExtension = 0x2;  // save: a name without extension gets the file type's
  static constexpr int32 kNoOverwritePrompt = 0x4;      // save: an existing file is replaced without asking
  static constexpr int32 kAllowMultiple = 0x8;          // open: several names separated by ";"

  Kind fKind = kOpen;
  ZmString fTitle;      // empty: "kFileDialogOpenTitle" or "kFileDialogSaveTitle"
  ZmString fOKLabel;    // empty: "kFileDialogOpenButton" or "kFileDialogSaveButton"
  ZmString fNameLabel;  // empty: "kFileDialogNameLabel"
  std::vector<FileDialogFilter> fFilters;  // empty: every file
  int32 fFilterIndex = 0;
  LYFile fFolder;       // empty: the user's home folder
  WideString fName;     // the proposed name
  int32 fOptions = 0;
};

// What the dialog's user chose.
struct FileDialogResult {
  bool fConfirmed = false;
  SysFileList fFiles;
  int32 fFilterIndex = 0;
};

// Hooks of a file dialog that grows beyond the host's: all optional.
class HOST_API FileDialogHooks {
public:
  virtual ~FileDialogHooks() = default;
  // The dialog's panel exists and is not open yet: add controls to it
  // (below the file type, the panel grows to hold them).
  virtual void AddCustomControls(IControlView* /*panel*/) {}
  // The user confirmed |chosen|: false keeps the dialog open (the hook tells
  // the user why).
  virtual bool FileOK(const SysFileList& /*chosen*/) { return true; }
  // The folder shown or the name typed changed.
  virtual void FolderChanged(const LYFile& /*folder*/) {}
  virtual void SelectionChanged(const LYFile& /*current*/) {}
  // A label for the OK button in the present state (empty: keep it).
  virtual ZmString GetOKLabel(const LYFile& /*folder*/, const WideString& /*typedName*/) { return ZmString(); }
  // The dialog is closing: read the custom controls back.
  virtual void ReadCustomControls(IControlView* /*panel*/, bool /*confirmed*/) {}
  // A custom check box was toggled, a custom push button pressed
  // (FileDialogControls).
  virtual void CheckButtonToggled(IControlView* /*panel*/, WidgetID /*control*/, bool /*checked*/) {}
  virtual void PushButtonClicked(IControlView* /*panel*/, WidgetID /*control*/) {}
};

namespace FileDialogUtils {
// Shows a modal file dialog for |spec| and waits for the user.
HOST_API FileDialogResult RunFileDialog(const FileDialogSpec& spec, FileDialogHooks* hooks = nullptr);
// Whether |name| passes |pattern| ("*.html;*.htm"; letter case ignored).
HOST_API bool MatchesPattern(const WideString& name, const WideString& pattern);
}  // namespace FileDialogUtils
