// What the observers of the rules tree's rows share: the node a row shows
// and the tree's adapter, found through the row itself.
#pragma once

#include "host/core/InterfacePtr.h"
#include "host/ui/tree/NodeID.h"

class IControlView;
class ITreeViewHierarchyAdapter;
class ProfileDlgRuleNodeID;

namespace RulesTreeRow {
// The node |row| shows (empty when none).
NodeID_rv GetNode(const IZmUnknown* row);
// The tree's adapter, the nearest one among |row|'s parents.
InterfacePtr<ITreeViewHierarchyAdapter> QueryAdapter(const IZmUnknown* row);
// The widget |widgetID| in the row (not counted).
IControlView* FindWidget(const IZmUnknown* row, WidgetID widgetID);
}  // namespace RulesTreeRow
