// CPanelCreator: the base of panel creators. A creator overrides
// GetPanelRsrcID; the panel is that view of the plug-in that defined the
// creator's class, in the current UI locale.
#pragma once

#include "host/core/CZmUnknown.h"
#include "host/core/HostAPI.h"
#include "host/ui/dialog/IPanelCreator.h"

class HOST_API CPanelCreator : public CZmUnknown<IPanelCreator> {
public:
  explicit CPanelCreator(IZmUnknown* boss);
  ~CPanelCreator() override;

  PluginID GetPanelPluginID() const override;
  IControlView* CreatePanel() override;
};
