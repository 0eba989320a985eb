/*
 * Adds two conditions to the host's tree manager: fresh record keys before a change of root, and
 * an enabled view before rows are laid out.
 */
#include "preflightui/source/panel/PreflightUIErrorsTVMgr.h"

#include "host/core/DebugAssert.h"
#include "host/core/InterfacePtr.h"
#include "host/ui/IControlView.h"
#include "plugin/ImplementationRegistry.h"
#include "plugin/PrelumenImplIDs.h"
#include "preflightui/source/panel/IPreflightUIPanelData.h"
#include "preflightui/source/panel/PreflightUIPanelLocator.h"

CREATE_ZMINTERFACE(PreflightUIErrorsTVMgr, kPreflightUIErrorsTVMgrImpl)

PreflightUIErrorsTVMgr::PreflightUIErrorsTVMgr(IZmUnknown* boss) : CTreeViewMgr(boss) {}

void PreflightUIErrorsTVMgr::ChangeRoot(bool force) {
  InterfacePtr<IPreflightUIPanelData> iData(PreflightUIPanelLocator::QueryPanelData(GetBoss()));
  ZmAssert(iData != nullptr, "iData");
  // Must come before the base call, which may already ask the adapter for nodes built from these
  // keys.
  if (iData) iData->RebuildRecordKeys();
  CTreeViewMgr::ChangeRoot(force);
}

void PreflightUIErrorsTVMgr::ArrangeWidgets() {
  InterfacePtr<IControlView> view(GetBoss(), IID_ICONTROLVIEW);
  // A disabled or missing view leaves the existing rows untouched.
  if (view && view->IsEnabled()) CTreeViewMgr::ArrangeWidgets();
}
