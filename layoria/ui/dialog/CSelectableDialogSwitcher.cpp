/*
 * Collects the panels that a service's providers create, keeps them in one group widget and shows
 * one at a time. SetDialogServiceID stores the service and widget IDs and loads the panels once,
 * hidden and in the creator's order. Each switch then goes through SwitchDialogPanelByIndex, which
 * updates the visible panel, the title and the list, and tells the dialog, so that it can set up
 * the panel. The index in fPanels is also the row in the selection list.
 */
#include "host/ui/dialog/CSelectableDialogSwitcher.h"

#include <algorithm>

#include "host/core/DebugAssert.h"
#include "host/core/IServiceRegistry.h"
#include "host/core/ISession.h"
#include "host/ui/IDropDownListController.h"
#include "host/ui/IPanelControlData.h"
#include "host/ui/IStringListControlData.h"
#include "host/ui/ITextControlData.h"
#include "host/ui/IWindow.h"
#include "host/ui/WindowUtils.h"
#include "host/ui/dialog/IDialog.h"
#include "host/ui/dialog/IDialogCreator.h"
#include "host/ui/dialog/IPanelCreator.h"
#include "layoria/core/ClassRegistry.h"
#include "layoria/core/ObjectModel.h"

using namespace layoria;

namespace {
IControlView* FindIn(const IZmUnknown* root, WidgetID widgetID) {
  // A missing panel interface or an invalid ID gives null, so callers must check the result.
  InterfacePtr<IPanelControlData> panel(root, IID_IPANELCONTROLDATA);
  return panel && widgetID != kInvalidWidgetID ? panel->FindWidget(widgetID) : nullptr;
}

ZmString TitleOf(IControlView* panel) {
  InterfacePtr<ITextControlData> text(panel, IID_ITEXTCONTROLDATA);
  return text ? text->GetString() : ZmString();
}

PluginID OwnerOf(const IZmUnknown* object) {
  ObjectModel* model = ObjectModel::Current();
  const ClassDefinition* definition = model ? model->GetClasses().Find(model->GetClassOf(object)) : nullptr;
  return definition ? definition->fOwner : 0;
}
}  // namespace

CSelectableDialogSwitcher::CSelectableDialogSwitcher(IZmUnknown* boss) : CZmUnknown<ISelectableDialogSwitcher>(boss) {}
CSelectableDialogSwitcher::~CSelectableDialogSwitcher() = default;

IControlView* CSelectableDialogSwitcher::GetGroupPanel() const { return FindIn(this, fGroupID); }
IControlView* CSelectableDialogSwitcher::GetSelectionList() const { return FindIn(this, fListID); }
IControlView* CSelectableDialogSwitcher::GetTitleText() const { return FindIn(this, fTitleID); }

void CSelectableDialogSwitcher::SetDialogServiceID(ServiceID service, WidgetID groupPanel, WidgetID selectionList,
                                                   WidgetID titleText) {
  // A repeat with the same service is allowed and may change the widget IDs; LoadDialogPanels then
  // returns without creating the panels twice.
  if (fLoaded && service != fService) {
    ZmAssertFail("CSelectableDialogSwitcher::SetDialogServiceID: the panels of another service are loaded already");
    return;
  }
  fService = service;
  fGroupID = groupPanel;
  fListID = selectionList;
  fTitleID = titleText;
  LoadDialogPanels();
}

std::vector<InterfacePtr<IZmUnknown>> CSelectableDialogSwitcher::CollectPanelCreators() const {
  std::vector<InterfacePtr<IZmUnknown>> creators;
  ISession* session = GetExecutionContextSession();
  InterfacePtr<IServiceRegistry> registry(session ? session->QueryServiceRegistry() : nullptr);
  if (!registry) return creators;
  const int32 count = registry->GetServiceProviderCount(fService);
  for (int32 i = 0; i < count; ++i) {
    InterfacePtr<IServiceProvider> provider(registry->QueryNthServiceProvider(fService, i));
    InterfacePtr<IPanelCreator> creator(provider, IID_IPANELCREATOR);
    // Providers of the service that have no panel creator are passed over.
    if (creator) creators.emplace_back(creator, IID_IUNKNOWN);
  }
  return creators;
}

