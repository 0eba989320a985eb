// The host's file dialog (view kFileDialogViewRsrcID): what it asks and
// answers (IFileDialogData on kFileDialogPanelWidgetBoss), its controller
// (fields, the checks on OK) and its observer (the folder, the entries, the
// file type).
#pragma once

#include <vector>

#include "host/core/IZmUnknown.h"
#include "host/core/ZmReal.h"
#include "host/ui/dialog/DialogIDs.h"
#include "host/ui/dialog/FileDialogSpec.h"

namespace layoria {

class IFileDialogData : public IZmUnknown {
public:
  enum : InterfaceID { kDefaultIID = IID_IFILEDIALOGDATA };

  FileDialogSpec fSpec;
  FileDialogHooks* fHooks = nullptr;  // not owned; null for none
  FileDialogResult fResult;

  // The controls a dialog of its own added (FileDialogControls), in order.
  struct CustomControl {
    WidgetID fWidgetID = kInvalidWidgetID;
    int32 fKind = 0;                // FileDialogControls::Kind
    std::vector<int32> fItemIDs;    // a combo box's items, by index
  };
  std::vector<CustomControl> fCustomControls;
  ZmReal fCustomTop = -1;  // where the next control goes; -1 before the first
  ZmReal fCustomIndent = 0;  // inside a visual group
  ZmReal fCustomGrowth = 0;  // how much taller the dialog gets for them

protected:
  ~IFileDialogData() override = default;
};

}  // namespace layoria
