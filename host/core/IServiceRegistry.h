// The session's registry of service providers: for each service ID, the
// provider classes in the order they were registered. A provider boss is
// created when first asked for and lives as long as the session.
#pragma once

#include "host/core/CoreIDs.h"
#include "host/core/IServiceProvider.h"

class IServiceRegistry : public IZmUnknown {
public:
  enum : InterfaceID { kDefaultIID = IID_ISERVICEREGISTRY };

  // Registering a class twice for a service does nothing.
  virtual void AddServiceProvider(ServiceID service, ClassID providerClass) = 0;

  virtual int32 GetServiceProviderCount(ServiceID service) = 0;
  // The class of the |n|th provider, kInvalidClass out of range.
  virtual ClassID GetNthServiceProviderClassID(ServiceID service, int32 n) = 0;
  // The |n|th provider with a new reference; null out of range or when the
  // provider class cannot be made or has no IServiceProvider.
  virtual IServiceProvider* QueryNthServiceProvider(ServiceID service, int32 n) = 0;
  // The provider of |service| whose class is |providerClass|, or null.
  virtual IServiceProvider* QueryServiceProviderByClassID(ServiceID service, ClassID providerClass) = 0;
  // The first provider of |service|, or null.
  virtual IServiceProvider* QueryDefaultServiceProvider(ServiceID service) = 0;

protected:
  ~IServiceRegistry() override = default;
};
