// Makes the profiles dialog (view 5000 of the plug-in's resources, in the
// interface's locale), movable modal. The Preflight panel's menu and
// `layoria profiles dialog` open it through this creator.
#pragma once

#include "host/ui/dialog/CDialogCreator.h"

class PreflightProfileDialogCreator : public CDialogCreator {
 public:
  explicit PreflightProfileDialogCreator(IZmUnknown* boss) : CDialogCreator(boss) {}

  // Null when the host cannot make it.
  IDialog* CreateDialog() override;
};
