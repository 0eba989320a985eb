// ISelectableDialogSwitcher: the part of a selectable dialog's panel that
// loads its panels and switches between them. The panels are made by the
// panel creators that provide the dialog's service; the selection list
// shows their titles (each panel's ITextControlData text, or its creator's
// resource ID when it has none), the title text the shown panel's title, and
// the group panel holds the panels, showing one at a time.
//
//   InterfacePtr<ISelectableDialogSwitcher> switcher(dialog->GetDialogPanel(), IID_ISELECTABLEDIALOGSWITCHER);
//   switcher->SetDialogServiceID(0x9C01, 1544, 1543, 1571);
//   switcher->SwitchDialogPanelByID(0x9C05);
#pragma once

#include "host/core/IZmUnknown.h"
#include "host/ui/dialog/DialogIDs.h"

class IControlView;

class ISelectableDialogSwitcher : public IZmUnknown {
public:
  enum : InterfaceID { kDefaultIID = IID_ISELECTABLEDIALOGSWITCHER };

  // Names the service whose panel creators make the panels and the widgets of
  // the dialog that hold them, and loads the panels (LoadDialogPanels).
  virtual void SetDialogServiceID(ServiceID service, WidgetID groupPanel, WidgetID selectionList,
                                  WidgetID titleText) = 0;
  virtual ServiceID GetDialogServiceID() const = 0;
  // Makes the panels of the service's creators (once); the order is the
  // dialog creator's ordered panel list when it has one, else the order of
  // the service's providers.
  virtual void LoadDialogPanels() = 0;
  // Shows the panel whose root has |panelWidgetID|; false when there is none.
  virtual bool SwitchDialogPanelByID(WidgetID panelWidgetID) = 0;
  virtual bool SwitchDialogPanelByIndex(int32 index) = 0;
  virtual int32 GetPanelCount() const = 0;
  // The |index|th panel (not counted), null out of range.
  virtual IControlView* GetNthPanel(int32 index) const = 0;
  virtual WidgetID GetCurrentPanelID() const = 0;
  virtual int32 GetCurrentPanelIndex() const = 0;
  virtual WidgetID GetSelectionListWidgetID() const = 0;

protected:
  ~ISelectableDialogSwitcher() override = default;
};
