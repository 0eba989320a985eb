// A service provider: a boss that offers one or more services, found in the
// service registry by service ID.
#pragma once

#include <vector>

#include "host/core/CoreIDs.h"
#include "host/core/IZmUnknown.h"

class IServiceProvider : public IZmUnknown {
public:
  enum : InterfaceID { kDefaultIID = IID_ISERVICEPROVIDER };

  // The service it provides (the first, when there are several).
  virtual ServiceID GetServiceID() = 0;
  // Every service it provides.
  virtual void GetServiceIDs(std::vector<ServiceID>& serviceIDs) = 0;

protected:
  ~IServiceProvider() override = default;
};
