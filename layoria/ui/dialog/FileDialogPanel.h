// The host's file dialog (view kFileDialogViewRsrcID): what it asks and
// answers (IFileDialogData on kFileDialogPanelWidgetBoss), its controller
// (fields, the checks on OK) and its observer (the folder, the entries, the
// file type).
#pragma once

#include "host/core/IZmUnknown.h"
#include "host/ui/dialog/DialogIDs.h"
#include "host/ui/dialog/FileDialogSpec.h"

namespace layoria {

class IFileDialogData : public IZmUnknown {
public:
  enum : InterfaceID { kDefaultIID = IID_IFILEDIALOGDATA };

  FileDialogSpec fSpec;
  FileDialogHooks* fHooks = nullptr;  // not owned; null for none
  FileDialogResult fResult;

protected:
  ~IFileDialogData() override = default;
};

}  // namespace layoria
