// Which plug-ins the running host has loaded. On the session.
#pragma once

#include "host/core/IZmUnknown.h"
#include "host/package/PackageIDs.h"

class IPlugInQuery : public IZmUnknown {
 public:
  enum : InterfaceID { kDefaultIID = IID_IPLUGINQUERY };

  // A plug-in with this ID is loaded now.
  virtual bool IsPlugInLoaded(PluginID plugIn) const = 0;

 protected:
  ~IPlugInQuery() override = default;
};
