// The host's dialog manager (kDialogMgrImpl on kApplicationBoss) and the
// list of open dialogs, front first.
#pragma once

#include <vector>

#include "host/ui/dialog/IDialog.h"

namespace OpenDialogs {
void Add(IDialog* dialog);     // not counted: a dialog leaves the list when it closes
void Remove(IDialog* dialog);
const std::vector<IDialog*>& All();
}  // namespace OpenDialogs
