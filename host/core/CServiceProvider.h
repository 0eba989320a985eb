// The base of service provider implementations: a subclass answers its
// service ID; one that offers several overrides GetServiceIDs as well.
#pragma once

#include "host/core/CZmUnknown.h"
#include "host/core/HostAPI.h"
#include "host/core/IServiceProvider.h"

class HOST_API CServiceProvider : public CZmUnknown<IServiceProvider> {
public:
  explicit CServiceProvider(IZmUnknown* boss) : CZmUnknown<IServiceProvider>(boss) {}

  void GetServiceIDs(std::vector<ServiceID>& serviceIDs) override { serviceIDs.assign(1, GetServiceID()); }

protected:
  ~CServiceProvider() override = default;
};
