// CActionComponent: the base of action components. The defaults leave every
// state as the menu defines it (enabled) and do nothing.
#pragma once

#include "host/core/CZmUnknown.h"
#include "host/core/HostAPI.h"
#include "host/ui/action/ActionStateList.h"
#include "host/ui/action/IActionComponent.h"

class HOST_API CActionComponent : public CZmUnknown<IActionComponent> {
public:
  explicit CActionComponent(IZmUnknown* boss) : CZmUnknown<IActionComponent>(boss) {}
  void UpdateActionStates(IActiveContext*, ActionStateList*, IZmUnknown*) override {}
  void DoAction(IActiveContext*, ActionID, IZmUnknown*) override {}

protected:
  ~CActionComponent() override = default;
};
