// IOpenFileDialog: a dialog that asks for files (the host's kOpenFileDialogBoss;
// dialogs of plug-ins derive from COpenFileDialog).
#pragma once

#include "host/core/IZmUnknown.h"
#include "host/core/LYFile.h"
#include "host/core/ZmString.h"
#include "host/ui/dialog/DialogIDs.h"
#include "host/ui/dialog/SysFileList.h"

struct FileDialogFilter;

class IOpenFileDialog : public IZmUnknown {
public:
  enum : InterfaceID { kDefaultIID = IID_IOPENFILEDIALOG };

  // Shows the dialog. |defaultFile| proposes a file (null: none); |files|
  // gets the chosen files. |allowMultiple| lets the user choose several (a
  // derived dialog may give the flag a meaning of its own). |title| and
  // |filter| may be null (the host's title; every file). True when the user
  // confirmed.
  virtual bool DoDialog(const LYFile* defaultFile, SysFileList& files, bool allowMultiple, const ZmString* title,
                        const FileDialogFilter* filter) = 0;

protected:
  ~IOpenFileDialog() override = default;
};
