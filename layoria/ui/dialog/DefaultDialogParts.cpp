// The host's default dialog parts, for dialog panels that need no code of
// their own (kDialogPanelWidgetBoss, kSelectableDialogPanelWidgetBoss): a
// controller that accepts everything, the OK and Cancel observer, the
// switcher and the selectable dialog's observer.
#include "host/ui/dialog/CDialogController.h"
#include "host/ui/dialog/CDialogObserver.h"
#include "host/ui/dialog/CSelectableDialogObserver.h"
#include "host/ui/dialog/CSelectableDialogSwitcher.h"
#include "layoria/core/HostImplementations.h"

namespace layoria {

LAYORIA_REGISTER_IMPL(CDialogController, kDefaultDialogControllerImpl);
LAYORIA_REGISTER_IMPL(CDialogObserver, kDefaultDialogObserverImpl);
LAYORIA_REGISTER_IMPL(CSelectableDialogSwitcher, kSelectableDialogSwitcherImpl);
LAYORIA_REGISTER_IMPL(CSelectableDialogObserver, kSelectableDialogObserverImpl);

}  // namespace layoria
