// What a click or a key does to a tree's selection, shared by the rows'
// and the tree's event handlers.
#pragma once

#include "host/core/IZmUnknown.h"
#include "host/ui/IEvent.h"
#include "host/ui/tree/NodeID.h"

namespace layoria {

namespace TreeSelection {
// Selects |node| as the user asked with |modifiers| (control toggles it and
// shift extends from the anchor to it, in multiple selection; otherwise it
// becomes the selection and the anchor), announced.
void SelectByUser(const IZmUnknown* treePart, const NodeID& node, EventModifiers modifiers);
// Gives the keyboard focus to the tree that holds |treePart|.
void FocusTree(const IZmUnknown* treePart);
}  // namespace TreeSelection

}  // namespace layoria
