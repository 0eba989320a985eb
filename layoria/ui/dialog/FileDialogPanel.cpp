/*
 * Runs the file dialog: lists a folder, checks what the user chose and hands back the files.
 * RunFileDialog makes the dialog and puts the request and the hooks into the panel's
 * IFileDialogData. The controller fills the fields from it, checks them on OK and writes the
 * result there, while the observer follows the widgets and tells the hooks. The request must be in
 * place before InitDialog, and the result is read once the dialog has been waited for.
 */
#include "layoria/ui/dialog/FileDialogPanel.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "host/core/CZmUnknown.h"
#include "host/core/DebugAssert.h"
#include "host/ui/IControlView.h"
#include "host/core/LocaleSetting.h"
#include "host/ui/IDropDownListController.h"
#include "host/ui/IPanelControlData.h"
#include "host/ui/IStringListControlData.h"
#include "host/ui/ITextControlData.h"
#include "host/ui/IUIDriver.h"
#include "host/ui/IWindow.h"
#include "host/ui/dialog/CAlert.h"
#include "host/ui/dialog/CDialogController.h"
#include "host/ui/dialog/CDialogObserver.h"
#include "host/ui/dialog/FileDialogControls.h"
#include "host/ui/dialog/IDialog.h"
#include "host/ui/dialog/IDialogMgr.h"
#include "layoria/core/Application.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/ui/dialog/DialogDriverState.h"
#include "layoria/ui/dialog/SelectionListView.h"

