/*
 * Moves the keyboard focus by listing the widgets that can take it, finding the current holder in
 * that list and stepping one place with wrap-around. The list is built anew for each move, so
 * widgets shown, hidden, enabled or disabled in between are accounted for.
 */
#include "layoria/ui/FocusTraversal.h"

#include <vector>

#include "host/core/InterfacePtr.h"
#include "host/ui/IControlView.h"
#include "host/ui/IEventHandler.h"
#include "host/ui/IPanelControlData.h"
#include "host/ui/IWindow.h"

namespace layoria {

namespace {
void CollectFocusable(IControlView* view, std::vector<InterfacePtr<IEventHandler>>& out) {
  // A hidden or disabled widget takes its whole subtree out of the traversal.
  if (!view->IsVisible() || !view->IsEnabled()) return;
  InterfacePtr<IEventHandler> handler(view, IID_IEVENTHANDLER);
  if (handler && handler->CanHaveKeyFocus()) out.push_back(handler);
  InterfacePtr<IPanelControlData> panel(view, IID_IPANELCONTROLDATA);
  for (int32 i = 0; panel && i < panel->Length(); ++i)
    if (IControlView* child = panel->GetWidget(i)) CollectFocusable(child, out);
}
}  // namespace

bool FocusTraversal::MoveFocus(IWindow* window, IControlView* root, bool backwards) {
  if (!window || !root) return false;
  std::vector<InterfacePtr<IEventHandler>> focusable;
  CollectFocusable(root, focusable);
  if (focusable.empty()) return true;
  const auto count = static_cast<int32>(focusable.size());
  // Stays -1 when nothing has the focus or its holder is not in the list.
  int32 at = -1;
  for (int32 i = 0; i < count; ++i)
    if (focusable[i].get() == window->GetKeyFocus()) at = i;
  // Stepping back adds count - 1 rather than subtracting 1, so the remainder is never taken of a
  // negative number: with 3 widgets, back from 0 gives (0 + 2) % 3 = 2, and forward from 2 gives 3
  // % 3 = 0.
  const int32 next = at < 0 ? (backwards ? count - 1 : 0) : (at + (backwards ? count - 1 : 1)) % count;
  window->SetKeyFocus(focusable[next].get());
  return true;
}

}  // namespace layoria
