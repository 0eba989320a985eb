/*
 * Lets code that holds just a tree row reach the node it shows, its widgets and the tree's
 * adapter. Each is looked up through the row's own interfaces on every call, and a missing
 * interface gives an empty or null result.
 */
#include "preflightui/source/profiles/RulesTreeRow.h"

#include "host/ui/IPanelControlData.h"
#include "host/ui/IWidgetParent.h"
#include "host/ui/tree/ITreeNodeIDData.h"
#include "host/ui/tree/ITreeViewHierarchyAdapter.h"

namespace RulesTreeRow {

NodeID_rv GetNode(const IZmUnknown* row) {
  InterfacePtr<ITreeNodeIDData> data(row, IID_ITREENODEIDDATA);
  return data ? data->Get() : NodeID();
}

InterfacePtr<ITreeViewHierarchyAdapter> QueryAdapter(const IZmUnknown* row) {
  InterfacePtr<IWidgetParent> parent(row, IID_IWIDGETPARENT);
  return InterfacePtr<ITreeViewHierarchyAdapter>(parent ? parent->QueryParentFor<ITreeViewHierarchyAdapter>()
                                                        : nullptr);
}

IControlView* FindWidget(const IZmUnknown* row, WidgetID widgetID) {
  InterfacePtr<IPanelControlData> panel(row, IID_IPANELCONTROLDATA);
  return panel ? panel->FindWidget(widgetID) : nullptr;
}

}  // namespace RulesTreeRow
