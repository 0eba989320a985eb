/*
 * Reaches the tree's view through the boss of its manager, and gives null if that view is not an
 * LMTreeWidgetControlView.
 */
#include "layoria/ui/tree/TreeParts.h"

#include "host/ui/IControlView.h"
#include "host/ui/tree/LMTreeWidgetControlView.h"

LMTreeWidgetControlView* TreeParts::TreeViewOf(const IZmUnknown* part) {
  InterfacePtr<ITreeViewMgr> mgr = Find<ITreeViewMgr>(part);
  InterfacePtr<IControlView> view(mgr, IID_ICONTROLVIEW);
  return dynamic_cast<LMTreeWidgetControlView*>(view.get());  // alive: the tree holds |part|
}
