/*
 * Walks a widget tree downwards to collect observers and dialog controllers, and upwards to answer
 * whether a widget is inside another or visible. The downward walks share one template that visits
 * a parent before its children. The upward walks compare bosses and not interface pointers, since
 * two parts of one widget have different addresses.
 */
#include "layoria/ui/dialog/DialogTree.h"

#include "host/ui/IPanelControlData.h"
#include "host/ui/IWidgetParent.h"
#include "layoria/core/Boss.h"

namespace layoria {

namespace {
template <class Visit>
void Walk(IControlView* view, bool shownOnly, const Visit& visit) {
  // A hidden widget ends the walk here with shownOnly, so its children are left out even when they
  // are visible themselves.
  if (!view || (shownOnly && !view->IsVisible())) return;
  visit(view);
  InterfacePtr<IPanelControlData> panel(view, IID_IPANELCONTROLDATA);
  for (int32 i = 0; panel && i < panel->Length(); ++i) Walk(panel->GetWidget(i), shownOnly, visit);
}

// The reference is released on return, so the upward walks count on the tree to keep each boss
// alive.
const IZmUnknown* BossOf(const IZmUnknown* part) {
  if (!part) return nullptr;
  InterfacePtr<IZmUnknown> boss(part, IID_IUNKNOWN);
  return boss.get();
}
}  // namespace

std::vector<InterfacePtr<IObserver>> DialogTree::CollectObservers(IControlView* root, bool shownOnly) {
  std::vector<InterfacePtr<IObserver>> observers;
  Walk(root, shownOnly, [&](IControlView* view) {
    Boss* boss = Boss::From(view);
    if (!boss) return;
    for (const Boss::Part& part : boss->GetParts()) {
      // Observers sit under interface IDs of their own, so the parts are
      // asked whether they are one.
      auto* observer = dynamic_cast<IObserver*>(part.fObject);
      if (!observer) continue;
      InterfacePtr<IObserver> held;
      held.reset(observer, true);
      observers.push_back(std::move(held));
    }
  });
  return observers;
}

std::vector<InterfacePtr<IDialogController>> DialogTree::CollectControllers(IControlView* root, bool shownOnly) {
  std::vector<InterfacePtr<IDialogController>> controllers;
  Walk(root, shownOnly, [&](IControlView* view) {
    InterfacePtr<IDialogController> controller(view, IID_IDIALOGCONTROLLER);
    if (controller) controllers.push_back(std::move(controller));
  });
  return controllers;
}

bool DialogTree::IsInside(const IZmUnknown* widget, const IZmUnknown* ancestor) {
  const IZmUnknown* target = BossOf(ancestor);
  for (const IZmUnknown* at = BossOf(widget); at;) {
    // The test comes before the step up, so a widget counts as inside itself. A null ancestor is
    // never met, and the answer is false.
    if (at == target) return true;
    InterfacePtr<IWidgetParent> up(at, IID_IWIDGETPARENT);
    at = up ? BossOf(up->GetParent()) : nullptr;
  }
  return false;
}

bool DialogTree::IsShownWithin(const IControlView* widget, const IZmUnknown* root) {
  const IZmUnknown* target = BossOf(root);
  // The root's own visibility is not asked. When the root is not above the widget, the walk goes
  // on to the top of the tree and every view on the way counts.
  for (const IZmUnknown* at = BossOf(widget); at && at != target;) {
    InterfacePtr<IControlView> view(at, IID_ICONTROLVIEW);
    // A boss without a view cannot hide anything and is passed over.
    if (view && !view->IsVisible()) return false;
    InterfacePtr<IWidgetParent> up(at, IID_IWIDGETPARENT);
    at = up ? BossOf(up->GetParent()) : nullptr;
  }
  return true;
}

}  // namespace layoria
