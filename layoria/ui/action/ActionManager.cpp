// The application's action manager (kActionManagerImpl on kApplicationBoss):
// the menus of resource files (MenuRegistry) and those added by code.
#include <algorithm>
#include <map>
#include <sstream>

#include "host/core/CZmUnknown.h"
#include "host/core/IApplication.h"
#include "host/core/IObjectModel.h"
#include "host/core/IServiceRegistry.h"
#include "host/core/ISession.h"
#include "host/doc/IActiveContext.h"
#include "host/ui/action/ActionStateList.h"
#include "host/ui/action/IActionComponent.h"
#include "host/ui/action/IActionFilter.h"
#include "host/ui/action/IActionManager.h"
#include "host/ui/dialog/IDialogDriver.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/ui/action/ApplicationMenuIDs.h"
#include "layoria/ui/action/ApplicationMenus.h"
#include "layoria/ui/action/MenuRegistry.h"

using namespace layoria;

namespace {
const std::vector<MenuRegistry::Definition>& Definitions() { return MenuRegistry::All(); }

// Null without a session; GetComponentClass then applies no filters.
InterfacePtr<IServiceRegistry> Registry() {
  ISession* session = GetExecutionContextSession();
  return InterfacePtr<IServiceRegistry>(session ? session->QueryServiceRegistry() : nullptr);
}

// Collects menu items from the resource definitions, from code and, for the Window menu, from the
// current panels, and sends actions to the components that serve them. An action passes through
// GetComponentClass first, where filters may replace both the component and the action; states are
// then asked of, and actions performed by, the component that results. Components are created for
// each request and not kept here.
class ActionManager final : public CZmUnknown<IActionManager> {
public:
  explicit ActionManager(IZmUnknown* boss) : CZmUnknown<IActionManager>(boss) {}

  void AddMenuItem(const WideString& menu, ActionID action, ClassID component, const ZmString& label) override {
    fAdded[menu].push_back(MenuItem{action, component, label});
  }
  void AddMenuSeparator(const WideString& menu) override {
    // Separators carry no component, which is how UpdateMenu leaves them out of the state query.
    fAdded[menu].push_back(MenuItem{kSeparatorActionID, kInvalidClass, ZmString()});
  }

  // Items from resource definitions come first, then those added by code, each in the order they
  // were added.
  std::vector<MenuItem> GetMenuItems(const WideString& menu) const override {
    std::vector<MenuItem> items;
    for (const auto& definition : Definitions())
      if (definition.fMenu == menu) items.insert(items.end(), definition.fItems.begin(), definition.fItems.end());
    if (auto it = fAdded.find(menu); it != fAdded.end()) items.insert(items.end(), it->second.begin(), it->second.end());
    // The Window menu lists the panels there are now.
    if (menu == WideString(ApplicationMenus::kWindowMenu)) {
      const std::vector<MenuItem> panels = ApplicationMenus::WindowMenuItems();
      // The separator is added only between two non-empty groups, so the menu neither starts nor
      // ends with it on account of the panels.
      if (!items.empty() && !panels.empty()) items.push_back(MenuItem{kSeparatorActionID, kInvalidClass, ZmString()});
      items.insert(items.end(), panels.begin(), panels.end());
    }
    return items;
  }
  // A menu whose definition has no items counts as absent here, although GetMenuNames still lists
  // its name.
  bool HasMenu(const WideString& menu) const override { return !GetMenuItems(menu).empty(); }
  std::vector<WideString> GetMenuNames() const override {
    std::vector<WideString> names;
    // Keeps the first occurrence, so a menu that is both defined in resources and extended by code
    // is named once.
    auto add = [&](const WideString& name) {
      if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    };
    for (const auto& definition : Definitions()) add(definition.fMenu);
    for (const auto& [name, items] : fAdded) add(name);
    return names;
  }

  // |action| is read and written: on return it holds the action to pass to the component, which
  // may differ from the one in the menu. Callers therefore pass a copy and keep the original.
  ClassID GetComponentClass(ActionID* action) const override {
    ClassID component = ComponentOf(*action);
    InterfacePtr<IServiceRegistry> registry = Registry();
    const int32 count = registry ? registry->GetServiceProviderCount(kActionFilterService) : 0;
    for (int32 i = 0; i < count; ++i) {
      InterfacePtr<IServiceProvider> provider(registry->QueryNthServiceProvider(kActionFilterService, i));
      InterfacePtr<IActionFilter> filter(provider, IID_IACTIONFILTER);
      // Filters run in registry order, each seeing what the earlier ones left. They run even when
      // no component was found, so a filter can supply one.
      if (filter) filter->FilterAction(&component, action);
    }
    return component;
  }

