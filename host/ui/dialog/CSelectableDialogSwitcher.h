// CSelectableDialogSwitcher: the host's switcher (see
// ISelectableDialogSwitcher). A plug-in's switcher derives from it and calls
// the base for what it does not change.
#pragma once

#include <vector>

#include "host/core/CZmUnknown.h"
#include "host/core/HostAPI.h"
#include "host/core/InterfacePtr.h"
#include "host/ui/IControlView.h"
#include "host/ui/dialog/ISelectableDialogSwitcher.h"

class HOST_API CSelectableDialogSwitcher : public CZmUnknown<ISelectableDialogSwitcher> {
public:
  explicit CSelectableDialogSwitcher(IZmUnknown* boss);
  ~CSelectableDialogSwitcher() override;

  void SetDialogServiceID(ServiceID service, WidgetID groupPanel, WidgetID selectionList,
                          WidgetID titleText) override;
  ServiceID GetDialogServiceID() const override { return fService; }
  void LoadDialogPanels() override;
  bool SwitchDialogPanelByID(WidgetID panelWidgetID) override;
  bool SwitchDialogPanelByIndex(int32 index) override;
  int32 GetPanelCount() const override { return static_cast<int32>(fPanels.size()); }
  IControlView* GetNthPanel(int32 index) const override;
  WidgetID GetCurrentPanelID() const override;
  int32 GetCurrentPanelIndex() const override { return fCurrent; }
  WidgetID GetSelectionListWidgetID() const override { return fListID; }

protected:
  // The creators of the service, in the order the panels are listed.
  virtual std::vector<InterfacePtr<IZmUnknown>> CollectPanelCreators() const;
  // The widgets named by SetDialogServiceID (not counted; null when missing).
  IControlView* GetGroupPanel() const;
  IControlView* GetSelectionList() const;
  IControlView* GetTitleText() const;

private:
  void ShowSelectionInList();

  ServiceID fService = 0;
  WidgetID fGroupID = kInvalidWidgetID;
  WidgetID fListID = kInvalidWidgetID;
  WidgetID fTitleID = kInvalidWidgetID;
  std::vector<InterfacePtr<IControlView>> fPanels;
  int32 fCurrent = -1;
  bool fLoaded = false;
};
