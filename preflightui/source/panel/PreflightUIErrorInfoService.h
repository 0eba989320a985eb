// The service provider of the errors tree's columns: each provider boss
// carries it so that the service registry finds the provider.
#pragma once

#include "host/core/CServiceProvider.h"

class PreflightUIErrorInfoService : public CServiceProvider {
public:
  explicit PreflightUIErrorInfoService(IZmUnknown* boss);
  ServiceID GetServiceID() override;
};
