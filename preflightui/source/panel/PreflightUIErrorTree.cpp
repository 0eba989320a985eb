/*
 * Finds the errors tree from a starting widget and fetches interfaces from it. The query functions
 * for the manager, controller, adapter and preferences share QueryOnTree, which relies on
 * QueryTreeView. They return null when the tree is not found.
 */
#include "preflightui/source/panel/PreflightUIErrorTree.h"

#include "host/core/InterfacePtr.h"
#include "host/ui/IControlView.h"
#include "host/ui/WidgetUtils.h"
#include "host/ui/tree/ITreeViewController.h"
#include "host/ui/tree/ITreeViewHierarchyAdapter.h"
#include "host/ui/tree/ITreeViewMgr.h"
#include "preflightui/source/panel/IPreflightUIPanelPrefs.h"

namespace PreflightUIErrorTree {

// Tries the widget itself first, then the widgets nested in it, and last the related ones, so a
// call works from the tree, the panel or a row. The caller owns the returned reference and must
// release it.
IControlView* QueryTreeView(const IZmUnknown* widget) {
  if (!widget) return nullptr;
  if (InterfacePtr<IControlView> self(widget, IID_ICONTROLVIEW);
      self && self->GetWidgetID() == kPreflightUIErrorTreeWID)
    return self.forget();
  if (auto* nested = WidgetUtils::QueryNestedWidget(widget, kPreflightUIErrorTreeWID, IID_ICONTROLVIEW))
    return static_cast<IControlView*>(nested);
  return static_cast<IControlView*>(WidgetUtils::QueryRelatedWidget(widget, kPreflightUIErrorTreeWID, IID_ICONTROLVIEW));
}

namespace {
// The reference to the tree is dropped on return, while the one from QueryInterface passes to the
// caller, who should hold it in an InterfacePtr.
template <class T>
T* QueryOnTree(const IZmUnknown* widget, InterfaceID iid) {
  InterfacePtr<IControlView> tree(QueryTreeView(widget));
  return tree ? static_cast<T*>(tree->QueryInterface(iid)) : nullptr;
}
}  // namespace

ITreeViewMgr* QueryTreeViewMgr(const IZmUnknown* widget) { return QueryOnTree<ITreeViewMgr>(widget, IID_ITREEVIEWMGR); }
ITreeViewController* QueryController(const IZmUnknown* widget) {
  return QueryOnTree<ITreeViewController>(widget, IID_ITREEVIEWCONTROLLER);
}
ITreeViewHierarchyAdapter* QueryAdapter(const IZmUnknown* widget) {
  return QueryOnTree<ITreeViewHierarchyAdapter>(widget, IID_ITREEVIEWHIERARCHYADAPTER);
}
IPreflightUIPanelPrefs* QueryPrefs(const IZmUnknown* widget) {
  return QueryOnTree<IPreflightUIPanelPrefs>(widget, IID_IPREFLIGHTUIPANELPREFS);
}

// The controller is held only for this call; the list is returned by value.
NodeIDList GetSelectedNodes(const IZmUnknown* widget) {
  InterfacePtr<ITreeViewController> controller(QueryController(widget));
  return controller ? controller->GetSelectedNodes() : NodeIDList();
}

}  // namespace PreflightUIErrorTree
