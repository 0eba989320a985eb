// How the parts of a tree view find each other: a row, the scroller or any
// widget inside them reaches the tree's manager, controller and parts
// (ITreeViewParts) through its parents.
#pragma once

#include "host/core/InterfacePtr.h"
#include "host/ui/IWidgetParent.h"
#include "host/ui/tree/ITreeViewController.h"
#include "host/ui/tree/ITreeViewHierarchyAdapter.h"
#include "host/ui/tree/ITreeViewMgr.h"
#include "layoria/ui/tree/ITreeViewParts.h"

namespace layoria {

namespace TreeParts {
// The nearest ancestor of |part| (or |part|'s own boss) carrying T.
template <class T>
InterfacePtr<T> Find(const IZmUnknown* part) {
  if (!part) return nullptr;
  InterfacePtr<T> own(part, DefaultIIDOf<T>());
  if (own) return own;
  InterfacePtr<IWidgetParent> parent(part, IID_IWIDGETPARENT);
  return InterfacePtr<T>(parent ? static_cast<T*>(parent->QueryParentFor(DefaultIIDOf<T>())) : nullptr);
}
}  // namespace TreeParts

}  // namespace layoria
