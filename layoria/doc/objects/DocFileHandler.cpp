// IDocFileHandler of the session's boss: saving and closing open documents,
// with the user's say where the UI flags allow it (the questions are the
// workspace's hooks, which the user interface sets).
#include <filesystem>
#include <string>

#include "host/core/CZmUnknown.h"
#include "host/core/ErrorUtils.h"
#include "host/core/InterfacePtr.h"
#include "host/doc/IDocFileHandler.h"
#include "host/doc/IDocument.h"
#include "host/doc/IVerifySaveOption.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/doc/objects/DocImplIDs.h"
#include "layoria/doc/model/Document.h"
#include "layoria/doc/objects/DocumentWorkspace.h"

namespace layoria::doc {
namespace {

// Save(), SaveAs() and the saving part of Close() all go through SaveTo(), so the choice of a file
// and the reporting of errors are the same for each.
class DocFileHandler final : public CZmUnknown<IDocFileHandler> {
public:
  explicit DocFileHandler(IZmUnknown* boss) : CZmUnknown<IDocFileHandler>(boss) {}

  bool CanSave(const UIDRef& document) const override {
    DocumentWorkspace* workspace = DocumentWorkspace::Current();
    IDataBase* db = document.GetDataBase();
    if (!workspace || !workspace->IsOpen(db) || workspace->IsReadOnly(db)) return false;
    // A document without a file can be saved only if a chooser is installed to ask for one. The
    // model is read after IsOpen() has confirmed the document.
    return !workspace->GetModel(db)->file.empty() || static_cast<bool>(DocumentWorkspace::GetSaveFileChooser());
  }

  ErrorCode Save(const UIDRef& document, UIFlags uiFlags) override { return SaveTo(document, nullptr, uiFlags); }

  ErrorCode SaveAs(const UIDRef& document, const LYFile& file, UIFlags uiFlags) override {
    if (file.IsEmpty()) return Fail(kInvalidParameterError, "SaveAs: no file given");
    // A local that lives until SaveTo() returns, which is as long as its address is used.
    std::filesystem::path target = file.GetFileSystemPath();
    return SaveTo(document, &target, uiFlags);
  }

  bool CanClose(const UIDRef& document) const override {
    DocumentWorkspace* workspace = DocumentWorkspace::Current();
    return workspace && workspace->IsOpen(document.GetDataBase());
  }

  // Unsaved changes are saved without a question if saveChanges is set. Otherwise the user is
  // asked, unless the UI is suppressed, in which case the changes are dropped.
  ErrorCode Close(const UIDRef& document, UIFlags uiFlags, bool allowCancel, bool saveChanges) override {
    fLastError.clear();
    DocumentWorkspace* workspace = DocumentWorkspace::Current();
    IDataBase* db = document.GetDataBase();
    if (!workspace || !workspace->IsOpen(db))
      return Fail(kDocNotOpenError, "Close: the reference names no open document");
    if (workspace->IsModified(db)) {
      bool save = saveChanges;
      if (!saveChanges && uiFlags != kSuppressUI) {
        const DocumentWorkspace::SaveChangesQuestion& question = DocumentWorkspace::GetSaveChangesQuestion();
        if (question) {
          DocumentWorkspace::SaveChangesAnswer answer = question(workspace->GetDocument(db), allowCancel);
          // Cancel counts only where the caller allows it. Otherwise that answer falls through to
          // the next line, gives save = false, and the document closes without saving.
          if (answer == DocumentWorkspace::SaveChangesAnswer::kCancel && allowCancel) return Fail(kCancel, "");
          save = answer == DocumentWorkspace::SaveChangesAnswer::kSave;
        } else if (allowCancel) {
          // Nobody can ask: the changes are kept rather than dropped unasked.
          return Fail(kCancel, workspace->GetModel(db)->name +
                                   ": has unsaved changes, and there is no one to ask whether to save them");
        }
      }
      if (save) {
        // A failed or cancelled save ends the call here, so the document stays open with its
        // changes. A document without a file may bring up the file chooser at this point.
        if (ErrorCode error = SaveTo(document, nullptr, uiFlags); error != kSuccess) return error;
      }
    }
    return workspace->Close(db);
  }

  WideString GetLastErrorMessage() const override { return WideString(fLastError); }

private:
  // A null asFile means the document's own file. The chooser is asked only if there is no such
  // file, no target was given and the UI is not suppressed.
  ErrorCode SaveTo(const UIDRef& document, const std::filesystem::path* asFile, UIFlags uiFlags) {
    fLastError.clear();
    DocumentWorkspace* workspace = DocumentWorkspace::Current();
    IDataBase* db = document.GetDataBase();
    if (!workspace || !workspace->IsOpen(db))
      return Fail(kDocNotOpenError, "Save: the reference names no open document");
    // Declared outside the block below because asFile may point to it until the workspace has
    // saved.
    std::filesystem::path chosen;
    if (!asFile && workspace->GetModel(db)->file.empty() && uiFlags != kSuppressUI) {
      if (const DocumentWorkspace::SaveFileChooser& chooser = DocumentWorkspace::GetSaveFileChooser(); chooser) {
        chosen = chooser(workspace->GetDocument(db));
        // An empty path means the user gave up; this is reported as kCancel with no text, so there
        // is no message to show.
        if (chosen.empty()) return Fail(kCancel, "");
        asFile = &chosen;
      }
    }
    // Asks the boss this handler sits on for the option; a boss without that interface counts as
    // having it off.
    InterfacePtr<IVerifySaveOption> verify(this, IID_IVERIFYSAVEOPTION);
    std::string message;
    ErrorCode error = workspace->Save(db, asFile, verify && verify->IsOn(), &message);
    return error == kSuccess ? kSuccess : Fail(error, message);
  }

  // Also used for cancelling, so kCancel reaches the global error code like an error does.
  ErrorCode Fail(ErrorCode error, const std::string& message) {
    fLastError = message;
    ErrorUtils::ZmSetGlobalErrorCode(error);
    return error;
  }

  std::string fLastError;
};

// A plain switch that SaveTo() reads at each save, so a change takes effect from the next one. It
// starts off.
class VerifySaveOption final : public CZmUnknown<IVerifySaveOption> {
public:
  explicit VerifySaveOption(IZmUnknown* boss) : CZmUnknown<IVerifySaveOption>(boss) {}
  bool IsOn() const override { return fOn; }
  void SetOn(bool on) override { fOn = on; }

private:
  bool fOn = false;
};

}  // namespace

LAYORIA_REGISTER_IMPL(DocFileHandler, kDocFileHandlerImpl);
LAYORIA_REGISTER_IMPL(VerifySaveOption, kVerifySaveOptionImpl);

}  // namespace layoria::doc
