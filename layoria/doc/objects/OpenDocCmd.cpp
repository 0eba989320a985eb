/*
 * Turns the command's IOpenFileCmdData into a request for the workspace, which does the opening.
 * Do keeps the result in fResult, and DoNotify later passes it on for the broadcasts. A command
 * that makes new documents shares all of this and differs only in leaving out the file.
 */
#include "layoria/doc/objects/OpenDocCmd.h"

#include "host/core/DebugAssert.h"
#include "host/core/InterfacePtr.h"
#include "host/doc/IOpenFileCmdData.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/doc/objects/DocImplIDs.h"

namespace layoria::doc {

LAYORIA_REGISTER_IMPL(OpenDocCmd, kOpenDocCmdImpl);

OpenDocCmd::OpenDocCmd(IZmUnknown* boss) : Command(boss) { SetUndoability(Undoability::kNotUndoable); }

ErrorCode OpenDocCmd::Do() {
  fResult = DocumentWorkspace::OpenResult();
  InterfacePtr<IOpenFileCmdData> data(this, IID_IOPENFILECMDDATA);
  if (!data) {
    ZmAssertFail("OpenDocCmd::Do: the command has no IOpenFileCmdData");
    return kFailure;
  }
  // Clears the text of an earlier run, so that a message found afterwards belongs to this one.
  data->SetErrorMessage(WideString());
  // Every failure from here on leaves its message in the data and, unless the UI is suppressed,
  // also shows it to the user.
  auto fail = [&](ErrorCode error, const std::string& message) {
    data->SetErrorMessage(WideString(message));
    if (data->GetUIFlags() != kSuppressUI) DocumentWorkspace::ReportError(message);
    return error;
  };
  DocumentWorkspace* workspace = DocumentWorkspace::Current();
  if (!workspace) return fail(kFailure, "no session is running");

  DocumentWorkspace::OpenRequest request;
  // For a new document fFile stays empty, which is how the workspace knows to make one.
  if (!MakesNewDocument()) {
    if (data->GetFile().IsEmpty()) return fail(kInvalidParameterError, "no file to open");
    request.fFile = data->GetFile().GetFileSystemPath();
    request.fUntitled = data->GetOpenOption() == IOpenFileCmdData::kOpenUntitled;
    request.fSeparate = data->GetOpenOption() == IOpenFileCmdData::kOpenSeparate;
    request.fReadOnly = data->IsReadOnly();
  }
  request.fWindow = data->GetWindowOption() == IOpenFileCmdData::kOpenWindow;
  request.fName = data->GetName().GetUTF8String();

  fResult = workspace->Open(request);
  if (fResult.fError != kSuccess) return fail(fResult.fError, fResult.fMessage);
  SetItemList(UIDList(fResult.fDataBase, fResult.fDataBase->GetRootUID()));
  return kSuccess;
}

void OpenDocCmd::DoNotify() {
  // fResult was reset when Do began, so a run that stopped before opening announces nothing.
  if (DocumentWorkspace* workspace = DocumentWorkspace::Current(); workspace && fResult.fDataBase)
    workspace->AnnounceOpened(fResult, this);
}

}  // namespace layoria::doc
