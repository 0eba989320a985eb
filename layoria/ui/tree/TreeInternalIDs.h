// Identifiers of the interfaces the host's tree parts use among themselves.
// They come from the tree's ID space (host/ui/tree/TreeIDs.h keeps them
// free); plug-ins never see them, so they are declared here.
#pragma once

#include "host/ui/tree/TreeIDs.h"

namespace layoria {

// Interfaces.
constexpr InterfaceID IID_ITREEVIEWPARTS = 0x1408;     // the tree view's scroller and scroll bar
constexpr InterfaceID IID_ITREEROWAREA = 0x1409;       // where a scroller shows its rows
constexpr InterfaceID IID_ITREENODEMIRRORED = 0x140A;  // IBoolData: a row's children are mirrored

// Implementations.
constexpr ImplementationID kTreeViewPartsImpl = 0x14B3;
constexpr ImplementationID kTreeScrollerRowAreaImpl = 0x14B4;
constexpr ImplementationID kTreeNodeMirroredImpl = 0x14B5;

}  // namespace layoria
