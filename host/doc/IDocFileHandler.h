// The document file handler: saves and closes open documents. It sits on
// the session's boss (with IVerifySaveOption), and serves every open
// document; a UIDRef names the document by any boss of its database.
//
//   InterfacePtr<IDocFileHandler> handler(GetExecutionContextSession(), IID_IDOCFILEHANDLER);
//   handler->Save(::GetUIDRef(document), kFullUI);
//
// Every operation that fails also sets the global error code
// (ErrorUtils::ZmGetGlobalErrorCode) and keeps a message that names the
// file and the reason (GetLastErrorMessage).
#pragma once

#include "host/core/IZmUnknown.h"
#include "host/core/LYFile.h"
#include "host/core/UIDRef.h"
#include "host/core/WideString.h"
#include "host/doc/DocIDs.h"
#include "host/doc/DocTypes.h"

class IDocFileHandler : public IZmUnknown {
public:
  enum : InterfaceID { kDefaultIID = IID_IDOCFILEHANDLER };

  // An open document that is not read-only; one without a file can be
  // saved only where the user may choose a file.
  virtual bool CanSave(const UIDRef& document) const = 0;
  // Writes the document to its file atomically; on success it has no
  // unsaved changes. A document without a file asks for one when |uiFlags|
  // allows and the host can ask (kCancel when the user declines); otherwise
  // kDocNoFileError. A failed save leaves the file and the document as they
  // were.
  virtual ErrorCode Save(const UIDRef& document, UIFlags uiFlags = kFullUI) = 0;
  // Saves under |file|, which the document then has (and is named after).
  virtual ErrorCode SaveAs(const UIDRef& document, const LYFile& file, UIFlags uiFlags = kFullUI) = 0;

  virtual bool CanClose(const UIDRef& document) const = 0;
  // Closes the document and its window. With unsaved changes it is saved
  // first when |saveChanges| is set (a failed save keeps it open); with
  // |uiFlags| allowing, the host asks whether to save (kCancel, and the
  // document stays open, when the user cancels and |allowCancel| is set).
  // Otherwise the changes are dropped.
  virtual ErrorCode Close(const UIDRef& document, UIFlags uiFlags = kFullUI, bool allowCancel = true,
                          bool saveChanges = false) = 0;

  // The message of the last failure ("/docs/a.lydoc: cannot replace the
  // file: ..."), empty after a success.
  virtual WideString GetLastErrorMessage() const = 0;

protected:
  ~IDocFileHandler() override = default;
};
