// Finds the profiles dialog a widget lives in: the nearest of its parents
// that carries IProfileDlgUtils (the dialog's boss).
#pragma once

#include "host/core/InterfacePtr.h"
#include "host/ui/IWidgetParent.h"
#include "preflightui/source/profiles/IProfileDlgUtils.h"

namespace ProfileDlgLocator {
// Null outside a profiles dialog.
inline InterfacePtr<IProfileDlgUtils> QueryDlgUtils(const IZmUnknown* widget) {
  InterfacePtr<IWidgetParent> parent(widget, IID_IWIDGETPARENT);
  return InterfacePtr<IProfileDlgUtils>(parent ? parent->QueryParentFor<IProfileDlgUtils>() : nullptr);
}
}  // namespace ProfileDlgLocator
