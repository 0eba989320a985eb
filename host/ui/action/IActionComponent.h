// IActionComponent: does a group of actions and tells their states. The
// action manager asks a component for the states of its actions each time a
// menu that holds them is shown, and to perform one when the user chooses it.
// Components derive from CActionComponent.
#pragma once

#include "host/core/IZmUnknown.h"
#include "host/ui/action/ActionIDs.h"

class ActionStateList;
class IActiveContext;

class IActionComponent : public IZmUnknown {
public:
  enum : InterfaceID { kDefaultIID = IID_IACTIONCOMPONENT };

  // Sets states and labels of the actions in |list| (all served by this
  // component). |widget| is the widget whose menu is shown (a menu button or
  // a panel), null for an application menu.
  virtual void UpdateActionStates(IActiveContext* context, ActionStateList* list, IZmUnknown* widget) = 0;
  virtual void DoAction(IActiveContext* context, ActionID action, IZmUnknown* widget) = 0;

protected:
  ~IActionComponent() override = default;
};
