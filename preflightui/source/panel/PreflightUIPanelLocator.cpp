/*
 * Finds the data object of the Preflight panel, either from a widget inside it or with no starting
 * point at all. The data objects enter and leave the list of live panels themselves, which serves
 * as a fallback when the panel manager has no panel to offer. The Query functions return a counted
 * reference that the caller must release.
 */
#include "preflightui/source/panel/PreflightUIPanelLocator.h"

#include "host/core/InterfacePtr.h"
#include "host/ui/IControlView.h"
#include "host/ui/IWidgetParent.h"
#include "host/ui/panel/IPanelMgr.h"
#include "preflightui/source/panel/IPreflightUIPanelData.h"

#include <algorithm>
#include <vector>

namespace PreflightUIPanelLocator {

namespace {
// The panels' data objects that exist, oldest first (not counted: each
// removes itself when its panel goes).
std::vector<IPreflightUIPanelData*>& LivePanels() {
  static std::vector<IPreflightUIPanelData*> panels;
  return panels;
}
}  // namespace

void Register(IPreflightUIPanelData* data) { LivePanels().push_back(data); }

void Unregister(IPreflightUIPanelData* data) { std::erase(LivePanels(), data); }

// Asks the widget itself first and then its parents, so it works for the panel as well as for
// widgets nested in it.
IPreflightUIPanelData* QueryPanelData(const IZmUnknown* widget) {
  if (!widget) return nullptr;
  if (auto* own = static_cast<IPreflightUIPanelData*>(widget->QueryInterface(IID_IPREFLIGHTUIPANELDATA))) return own;
  InterfacePtr<IWidgetParent> parent(widget, IID_IWIDGETPARENT);
  return parent ? static_cast<IPreflightUIPanelData*>(parent->QueryParentFor(IID_IPREFLIGHTUIPANELDATA)) : nullptr;
}

IPreflightUIPanelData* QueryPreflightPanelData() {
  if (InterfacePtr<IPanelMgr> panels(PanelUtils::QueryPanelMgr()); panels) {
    if (IControlView* panel = panels->GetPanelFromWidgetID(kPreflightUIPanelWID))
      return static_cast<IPreflightUIPanelData*>(panel->QueryInterface(IID_IPREFLIGHTUIPANELDATA));
  }
  if (LivePanels().empty()) return nullptr;
  IPreflightUIPanelData* newest = LivePanels().back();
  // The list holds no references, so one is added here for the caller to release.
  newest->AddRef();
  return newest;
}

int32 GetMaxRowsPerError() {
  InterfacePtr<IPreflightUIPanelData> data(QueryPreflightPanelData());
  return data ? static_cast<int32>(data->GetMaxRowsPerError()) : kPreflightUIUnlimitedRowsPerError;
}

}  // namespace PreflightUIPanelLocator
