// The host's dialog manager (kDialogMgrImpl on kApplicationBoss) and the
// list of open dialogs, front first. The run's context keeps the list; the
// open dialogs made from an owner's views close when the owner goes.
#pragma once

#include <vector>

#include "host/ui/dialog/IDialog.h"
#include "layoria/core/LayoriaAPI.h"
#include "layoria/core/RunRegistry.h"

class IWindow;

namespace layoria {

class LAYORIA_API OpenDialogs final : public RunRegistry {
public:
  static void Add(IDialog* dialog);  // not counted: a dialog leaves the list when it closes
  static void Remove(IDialog* dialog);
  static const std::vector<IDialog*>& All();
  // When |window| is an open dialog's: its close box (Dialog::CloseBox)
  // and true; false for another window.
  static bool CloseBox(const IWindow* window);

  void RemoveOwner(PluginID owner) override;

private:
  std::vector<IDialog*> fDialogs;
};

}  // namespace layoria
