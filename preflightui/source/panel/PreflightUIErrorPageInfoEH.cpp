/*
 * Handles a click on a page cell: it makes the row the selection and then runs the action of the
 * column provider that made the cell. The provider is found through the class ID stored in the
 * cell, and the record through the row's node.
 */
#include "preflightui/source/panel/PreflightUIErrorPageInfoEH.h"

#include "host/core/InterfacePtr.h"
#include "host/preflight/IPreflightResults.h"
#include "host/ui/ITextControlData.h"
#include "host/ui/IWidgetParent.h"
#include "host/ui/tree/ITreeNodeIDData.h"
#include "host/ui/tree/ITreeViewController.h"
#include "plugin/ImplementationRegistry.h"
#include "plugin/PrelumenImplIDs.h"
#include "preflightui/source/panel/IPreflightUIErrorInfoProvider.h"
#include "preflightui/source/panel/IPreflightUIPanelData.h"
#include "preflightui/source/panel/PreflightUIErrorNavigation.h"
#include "preflightui/source/panel/PreflightUIErrorTree.h"
#include "preflightui/source/panel/PreflightUIPanelLocator.h"

CREATE_ZMINTERFACE(PreflightUIErrorPageInfoEH, kPreflightUIErrorPageInfoEHImpl)

PreflightUIErrorPageInfoEH::PreflightUIErrorPageInfoEH(IZmUnknown* boss) : LMHostedWidgetEH(boss) {}

bool PreflightUIErrorPageInfoEH::LButtonDn(IEvent* e) {
  InterfacePtr<ITextControlData> text(GetBoss(), IID_ITEXTCONTROLDATA);
  if (!text || text->GetString().empty()) return LMHostedWidgetEH::LButtonDn(e);

  InterfacePtr<IPreflightUIPanelData> data(PreflightUIPanelLocator::QueryPanelData(GetBoss()));
  InterfacePtr<IWidgetParent> parent(GetBoss(), IID_IWIDGETPARENT);
  // The cell has no node of its own, so the node comes from the nearest parent that carries one.
  InterfacePtr<ITreeNodeIDData> row(parent ? parent->QueryParentFor<ITreeNodeIDData>() : nullptr);
  InterfacePtr<IPreflightResults> results(data ? data->QueryResults() : nullptr);
  InterfacePtr<IPreflightUIErrorInfoProvider> provider(PreflightUIErrorNavigation::QueryCellProvider(GetBoss()));
  if (data && row && row->Get()) {
    InterfacePtr<ITreeViewController> controller(PreflightUIErrorTree::QueryController(GetBoss()));
    // A row that is already selected is left alone, so a selection of several rows survives the
    // click. Otherwise this row replaces the whole selection.
    if (controller && !controller->IsSelected(row->Get())) {
      controller->DeselectAll(true, true);
      controller->Select(row->Get(), true, true);
    }
    if (provider && provider->IsActionable())
      provider->DoAction(results.get(), data->GetRecordIDForNode(row->Get()));
  }
  // Once the cell has text the click counts as handled, even if no row or provider was found.
  return true;
}
