// IDialogCreator: makes one kind of dialog. A creator may also give the order
// of the panels of a selectable dialog (an ordered panel list resource).
// Creators derive from CDialogCreator; a creator class that provides the
// dialog creators service (kDialogCreatorService, 1688) is found through the
// service registry.
#pragma once

#include <vector>

#include "host/core/IZmUnknown.h"
#include "host/ui/dialog/DialogIDs.h"

class IDialog;

class IDialogCreator : public IZmUnknown {
public:
  enum : InterfaceID { kDefaultIID = IID_IDIALOGCREATOR };

  // A new dialog with one reference, not open yet; null when it cannot be made.
  virtual IDialog* CreateDialog() = 0;
  // The ordered panel list resource (0: none; the service's order is used).
  virtual RsrcID GetOrderedPanelsRsrcID() const = 0;
  // The panel widget IDs of that resource of |plugin|, in order.
  virtual std::vector<WidgetID> GetOrderedPanelIDs(PluginID plugin) const = 0;

protected:
  ~IDialogCreator() override = default;
};
