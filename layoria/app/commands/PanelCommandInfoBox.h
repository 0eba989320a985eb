// What `layoria panel` reads of the Preflight panel beyond its rows: the
// errors tree's node of a record key, and the info box as drawn.
#pragma once

#include <string>
#include <vector>

#include "host/ui/tree/NodeID.h"

class IControlView;
class ITreeViewHierarchyAdapter;

namespace layoria::app::PanelCommandInfoBox {

// The record key a node of the errors tree stands for (its description
// says it), empty for another node.
std::string KeyOf(const NodeID& node);

// The node of the tree whose record key is |key|, among the rows the tree
// can show (within the rows-per-error limit); empty when there is none.
NodeID FindNode(const ITreeViewHierarchyAdapter* adapter, const std::string& key);

// The lines the info box's text view draws, top to bottom, each with its
// bold runs between "**" ("**Font: **Padlock Sans"), then a last line
// "... N more lines" when the box holds more lines than it shows.
std::vector<std::string> DrawnLines(IControlView* textView);

}  // namespace layoria::app::PanelCommandInfoBox
