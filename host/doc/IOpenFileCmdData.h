// The data of the open-document command (kOpenDocCmdBoss) and of the
// new-document command (kNewDocCmdBoss, which reads no file). After the
// command has run, its item list names the document: the root boss of the
// document's database.
//
//   InterfacePtr<ICommand> open(Utils<IDocumentCmdUtils>()->CreateOpenDocCommand(file));
//   InterfacePtr<IOpenFileCmdData> data(open, IID_IOPENFILECMDDATA);
//   data->Set(file, kSuppressUI, IOpenFileCmdData::kOpenSeparate, IOpenFileCmdData::kNoWindow, false, WideString());
//   if (CmdUtils::ProcessCommand(open.get()) == kSuccess) {
//     InterfacePtr<IDocument> document(open->GetItemList().GetRef(0).Instantiate(IID_IDOCUMENT), ...);
#pragma once

#include "host/core/IZmUnknown.h"
#include "host/core/LYFile.h"
#include "host/core/WideString.h"
#include "host/doc/DocIDs.h"
#include "host/doc/DocTypes.h"

class IOpenFileCmdData : public IZmUnknown {
public:
  enum : InterfaceID { kDefaultIID = IID_IOPENFILECMDDATA };

  enum OpenOption : int32 {
    kOpenDefault = 0,   // a file that is open already gives that document (its window comes to the front)
    kOpenUntitled = 1,  // a new untitled document with the file's contents; it has no file
    kOpenSeparate = 2,  // a document of its own, even when the file is open already
  };
  enum WindowOption : int32 {
    kNoWindow = 0,    // open, but not shown: the front document stays as it is
    kOpenWindow = 1,  // in a window of its own, in front
  };

  // |uiFlags|: whether a failure is also reported to the user. |readOnly|:
  // the document may not be saved over its file. |name|: the name to show
  // (empty: the file's name, or "Untitled-N").
  virtual void Set(const LYFile& file, UIFlags uiFlags = kFullUI, OpenOption openOption = kOpenDefault,
                   WindowOption window = kOpenWindow, bool readOnly = false, const WideString& name = WideString()) = 0;
  virtual const LYFile& GetFile() const = 0;
  virtual UIFlags GetUIFlags() const = 0;
  virtual OpenOption GetOpenOption() const = 0;
  virtual WindowOption GetWindowOption() const = 0;
  virtual bool IsReadOnly() const = 0;
  virtual const WideString& GetName() const = 0;

  // After the command: why it failed, naming the file and the place in it
  // ("/docs/a.lydoc: /pages/0/size: expected 2 numbers"); empty on success.
  virtual const WideString& GetErrorMessage() const = 0;
  virtual void SetErrorMessage(const WideString& message) = 0;

protected:
  ~IOpenFileCmdData() override = default;
};