  // Works in three passes: filter each item's action, ask each component about its actions in one
  // list, then copy the answers back. |states| and |served| run in parallel, so index i means the
  // same menu item in both.
  std::vector<ItemState> UpdateMenu(const WideString& menu, IZmUnknown* widget) override {
    std::vector<ItemState> states;
    struct Served {
      ActionID fFiltered;
      ClassID fComponent;
    };
    std::vector<Served> served;
    for (const MenuItem& item : GetMenuItems(menu)) {
      // The state keeps the unfiltered action, which is what a caller hands back to PerformAction;
      // filtering happens again there. Items without a component stay disabled.
      states.push_back(ItemState{item.fAction, item.fLabel, kDisabled_Unselected});
      ActionID filtered = item.fAction;
      const ClassID component = item.fAction == kSeparatorActionID ? kInvalidClass : GetComponentClass(&filtered);
      served.push_back(Served{filtered, component});
    }
    // Each component is asked once, for all its actions in this menu.
    std::map<ClassID, ActionStateList> lists;
    // Actions go in as enabled, so a component has to change the state of those it wants disabled.
    for (std::size_t i = 0; i < states.size(); ++i)
      if (served[i].fComponent != kInvalidClass)
        lists[served[i].fComponent].AddAction(served[i].fFiltered, kEnabledAction, states[i].fLabel);
    InterfacePtr<IActiveContext> context(QueryActiveContext());
    for (auto& [component, list] : lists) {
      InterfacePtr<IActionComponent> part(static_cast<IActionComponent*>(::CreateObject(component, IID_IACTIONCOMPONENT)));
      // When the component can't be created, its actions are disabled here, since they went into
      // the list as enabled.
      if (part) part->UpdateActionStates(context.get(), &list, widget);
      else
        for (int32 n = 0; n < list.Length(); ++n) list.SetNthActionState(n, kDisabled_Unselected);
    }
    for (std::size_t i = 0; i < states.size(); ++i) {
      if (served[i].fComponent == kInvalidClass) continue;
      const ActionStateList& list = lists[served[i].fComponent];
      // Looked up by the filtered action, the one the list was filled with.
      const int32 n = list.FindAction(served[i].fFiltered);
      states[i].fState = list.GetNthActionState(n);
      // A component may rename an item, for instance to suit the current state; otherwise the
      // menu's own label stays.
      if (list.IsNthActionNameSet(n)) states[i].fLabel = list.GetNthActionName(n);
    }
    return states;
  }

  // The single-action form of UpdateMenu: the same filtering and the same enabled start, with one
  // entry in the list, hence index 0 at the end.
  int32 GetActionState(ActionID action, IZmUnknown* widget) override {
    ActionID filtered = action;
    const ClassID component = GetComponentClass(&filtered);
    InterfacePtr<IActionComponent> part(
        component ? static_cast<IActionComponent*>(::CreateObject(component, IID_IACTIONCOMPONENT)) : nullptr);
    if (!part) return kDisabled_Unselected;
    ActionStateList list;
    list.AddAction(filtered, kEnabledAction, LabelOf(action));
    InterfacePtr<IActiveContext> context(QueryActiveContext());
    part->UpdateActionStates(context.get(), &list, widget);
    return list.GetNthActionState(0);
  }

  bool PerformAction(ActionID action, IZmUnknown* widget) override {
    // The state is asked afresh, so a disabled action is refused even if a menu showed it enabled
    // earlier. Testing the bit lets through states that combine enabled with other flags.
    if ((GetActionState(action, widget) & kEnabledAction) == 0) return false;
    // GetActionState filtered its own copy, so the action is filtered again here to get the
    // component and the action for DoAction.
    ActionID filtered = action;
    const ClassID component = GetComponentClass(&filtered);
    InterfacePtr<IActionComponent> part(static_cast<IActionComponent*>(::CreateObject(component, IID_IACTIONCOMPONENT)));
    if (!part) return false;
    InterfacePtr<IActiveContext> context(QueryActiveContext());
    part->DoAction(context.get(), filtered, widget);
    // A dialog the action opened without waiting now gets its turn.
    InterfacePtr<IDialogDriver> dialogs(DialogDriverUtils::QueryDialogDriver());
    if (dialogs) dialogs->ServiceOpenDialogs();
    return true;
  }

private:
  // The component is found by action alone, not by menu: resource definitions win over items added
  // by code, and panel actions come last. Entries without a component are skipped, so an action
  // listed bare in one menu is served by the component named for it in another.
  ClassID ComponentOf(ActionID action) const {
    for (const auto& definition : Definitions())
      for (const MenuItem& item : definition.fItems)
        if (item.fAction == action && item.fComponent != kInvalidClass) return item.fComponent;
    for (const auto& [name, items] : fAdded)
      for (const MenuItem& item : items)
        if (item.fAction == action && item.fComponent != kInvalidClass) return item.fComponent;
    if (ApplicationMenus::PanelOfAction(action) != kInvalidWidgetID) return kApplicationMenuComponentBoss;
    return kInvalidClass;
  }
  ZmString LabelOf(ActionID action) const {
    for (const auto& definition : Definitions())
      for (const MenuItem& item : definition.fItems)
        if (item.fAction == action) return item.fLabel;
    return ZmString();
  }

  std::map<WideString, std::vector<MenuItem>> fAdded;
};
}  // namespace

LAYORIA_REGISTER_IMPL(ActionManager, kActionManagerImpl);

// The caller owns the returned reference. Null when there is no session or no application.
IActionManager* ActionUtils::QueryActionManager() {
  ISession* session = GetExecutionContextSession();
  if (!session) return nullptr;
  InterfacePtr<IApplication> application(session->QueryApplication());
  return application ? static_cast<IActionManager*>(application->QueryInterface(IID_IACTIONMANAGER)) : nullptr;
}

namespace {
// Builds a menu name from a widget ID in hexadecimal without padding: 6699 with "Panel:" gives
// "Panel:0x1A2B". The "0x" is written as text, so std::uppercase changes only the digits.
WideString Named(const char* prefix, WidgetID id) {
  std::ostringstream out;
  out << prefix << "0x" << std::hex << std::uppercase << id;
  return WideString(out.str());
}
}  // namespace

// The differing prefixes keep a panel's menu and a popup menu apart even when their widget IDs are
// equal.
WideString ActionUtils::PanelMenuName(WidgetID panelWidgetID) { return Named("Panel:", panelWidgetID); }
WideString ActionUtils::PopupMenuName(WidgetID menuButtonWidgetID) { return Named("Popup:", menuButtonWidgetID); }
