// IDialogMgr: the application's dialog manager (on kApplicationBoss).
//
//   InterfacePtr<IDialogMgr> mgr(DialogMgrUtils::QueryDialogMgr());
//   InterfacePtr<IDialog> dialog(mgr->CreateNewDialog(RsrcSpec::View(kMyPluginID, 5000), IDialog::kMovableModal));
#pragma once

#include "host/core/HostAPI.h"
#include "host/core/IZmUnknown.h"
#include "host/ui/RsrcSpec.h"
#include "host/ui/dialog/IDialog.h"

class IDialogMgr : public IZmUnknown {
public:
  enum : InterfaceID { kDefaultIID = IID_IDIALOGMGR };

  // A new dialog (one reference, not open) whose panel is the 'VIEW' resource
  // |spec|; the window's title is the panel's text (ITextControlData) when it
  // has one. Null, with a debug assertion naming the resource, when the
  // resource is missing or malformed.
  virtual IDialog* CreateNewDialog(const RsrcSpec& spec, IDialog::DialogType type) = 0;
  // The open dialogs, front first (not counted).
  virtual int32 GetOpenDialogCount() const = 0;
  virtual IDialog* GetNthOpenDialog(int32 index) const = 0;
  // The front dialog that is modal, or null.
  virtual IDialog* GetFrontModalDialog() const = 0;

protected:
  ~IDialogMgr() override = default;
};

namespace DialogMgrUtils {
// The running application's dialog manager with a new reference (null before
// the session starts).
HOST_API IDialogMgr* QueryDialogMgr();
}  // namespace DialogMgrUtils
