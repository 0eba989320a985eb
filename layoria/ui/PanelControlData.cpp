/*
 * Keeps a panel's child widgets in order and their parent links in step with the list. Every
 * insertion goes through InsertWidget and every removal through RemoveWidget by index, so a child
 * gains its parent on entering and loses it on leaving. Searching descends into children that are
 * panels themselves.
 */
#include "layoria/ui/PanelControlData.h"

#include <algorithm>
#include <deque>

#include "host/core/CoreIDs.h"
#include "host/core/DebugAssert.h"
#include "host/ui/IWidgetParent.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/ui/Window.h"

namespace layoria {

LAYORIA_REGISTER_IMPL(PanelControlData, kPanelControlDataImpl);

namespace {
void SetParentOf(IControlView* child, IZmUnknown* parent) {
  InterfacePtr<IWidgetParent> link(child, IID_IWIDGETPARENT);
  if (link) link->SetParent(parent);
}
}  // namespace

PanelControlData::PanelControlData(IZmUnknown* boss) : CZmUnknown<IPanelControlData>(boss) {}

PanelControlData::~PanelControlData() {
  // Children that outlive the panel must not point at it.
  for (const auto& child : fChildren) SetParentOf(child.get(), nullptr);
}

IControlView* PanelControlData::GetWidget(int32 index) const {
  return index >= 0 && index < Length() ? fChildren[index].get() : nullptr;
}

int32 PanelControlData::GetIndex(const IControlView* child) const {
  for (int32 i = 0; i < Length(); ++i)
    if (fChildren[i].get() == child) return i;
  return -1;
}

IControlView* PanelControlData::FindWidget(WidgetID widgetID, int32 depth) const {
  // Breadth first: the nearest level wins.
  std::deque<std::pair<const IPanelControlData*, int32>> queue{{this, 1}};
  while (!queue.empty()) {
    auto [panel, level] = queue.front();
    queue.pop_front();
    for (int32 i = 0; i < panel->Length(); ++i) {
      IControlView* child = panel->GetWidget(i);
      if (child && child->GetWidgetID() == widgetID) return child;
    }
    // This panel's own children have been compared by now, so a depth of 1 looks at the direct
    // children and goes no deeper.
    if (level >= depth) continue;
    for (int32 i = 0; i < panel->Length(); ++i) {
      InterfacePtr<IPanelControlData> nested(panel->GetWidget(i), IID_IPANELCONTROLDATA);
      // The panel stays alive through its parent while it is searched.
      if (nested) queue.push_back({nested.get(), level + 1});
    }
  }
  return nullptr;
}

void PanelControlData::AddWidget(IControlView* child, bool invalidate) { InsertWidget(child, Length(), invalidate); }

void PanelControlData::InsertWidget(IControlView* child, int32 index, bool invalidate) {
  if (!child) {
    ZmAssertFail("IPanelControlData::InsertWidget: no widget");
    return;
  }
  // Taking the widget out of its old panel may drop the last other reference; this one keeps it
  // alive until it is stored.
  InterfacePtr<IControlView> keep(child, IID_ICONTROLVIEW);
  InterfacePtr<IWidgetParent> link(child, IID_IWIDGETPARENT);
  if (link && link->GetParent()) {
    // A widget has one parent: it moves.
    InterfacePtr<IPanelControlData> old(link->GetParent(), IID_IPANELCONTROLDATA);
    if (old) old->RemoveWidget(child, invalidate);
  }
  if (InterfacePtr<IZmUnknown>(child, IID_IUNKNOWN).get() == GetBoss()) {
    ZmAssertFail("IPanelControlData::InsertWidget: a panel cannot hold itself");
    return;
  }
  // Clamped only now, because a move within this panel has shortened the list: moving A of A, B, C
  // to index 3 leaves two, so 3 becomes 2 and A goes last.
  index = std::clamp(index, 0, Length());
  fChildren.insert(fChildren.begin() + index, keep);
  SetParentOf(child, GetBoss());
  if (invalidate) child->Invalidate();
}

bool PanelControlData::RemoveWidget(int32 index, bool invalidate) {
  if (index < 0 || index >= Length()) return false;
  // A second reference, so the child survives the erase long enough to have its parent cleared.
  InterfacePtr<IControlView> child = fChildren[index];
  // The redraw and the notice to Window come while the child is still in the list and linked to
  // its parent.
  if (invalidate) child->Invalidate();
  Window::WidgetLeaving(child.get());
  fChildren.erase(fChildren.begin() + index);
  SetParentOf(child.get(), nullptr);
  return true;
}

bool PanelControlData::RemoveWidget(IControlView* child, bool invalidate) {
  return RemoveWidget(GetIndex(child), invalidate);
}

bool PanelControlData::RemoveAndDeleteWidget(int32 index, bool invalidate) {
  IControlView* child = GetWidget(index);
  if (!child) return false;
  InterfacePtr<IPanelControlData> nested(child, IID_IPANELCONTROLDATA);
  // Empties a nested panel first, recursing through RemoveAllWidgets; its children need no redraw
  // of their own, since this child is invalidated below when asked for.
  if (nested) nested->RemoveAllWidgets(false);
  return RemoveWidget(index, invalidate);
}

// Takes the last child each time, so no remaining child changes its index.
void PanelControlData::RemoveAllWidgets(bool invalidate) {
  while (Length() > 0) RemoveAndDeleteWidget(Length() - 1, invalidate);
}

}  // namespace layoria