namespace layoria {

namespace fs = std::filesystem;

namespace {
// Works on a copy, so the caller's string keeps its key and can still be translated later.
WideString Shown(ZmString text) {
  text.Translate();
  return text;
}

// Marks text such as paths and file names as not to be translated, so that a file named like a
// string key is shown as it is.
ZmString Plain(const WideString& text) { return ZmString(text, ZmString::kNoTranslate); }

std::string Lower(std::string s) {
  // The character is taken as unsigned because tolower is undefined for negative values, which the
  // bytes of UTF-8 text can be where char is signed.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// Matches the whole name in one loop without recursion. At a mismatch it goes back to the latest
// star and lets that star take one more character.
bool Glob(const std::string& name, const std::string& pattern) {
  // '*' any run, '?' one character.
  std::size_t n = 0, p = 0, star = std::string::npos, mark = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
      ++n;
      ++p;
    } else if (p < pattern.size() && pattern[p] == '*') {
      // Remembers where the star is and where its run starts; at first the run is empty.
      star = p++;
      mark = n;
    } else if (star != std::string::npos) {
      // For "a.b.c" against "*.c", the first dot matches but "b" is not "c", so the star's run
      // grows from "a" to "a.b", and then ".c" matches to the end.
      p = star + 1;
      n = ++mark;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  // Pattern left over means no match: "ab" does not match "abc", while "ab*" has its star skipped
  // just above.
  return p == pattern.size();
}

// The extension that a file type's first pattern gives ("*.html": "html").
std::string ExtensionOf(const WideString& pattern) {
  std::string first = pattern.GetUTF8String();
  first = first.substr(0, first.find(';'));
  // Only a plain ending will do, since it is appended to a file name: "*.tar.gz" gives "tar.gz",
  // but "*", "*." and "*.h*" give nothing.
  if (first.size() > 2 && first.compare(0, 2, "*.") == 0 && first.find_first_of("*?", 2) == std::string::npos)
    return first.substr(2);
  return {};
}

// With multiple, " a.txt ; ;b.txt" gives "a.txt" and "b.txt", and blank text gives an empty list.
// Without it the text stays one name, semicolons and all, and blank text gives one empty name.
// Callers have to expect both forms of nothing.
std::vector<std::string> SplitNames(const std::string& text, bool multiple) {
  std::vector<std::string> names;
  auto trim = [](std::string s) {
    const auto b = s.find_first_not_of(" \t"), e = s.find_last_not_of(" \t");
    return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
  };
  if (!multiple) {
    names.push_back(trim(text));
    return names;
  }
  std::size_t start = 0;
  for (std::size_t at; (at = text.find(';', start)) != std::string::npos; start = at + 1) names.push_back(trim(text.substr(start, at - start)));
  names.push_back(trim(text.substr(start)));
  names.erase(std::remove(names.begin(), names.end(), std::string()), names.end());
  return names;
}

// The shared state of one file dialog. The controller, the observer and the custom controls reach
// it through the panel's boss, so none of them keeps a copy.
class FileDialogData final : public CZmUnknown<IFileDialogData> {
public:
  explicit FileDialogData(IZmUnknown* boss) : CZmUnknown<IFileDialogData>(boss) {}
};

IFileDialogData* DataOf(const IZmUnknown* part) {
  InterfacePtr<IFileDialogData> data(part, IID_IFILEDIALOGDATA);
  return data.get();  // a part of the same panel
}

// The entries of the folder box's folder that pass the chosen file type:
// folders first (shown with a "/" after them), then files, by name.
void FillEntries(IControlView* panel) {
  InterfacePtr<IPanelControlData> children(panel, IID_IPANELCONTROLDATA);
  IFileDialogData* data = DataOf(panel);
  if (!children || !data) return;
  InterfacePtr<ITextControlData> folderText(children->FindWidget(kFileDialogFolderWidgetID), IID_ITEXTCONTROLDATA);
  InterfacePtr<IStringListControlData> list(children->FindWidget(kFileDialogListWidgetID), IID_ISTRINGLISTCONTROLDATA);
  InterfacePtr<IDropDownListController> filter(children->FindWidget(kFileDialogFilterWidgetID), IID_IDROPDOWNLISTCONTROLLER);
  // The filter box may be missing, but without a folder box or a list there is nothing to fill.
  if (!folderText || !list) return;
  // Without a usable selection the pattern is "*". That also covers a request without file types,
  // whose box shows a single line that stands for no entry in fFilters.
  const int32 type = filter ? filter->GetSelected() : -1;
  const WideString pattern = type >= 0 && type < static_cast<int32>(data->fSpec.fFilters.size())
                                 ? data->fSpec.fFilters[type].fPattern
                                 : WideString("*");
  std::vector<std::string> folders, files;
  std::error_code ec;
  // The error code form does not throw: a folder that is missing or cannot be read gives an empty
  // list, and an error on the way ends the loop with what was found so far.
  for (fs::directory_iterator it(fs::path(folderText->GetString().GetUTF8String()), ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    // Names that start with a dot are not listed, though the name box still takes them.
    if (name.empty() || name[0] == '.') continue;
    // The slash also marks the entry as a folder for PickEntry and OpenEntry; no file name can
    // contain one, so the mark cannot be mistaken. Folders are listed whatever the file type, so
    // that the user can go into them.
    if (it->is_directory(ec)) folders.push_back(name + "/");
    else if (data->fSpec.fKind != FileDialogSpec::kChooseFolder && FileDialogUtils::MatchesPattern(WideString(name), pattern))
      files.push_back(name);
  }
  // Sorted by bytes, so capital letters come before small ones: "Zoo" stands before "apple".
  std::sort(folders.begin(), folders.end());
  std::sort(files.begin(), files.end());
  std::vector<ZmString> items;
  for (const auto& name : folders) items.push_back(Plain(WideString(name)));
  for (const auto& name : files) items.push_back(Plain(WideString(name)));
  list->SetStrings(items, true, false);
}

class FileDialogController final : public CDialogController {
public:
  explicit FileDialogController(IZmUnknown* boss) : CDialogController(boss) {}

  // Fills the widgets from the request. The order matters: FillEntries reads the folder box and
  // the selected file type back from the widgets, so both must be set by then.
  void InitializeDialogFields(IActiveContext*) override {
    IFileDialogData* data = DataOf(this);
    if (!data) return;
    const FileDialogSpec& spec = data->fSpec;
    LYFile folder = spec.fFolder;
    if (folder.IsEmpty()) {
      const char* home = std::getenv("HOME");
      // Without a folder in the request the dialog starts in the home folder, or at the root when
      // HOME is unset or empty.
      folder = LYFile(std::string(home && *home ? home : "/"));
    }
    SetTextControlData(kFileDialogFolderWidgetID, Plain(folder.GetPath()));
    SetTextControlData(kFileDialogNameWidgetID, Plain(spec.fName));
    SetTextControlData(kFileDialogNameLabelWidgetID, spec.fNameLabel.empty() ? ZmString("kFileDialogNameLabel") : spec.fNameLabel);
    SetTextControlData(kOKButtonWidgetID, !spec.fOKLabel.empty()                   ? spec.fOKLabel
                                          : spec.fKind == FileDialogSpec::kSave ? ZmString("kFileDialogSaveButton")
                                                                                 : ZmString("kFileDialogOpenButton"));
    InterfacePtr<IStringListControlData> types(FindWidget(kFileDialogFilterWidgetID), IID_ISTRINGLISTCONTROLDATA);
    if (types) {
      std::vector<ZmString> items;
      for (const FileDialogFilter& filter : spec.fFilters)
        items.push_back(Plain(WideString(Shown(filter.fDescription).GetUTF8String() + " (" + filter.fPattern.GetUTF8String() + ")")));
      // Keeps at least one line in the box, so that the upper bound of the clamp below is never
      // less than 0.
      if (items.empty()) items.push_back(ZmString("kFileDialogAllFiles"));
      types->SetStrings(items, true, false);
      // An index out of range goes to the nearest line: with three file types, 7 becomes 2 and -1
      // becomes 0.
      const int32 chosen = std::clamp<int32>(spec.fFilterIndex, 0, static_cast<int32>(items.size()) - 1);
      SelectDropDownListElement(kFileDialogFilterWidgetID, chosen);
    }
    FillEntries(GetPanel());
    // A dialog of its own labels OK for where it starts, too.
    if (data->fHooks) {
      const ZmString label = data->fHooks->GetOKLabel(folder, spec.fName);
      // An empty label from the hooks means no opinion, and the label set above stays.
      if (!label.empty()) SetTextControlData(kOKButtonWidgetID, label);
    }
  }

  // Returns the widget at fault, or kInvalidWidgetID when all is well. It goes from the folder to
  // the names, then to each file on disk and last to the hooks, and stores the files only after
  // all of that has passed.
  WidgetID ValidateDialogFields(IActiveContext*) override {
    IFileDialogData* data = DataOf(this);
    if (!data) return kInvalidWidgetID;
    const FileDialogSpec& spec = data->fSpec;
    const LYFile folder(GetTextControlData(kFileDialogFolderWidgetID).GetUTF8String());
    if (!folder.IsDirectory()) {
      ZmString message("kFileDialogFolderMissing");
      message.Translate();
      message.ReplaceStringParameters(folder.GetPath());
      CAlert::WarningAlert(message);
      return kFileDialogFolderWidgetID;
    }
    const std::vector<std::string> names =
        SplitNames(GetTextControlData(kFileDialogNameWidgetID).GetUTF8String(), (spec.fOptions & FileDialogSpec::kAllowMultiple) != 0);
    SysFileList chosen;
    // An empty name box means the folder shown is itself the choice. The test for an empty list
    // must come first, as names[0] would not exist.
    if (spec.fKind == FileDialogSpec::kChooseFolder && (names.empty() || names[0].empty())) chosen.push_back(folder);
    for (std::string name : names) {
      if (name.empty()) continue;
      // A name has to stay within the folder shown, so a path or a step to the parent folder is
      // refused.
      if (name.find('/') != std::string::npos || name == "." || name == "..") {
        CAlert::WarningAlert(ZmString("kFileDialogNameNotValid"));
        return kFileDialogNameWidgetID;
      }
      // With "*.html" chosen, "page" becomes "page.html", while "page.txt" keeps its own
      // extension. This happens before the files are checked, so the question about replacing is
      // asked for the name that will be used.
      if (spec.fKind == FileDialogSpec::kSave && (spec.fOptions & FileDialogSpec::kAppendFilterExtension) &&
          LYFile(name).GetExtension().empty()) {
        const int32 type = GetSelectedDropDownListElement(kFileDialogFilterWidgetID);
        // When the request has no file types, the selected line has no entry in fFilters, and the
        // name stays as typed.
        if (type >= 0 && type < static_cast<int32>(spec.fFilters.size())) {
          const std::string extension = ExtensionOf(spec.fFilters[type].fPattern);
          if (!extension.empty()) name += "." + extension;
        }
      }
      chosen.push_back(folder.GetChild(WideString(name)));
    }
    if (chosen.empty()) {
      CAlert::WarningAlert(ZmString("kFileDialogNameEmpty"));
      return kFileDialogNameWidgetID;
    }
    // What must exist depends on the kind: a file to open must be there as a regular file, a
    // chosen folder must be a folder, and a file to save must not be a folder.
    for (const LYFile& file : chosen) {
      ZmString message;
      if (spec.fKind == FileDialogSpec::kOpen && !file.IsRegularFile()) message = ZmString("kFileDialogFileMissing");
      if (spec.fKind == FileDialogSpec::kChooseFolder && !file.IsDirectory()) message = ZmString("kFileDialogFolderMissing");
      if (spec.fKind == FileDialogSpec::kSave && file.IsDirectory()) message = ZmString("kFileDialogIsFolder");
      if (!message.empty()) {
        message.Translate();
        message.ReplaceStringParameters(file.GetPath());
        CAlert::WarningAlert(message);
        return kFileDialogNameWidgetID;
      }
      if (spec.fKind == FileDialogSpec::kSave && file.Exists() && !(spec.fOptions & FileDialogSpec::kNoOverwritePrompt)) {
        ZmString question("kFileDialogReplaceFile");
        question.Translate();
        question.ReplaceStringParameters(file.GetName());
        // Only the first button, the one that replaces, lets the check go on; any other answer
        // returns to the name box. With several files the question comes up for each that exists.
        if (CAlert::ModalAlert(question, ZmString("kFileDialogReplaceButton"), ZmString("Cancel"), ZmString(), 2, 2,
                               CAlert::kWarningIcon) != 1)
          return kFileDialogNameWidgetID;
      }
    }
    // The hooks have the last word and see the finished list, extensions included. They are not
    // asked when an earlier check has failed.
    if (data->fHooks && !data->fHooks->FileOK(chosen)) return kFileDialogNameWidgetID;
    data->fResult.fFiles = chosen;
    return kInvalidWidgetID;
  }

  void ApplyDialogFields(IActiveContext*, WidgetID) override {
    if (IFileDialogData* data = DataOf(this)) {
      // This flag tells a confirmed dialog from a cancelled one. The files alone do not, as they
      // are stored during validation.
      data->fResult.fConfirmed = true;
      // No selection is reported as index 0, so callers never get a negative index here.
      data->fResult.fFilterIndex = std::max<int32>(0, GetSelectedDropDownListElement(kFileDialogFilterWidgetID));
    }
  }

  // Lets the hooks read their controls while the panel is still there. fConfirmed is false here
  // unless ApplyDialogFields has run, so the hooks can tell how the dialog ended.
  void ClosingDialog() override {
    IFileDialogData* data = DataOf(this);
    if (data && data->fHooks) data->fHooks->ReadCustomControls(GetPanel(), data->fResult.fConfirmed);
  }
};

class FileDialogObserver final : public CDialogObserver {
public:
  explicit FileDialogObserver(IZmUnknown* boss) : CDialogObserver(boss) {}

  void AutoAttach() override {
    CDialogObserver::AutoAttach();
    AttachToWidget(kFileDialogFolderWidgetID, IID_ITEXTCONTROLDATA);
    AttachToWidget(kFileDialogNameWidgetID, IID_ITEXTCONTROLDATA);
    AttachToWidget(kFileDialogListWidgetID, IID_ISTRINGLISTCONTROLDATA);
    AttachToWidget(kFileDialogFilterWidgetID, IID_ISTRINGLISTCONTROLDATA);
    AttachToWidget(kFileDialogUpWidgetID, IID_IBOOLEANCONTROLDATA);
    // Goes by the controls recorded at this moment, so they have to be added before the observer
    // attaches.
    AttachCustomControls(true);
  }
  void AutoDetach() override {
    // The protocols must be the same as in AutoAttach; a widget added to one list belongs in the
    // other as well.
    AttachCustomControls(false);
    DetachFromWidget(kFileDialogFolderWidgetID, IID_ITEXTCONTROLDATA);
    DetachFromWidget(kFileDialogNameWidgetID, IID_ITEXTCONTROLDATA);
    DetachFromWidget(kFileDialogListWidgetID, IID_ISTRINGLISTCONTROLDATA);
    DetachFromWidget(kFileDialogFilterWidgetID, IID_ISTRINGLISTCONTROLDATA);
    DetachFromWidget(kFileDialogUpWidgetID, IID_IBOOLEANCONTROLDATA);
    CDialogObserver::AutoDetach();
  }

  // Sorts each change by widget and message. A change that has a branch here does not reach the
  // base class; all others do.
  void Update(ChangeID change, ISubject* subject, ProtocolID protocol, void* data) override {
    const WidgetID widget = WidgetIDOf(subject);
    IFileDialogData* dialogData = DataOf(this);
    FileDialogHooks* hooks = dialogData ? dialogData->fHooks : nullptr;
    if (widget == kFileDialogFolderWidgetID && change == kTextCommittedMessage) {
      // The list is refilled before the hooks are told, so a hook that looks at the dialog finds
      // the new folder's entries.
      FillEntries(GetPanel());
      if (hooks) hooks->FolderChanged(Folder());
      RefreshOKLabel(hooks);
    } else if (widget == kFileDialogNameWidgetID && protocol == IID_ITEXTCONTROLDATA) {
      if (hooks) hooks->SelectionChanged(Folder().GetChild(Text(kFileDialogNameWidgetID)));
      RefreshOKLabel(hooks);
    } else if (widget == kFileDialogFilterWidgetID && change == kListSelectionChangedMessage) {
      FillEntries(GetPanel());
    } else if (widget == kFileDialogListWidgetID && (change == kListSelectionChangedMessage || change == kListReselectedMessage)) {
      PickEntry(subject);
    } else if (widget == kFileDialogListWidgetID && change == kSelectionListOpenedMessage) {
      // The sender passes a bool through the data pointer, and true tells it that the opening was
      // dealt with. It stays untouched when nothing was selected.
      if (OpenEntry(subject) && data) *static_cast<bool*>(data) = true;
    } else if (const int32 kind = CustomKind(widget); kind == FileDialogControls::kCheckBox &&
                                                        (change == kTrueStateMessage || change == kFalseStateMessage)) {
      if (hooks) hooks->CheckButtonToggled(GetPanel(), widget, change == kTrueStateMessage);
    } else if (kind == FileDialogControls::kPushButton && change == kTrueStateMessage) {
      if (hooks) hooks->PushButtonClicked(GetPanel(), widget);
    } else if (widget == kFileDialogUpWidgetID && change == kTrueStateMessage) {
      const LYFile folder = Folder();
      const LYFile parent = folder.GetFolder();
      // At the root there is no other folder above, so the button does nothing there and the hooks
      // get no empty change.
      if (!parent.IsEmpty() && parent != folder) GoTo(parent);
    } else {
      CDialogObserver::Update(change, subject, protocol, data);
    }
  }

private:
  // The kind of a control the dialog's hooks added; 0 for the dialog's own.
  int32 CustomKind(WidgetID widgetID) const {
    // Kind 0 keeps the dialog's own widgets out of the hooks' branches in Update.
    IFileDialogData* data = DataOf(this);
    if (!data || widgetID == kInvalidWidgetID) return 0;
    for (const IFileDialogData::CustomControl& control : data->fCustomControls)
      if (control.fWidgetID == widgetID) return control.fKind;
    return 0;
  }
  void AttachCustomControls(bool attach) {
    IFileDialogData* data = DataOf(this);
    if (!data) return;
    for (const IFileDialogData::CustomControl& control : data->fCustomControls) {
      // Only check boxes and push buttons have a hook to call. The other kinds get protocol 0 and
      // are not watched; the hooks can read a combo box in ReadCustomControls.
      const InterfaceID protocol = control.fKind == FileDialogControls::kCheckBox    ? IID_ITRISTATECONTROLDATA
                                   : control.fKind == FileDialogControls::kPushButton ? IID_IBOOLEANCONTROLDATA
                                                                                     : 0;
      if (protocol == 0) continue;
      if (attach)
        AttachToWidget(control.fWidgetID, protocol);
      else
        DetachFromWidget(control.fWidgetID, protocol);
    }
  }

  // Gives an empty string when the widget or its text is missing, so callers need no check of
  // their own.
  WideString Text(WidgetID widgetID) const {
    InterfacePtr<IPanelControlData> children(GetPanel(), IID_IPANELCONTROLDATA);
    InterfacePtr<ITextControlData> text(children ? children->FindWidget(widgetID) : nullptr, IID_ITEXTCONTROLDATA);
    return text ? WideString(text->GetString()) : WideString();
  }
  void SetText(WidgetID widgetID, const WideString& value, bool notify) {
    InterfacePtr<IPanelControlData> children(GetPanel(), IID_IPANELCONTROLDATA);
    InterfacePtr<ITextControlData> text(children ? children->FindWidget(widgetID) : nullptr, IID_ITEXTCONTROLDATA);
    if (text) text->SetString(Plain(value), true, notify);
  }
  LYFile Folder() const { return LYFile(Text(kFileDialogFolderWidgetID)); }

  // A picked file entry's name goes to the name box; a picked folder is only
  // selected (opening it goes into it).
  void PickEntry(ISubject* subject) {
    const std::string entry = SelectedEntry(subject);
    if (entry.empty() || entry.back() == '/') return;
    // Set with notification, so the change comes back to Update and the hooks hear of the new
    // selection as if the name had been typed.
    SetText(kFileDialogNameWidgetID, WideString(entry), true);
    IFileDialogData* data = DataOf(this);
    RefreshOKLabel(data ? data->fHooks : nullptr);
  }

  // An opened entry (double-click, Return): a folder is gone into, a file is
  // chosen as if OK were pressed. False when nothing is selected.
  bool OpenEntry(ISubject* subject) {
    const std::string entry = SelectedEntry(subject);
    if (entry.empty()) return false;
    if (entry.back() == '/') {
      // The slash is only the list's mark and is cut off: "images/" leads to the child "images".
      GoTo(Folder().GetChild(WideString(entry.substr(0, entry.size() - 1))));
      return true;
    }
    SetText(kFileDialogNameWidgetID, WideString(entry), true);
    if (IDialog* dialog = GetDialog()) {
      // A successful OK may close the dialog, so a reference is held until AttemptOK has returned.
      InterfacePtr<IDialog> keep(dialog, IID_IDIALOG);
      // Goes through the same checks as the button, so a file that has vanished or that the hooks
      // refuse is not accepted here either.
      dialog->AttemptOK(kOKButtonWidgetID);
    }
    return true;
  }

  std::string SelectedEntry(ISubject* subject) const {
    InterfacePtr<IStringListControlData> items(subject, IID_ISTRINGLISTCONTROLDATA);
    InterfacePtr<IDropDownListController> selection(subject, IID_IDROPDOWNLISTCONTROLLER);
    if (!items || !selection || selection->GetSelected() < 0) return {};
    return items->GetString(selection->GetSelected()).GetUTF8String();
  }

  void GoTo(const LYFile& folder) {
    // Set without notification: the refill and the call to the hooks follow right here, and a
    // notice as well could bring them about twice.
    SetText(kFileDialogFolderWidgetID, folder.GetPath(), false);
    FillEntries(GetPanel());
    IFileDialogData* data = DataOf(this);
    if (data && data->fHooks) data->fHooks->FolderChanged(Folder());
    RefreshOKLabel(data ? data->fHooks : nullptr);
  }

  void RefreshOKLabel(FileDialogHooks* hooks) {
    if (!hooks) return;
    const ZmString label = hooks->GetOKLabel(Folder(), Text(kFileDialogNameWidgetID));
    if (label.empty()) return;
    InterfacePtr<IPanelControlData> children(GetPanel(), IID_IPANELCONTROLDATA);
    InterfacePtr<ITextControlData> ok(children ? children->FindWidget(kOKButtonWidgetID) : nullptr, IID_ITEXTCONTROLDATA);
    // Both labels are compared as shown, because one may be a key and the other its translation.
    // An unchanged label is not set again, as this runs at every change of the name.
    if (ok && Shown(ok->GetString()) != Shown(label)) ok->SetString(label, true, false);
  }
};
}  // namespace

LAYORIA_REGISTER_IMPL(FileDialogData, kFileDialogDataImpl);
LAYORIA_REGISTER_IMPL(FileDialogController, kFileDialogControllerImpl);
LAYORIA_REGISTER_IMPL(FileDialogObserver, kFileDialogObserverImpl);

}  // namespace layoria

// Ignores case by lowering both sides and tries the patterns between semicolons in turn. An empty
// pattern lets every name pass.
bool FileDialogUtils::MatchesPattern(const WideString& name, const WideString& pattern) {
  const std::string lowered = layoria::Lower(name.GetUTF8String());
  std::string patterns = layoria::Lower(pattern.GetUTF8String());
  if (patterns.empty()) return true;
  std::size_t start = 0;
  while (start <= patterns.size()) {
    // In "*.htm; *.html" the first piece ends at 5 and the second starts at 6, with its space cut
    // off below. At the last piece the end is the string's length, so the next start lies beyond
    // it and the loop stops.
    const std::size_t end = std::min(patterns.find(';', start), patterns.size());
    std::string one = patterns.substr(start, end - start);
    // A piece of nothing but spaces is erased whole and then skipped, so a trailing semicolon does
    // not match every name.
    one.erase(0, one.find_first_not_of(' '));
    if (!one.empty() && layoria::Glob(lowered, one)) return true;
    start = end + 1;
  }
  return false;
}

// Shows the dialog and returns once it is done; a result that is not confirmed means it was
// cancelled or could not be shown. The dialog's data keeps the bare hooks pointer, so the hooks
// must live until this returns.
FileDialogResult FileDialogUtils::RunFileDialog(const FileDialogSpec& spec, FileDialogHooks* hooks) {
  layoria::DialogDriverState* running = layoria::DialogDriverState::Current();
  if (!running) {
    ZmAssertFail("RunFileDialog: no host runs; the file dialog is not shown");
    return FileDialogResult();
  }
  layoria::DialogDriverState& state = *running;
  FileDialogRecord record;
  record.fKind = spec.fKind;
  const ZmString title = !spec.fTitle.empty()                    ? spec.fTitle
                         : spec.fKind == FileDialogSpec::kSave ? ZmString("kFileDialogSaveTitle")
                                                                 : ZmString("kFileDialogOpenTitle");
  record.fTitle = layoria::Shown(title);
  for (const FileDialogFilter& filter : spec.fFilters)
    record.fFilters.push_back(
        WideString(layoria::Shown(filter.fDescription).GetUTF8String() + " (" + filter.fPattern.GetUTF8String() + ")"));
  record.fFolder = spec.fFolder;
  record.fProposedName = spec.fName;
  record.fOptions = spec.fOptions;
  // Recorded before the dialog is made, so a request that fails to show leaves a record too. Only
  // the index is kept, because further records may move this one in memory.
  const std::size_t index = state.AddFileDialogRecord(record);

  FileDialogResult result;
  InterfacePtr<IDialogMgr> mgr(DialogMgrUtils::QueryDialogMgr());
  const RsrcSpec view{LocaleSetting::GetLocale().GetCode(), layoria::kLayoriaHostPluginID, kViewRsrcType,
                      kFileDialogViewRsrcID};
  InterfacePtr<IDialog> dialog(mgr ? mgr->CreateNewDialog(view, IDialog::kMovableModal) : nullptr);
  InterfacePtr<layoria::IFileDialogData> data(dialog ? dialog->GetDialogPanel() : nullptr, IID_IFILEDIALOGDATA);
  if (!data) {
    ZmAssertFail("RunFileDialog: the file dialog cannot be made");
    return result;
  }
  data->fSpec = spec;
  data->fHooks = hooks;
  dialog->GetWindow()->SetTitle(title);
  if (hooks) {
    // The controls have to be there before InitDialog and Open, so that the dialog starts up with
    // all its widgets.
    hooks->AddCustomControls(dialog->GetDialogPanel());
    // The dialog grows by the controls' band: the rows below the file list
    // move down with its bottom, and the list keeps its height.
    if (data->fCustomGrowth > 0) {
      IControlView* panel = dialog->GetDialogPanel();
      InterfacePtr<IPanelControlData> children(panel, IID_IPANELCONTROLDATA);
      IControlView* list = children ? children->FindWidget(kFileDialogListWidgetID) : nullptr;
      // Taken before the resize, which may stretch the list; setting this frame again afterwards
      // leaves the new room to the added rows.
      const ZmRect listFrame = list ? list->GetFrame() : ZmRect();
      const ZmRect frame = panel->GetFrame();
      // Two check boxes add 52, so a panel 360 high becomes 412.
      const ZmReal height = frame.Height() + data->fCustomGrowth;
      dialog->GetWindow()->SetContentSize(frame.Width(), height);
      // Resizes the panel itself only when the window's new size has not already done so.
      if (panel->GetFrame().Height() < height) panel->Resize(frame.Width(), height);
      if (list) list->SetFrame(listFrame);
    }
  }
  dialog->InitDialog(kFileDialogNameWidgetID);  // the user starts with the name
  dialog->Open();

  FileAnswer answer;
  // An answer is taken only for a dialog that did open; otherwise it stays queued for the next
  // one.
  if (dialog->IsOpen() && state.TakeFileAnswer(&answer)) {
    InterfacePtr<IUIDriver> driver(QueryUIDriver());
    InterfacePtr<IPanelControlData> children(dialog->GetDialogPanel(), IID_IPANELCONTROLDATA);
    bool given = true;
    if (answer.fCancel) {
      given = driver->Click(kCancelButtonWidgetID);
    } else if (!answer.fFiles.empty()) {
      // Where the answer's first file is, and the names of all of them.
      std::string names;
      // Joins the names as a user would type them: "a.txt;b.txt". They are split again only when
      // the request allows several files, and all are looked for in the first file's folder.
      for (const LYFile& file : answer.fFiles) names += (names.empty() ? "" : ";") + file.GetName().GetUTF8String();
      InterfacePtr<ITextControlData> folder(children->FindWidget(kFileDialogFolderWidgetID), IID_ITEXTCONTROLDATA);
      InterfacePtr<ITextControlData> name(children->FindWidget(kFileDialogNameWidgetID), IID_ITEXTCONTROLDATA);
      // The folder is set without notification, so the list is refilled by hand below and the
      // hooks are not told of this change of folder.
      if (folder) folder->SetString(layoria::Plain(answer.fFiles[0].GetFolder().GetPath()), true, false);
      layoria::FillEntries(dialog->GetDialogPanel());
      if (name) name->SetString(layoria::Plain(WideString(names)), true, true);
      if (answer.fFilterIndex >= 0) given = driver->PickListItem(kFileDialogFilterWidgetID, answer.fFilterIndex);
      // OK is pressed through the driver, so a given answer passes the same validation as a user's
      // input. It is not pressed when the file type could not be picked.
      given = given && driver->Click(kOKButtonWidgetID);
    }
    if (!given) state.Fail("the answer for the file dialog \"" + record.fTitle.GetUTF8String() + "\" could not be given: " + driver->GetLastFailure());
  }
  // The result must be read after this, since the controller writes the files and the confirmation
  // while the dialog runs.
  dialog->WaitForDialog();
  result = data->fResult;
  // Looks the record up afresh by its index, as records added while the dialog ran may have moved
  // it.
  if (FileDialogRecord* done = state.GetFileDialogRecord(index)) {
    done->fConfirmed = result.fConfirmed;
    done->fChosen = result.fFiles;
  }
  return result;
}
