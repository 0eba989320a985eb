// The profiles dialog's profile menu: Load (a profile interchange file into
// the application profiles), Embed or Unembed (the selected application
// profile into the front document, or the document's profile out of it)
// and Save (the selected profile to an interchange file). Each first
// commits the working set, after asking, then runs its own commands and
// brings what they changed back into the working set.
#pragma once

#include "host/ui/action/CActionComponent.h"

class IProfileDlgUtils;

class ProfileDlgProfilePopupMenuAction : public CActionComponent {
 public:
  explicit ProfileDlgProfilePopupMenuAction(IZmUnknown* boss) : CActionComponent(boss) {}

  void UpdateActionStates(IActiveContext* context, ActionStateList* list, IZmUnknown* widget) override;
  void DoAction(IActiveContext* context, ActionID action, IZmUnknown* widget) override;

 private:
  void Load(IProfileDlgUtils* dlg);
  void EmbedOrUnembed(IProfileDlgUtils* dlg);
  void Export(IProfileDlgUtils* dlg);
};
