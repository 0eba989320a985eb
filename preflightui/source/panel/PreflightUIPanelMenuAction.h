// The actions of the Preflight panel's menu: the rows-per-error items (each
// is checked when it is the panel's current limit and sets it) and saving
// the report of the results the panel shows.
#pragma once

#include "host/ui/action/CActionComponent.h"

class PreflightUIPanelMenuAction : public CActionComponent {
public:
  explicit PreflightUIPanelMenuAction(IZmUnknown* boss);
  void UpdateActionStates(IActiveContext* context, ActionStateList* list, IZmUnknown* widget) override;
  void DoAction(IActiveContext* context, ActionID action, IZmUnknown* widget) override;
};