void CSelectableDialogSwitcher::LoadDialogPanels() {
  if (fLoaded) return;
  IControlView* group = GetGroupPanel();
  InterfacePtr<IPanelControlData> groupChildren(group, IID_IPANELCONTROLDATA);
  if (!groupChildren) {
    ZmAssertFail("CSelectableDialogSwitcher::LoadDialogPanels: no group panel " + std::to_string(fGroupID));
    return;
  }
  // Set after the group is found, so that a call that failed for want of a group can be repeated,
  // and before any panel is made, so that a nested call does not load them again.
  fLoaded = true;
  for (const auto& object : CollectPanelCreators()) {
    InterfacePtr<IPanelCreator> creator(object, IID_IPANELCREATOR);
    InterfacePtr<IControlView> panel(creator->CreatePanel());
    // One panel that cannot be made does not stop the others from loading.
    if (!panel) continue;
    // Panels enter the group hidden and at the same origin; SwitchDialogPanelByIndex makes one
    // visible.
    panel->Hide();
    panel->MoveTo(ZmPoint(0.0, 0.0), false);
    groupChildren->AddWidget(panel.get(), false);
    fPanels.push_back(panel);
  }
  // The dialog's creator may give the order of the panels.
  InterfacePtr<IWindow> window(WindowUtils::QueryWindowOf(this));
  InterfacePtr<IDialog> dialog(window, IID_IDIALOG);
  if (IDialogCreator* dialogCreator = dialog ? dialog->GetCreator() : nullptr) {
    // The order resource is looked up in the plug-in that owns the dialog's creator, which need
    // not be the one that owns a panel.
    const std::vector<WidgetID> order = dialogCreator->GetOrderedPanelIDs(OwnerOf(dialogCreator));
    auto rank = [&](const InterfacePtr<IControlView>& panel) {
      auto it = std::find(order.begin(), order.end(), panel->GetWidgetID());
      // Panels missing from the order share the last rank, and the stable sort keeps them as the
      // registry gave them. With order {30, 10} and panels 10, 20, 30 the ranks are 1, 2, 0, which
      // gives 30, 10, 20.
      return it == order.end() ? order.size() : static_cast<std::size_t>(it - order.begin());
    };
    std::stable_sort(fPanels.begin(), fPanels.end(), [&](const auto& a, const auto& b) { return rank(a) < rank(b); });
  }
  InterfacePtr<IStringListControlData> items(GetSelectionList(), IID_ISTRINGLISTCONTROLDATA);
  if (items) {
    std::vector<ZmString> titles;
    // Titles are taken after the sort, because ShowSelectionInList uses the panel index as the row
    // number.
    for (const auto& panel : fPanels) titles.push_back(TitleOf(panel.get()));
    items->SetStrings(titles, true, false);
  }
  if (group) group->Invalidate();
}

IControlView* CSelectableDialogSwitcher::GetNthPanel(int32 index) const {
  return index >= 0 && index < GetPanelCount() ? fPanels[index].get() : nullptr;
}

WidgetID CSelectableDialogSwitcher::GetCurrentPanelID() const {
  IControlView* panel = GetNthPanel(fCurrent);
  return panel ? panel->GetWidgetID() : kInvalidWidgetID;
}

bool CSelectableDialogSwitcher::SwitchDialogPanelByID(WidgetID panelWidgetID) {
  // If two panels share an ID, the first in the sorted order is chosen.
  for (int32 i = 0; i < GetPanelCount(); ++i)
    if (fPanels[i]->GetWidgetID() == panelWidgetID) return SwitchDialogPanelByIndex(i);
  return false;
}

bool CSelectableDialogSwitcher::SwitchDialogPanelByIndex(int32 index) {
  IControlView* panel = GetNthPanel(index);
  if (!panel) return false;
  // Choosing the current panel again hides and shows nothing, but the title, the list and the
  // dialog are still brought up to date.
  if (index != fCurrent) {
    if (IControlView* shown = GetNthPanel(fCurrent)) shown->Hide();
    // Changed before Show, so that code which runs from Show already gets the new panel from
    // GetCurrentPanelID.
    fCurrent = index;
    panel->Show();
  }
  if (InterfacePtr<ITextControlData> title(GetTitleText(), IID_ITEXTCONTROLDATA); title)
    title->SetString(TitleOf(panel), true, false);
  ShowSelectionInList();
  InterfacePtr<IWindow> window(WindowUtils::QueryWindowOf(this));
  InterfacePtr<IDialog> dialog(window, IID_IDIALOG);
  // The dialog attaches the panel's observers and initializes its controllers here, which is why a
  // panel needs no setup while it is hidden. A dialog that is not open yet ignores the call.
  if (dialog) dialog->PanelShown(panel);
  return true;
}

void CSelectableDialogSwitcher::ShowSelectionInList() {
  InterfacePtr<IDropDownListController> list(GetSelectionList(), IID_IDROPDOWNLISTCONTROLLER);
  // Skipped when the row is already selected, so that a choice made in the list is not sent back
  // to it.
  if (list && list->GetSelected() != fCurrent) list->Select(fCurrent, true, false);
}
