// The open-document command (kOpenDocCmdImpl on kOpenDocCmdBoss): opens the
// file its IOpenFileCmdData names, or for the new-document command makes an
// untitled document. Its item list then names the document's root boss.
// Opening is not undoable.
#pragma once

#include "host/core/Command.h"
#include "layoria/doc/objects/DocumentWorkspace.h"

namespace layoria::doc {

class OpenDocCmd : public Command {
public:
  explicit OpenDocCmd(IZmUnknown* boss);

  ErrorCode Do() override;
  ErrorCode Undo() override { return kSuccess; }
  ErrorCode Redo() override { return kSuccess; }
  void DoNotify() override;

protected:
  // Whether the command makes a new document instead of reading a file.
  virtual bool MakesNewDocument() const { return false; }

private:
  DocumentWorkspace::OpenResult fResult;
};

}  // namespace layoria::doc
