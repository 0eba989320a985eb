// Walks over the widget tree of a dialog or panel: the observers its bosses
// carry (every observer part, whatever interface it sits under) and its
// dialog controllers.
#pragma once

#include <vector>

#include "host/core/IObserver.h"
#include "host/core/InterfacePtr.h"
#include "host/ui/IControlView.h"
#include "host/ui/dialog/IDialogController.h"

namespace layoria {

namespace DialogTree {
// The observers of |root| and of the widgets below it, parents first. With
// |shownOnly| the subtrees of hidden widgets are left out.
std::vector<InterfacePtr<IObserver>> CollectObservers(IControlView* root, bool shownOnly);
// The controllers of |root| and the widgets below it, parents first.
std::vector<InterfacePtr<IDialogController>> CollectControllers(IControlView* root, bool shownOnly);
// Whether |widget| lies inside |ancestor| (or is it).
bool IsInside(const IZmUnknown* widget, const IZmUnknown* ancestor);
// Whether |widget| and its ancestors up to (not including) |root| are visible.
bool IsShownWithin(const IControlView* widget, const IZmUnknown* root);
}  // namespace DialogTree

}  // namespace layoria
