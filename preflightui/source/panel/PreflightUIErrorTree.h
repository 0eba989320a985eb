// Reaching the errors tree of the Preflight panel, and its parts, from the
// panel or from any widget inside it.
#pragma once

#include "host/core/IZmUnknown.h"
#include "host/ui/tree/NodeID.h"

class IControlView;
class IPreflightUIPanelPrefs;
class ITreeViewController;
class ITreeViewHierarchyAdapter;
class ITreeViewMgr;

namespace PreflightUIErrorTree {
// The tree widget (new reference): inside |widget|, or near it.
IControlView* QueryTreeView(const IZmUnknown* widget);
ITreeViewMgr* QueryTreeViewMgr(const IZmUnknown* widget);
ITreeViewController* QueryController(const IZmUnknown* widget);
ITreeViewHierarchyAdapter* QueryAdapter(const IZmUnknown* widget);
IPreflightUIPanelPrefs* QueryPrefs(const IZmUnknown* widget);
// The tree's selected nodes (empty without a tree).
NodeIDList GetSelectedNodes(const IZmUnknown* widget);
}  // namespace PreflightUIErrorTree
