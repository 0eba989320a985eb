// IPanelCreator: makes one panel of a selectable dialog. The panel creators
// of a dialog are the providers of the dialog's service ID (their classes
// list it in "services"); the switcher asks each for its panel.
#pragma once

#include "host/core/IZmUnknown.h"
#include "host/ui/dialog/DialogIDs.h"

class IControlView;

class IPanelCreator : public IZmUnknown {
public:
  enum : InterfaceID { kDefaultIID = IID_IPANELCREATOR };

  // The panel's 'VIEW' resource and the plug-in whose resource it is.
  virtual RsrcID GetPanelRsrcID() const = 0;
  virtual PluginID GetPanelPluginID() const = 0;
  // A new panel with one reference (null when the resource cannot be made).
  virtual IControlView* CreatePanel() = 0;

protected:
  ~IPanelCreator() override = default;
};
