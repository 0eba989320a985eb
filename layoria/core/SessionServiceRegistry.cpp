// The session boss's IID_ISERVICEREGISTRY: the host's service registry.
#include "host/core/CZmUnknown.h"
#include "layoria/core/CoreServiceImplIDs.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/core/ServiceRegistry.h"

namespace {
// Gives the session boss the IServiceRegistry interface by forwarding to the one ServiceRegistry
// instance. Session::QueryServiceRegistry asks the boss for this interface, so its callers see the
// same providers, in the same order, as code that uses the instance directly.
class SessionServiceRegistry final : public CZmUnknown<IServiceRegistry> {
public:
  explicit SessionServiceRegistry(IZmUnknown* boss) : CZmUnknown<IServiceRegistry>(boss) {}

  // The registration lands in the shared registry, so it outlasts this session: Shutdown releases
  // provider bosses but keeps registrations.
  void AddServiceProvider(ServiceID service, ClassID providerClass) override {
    Registry().AddServiceProvider(service, providerClass);
  }
  int32 GetServiceProviderCount(ServiceID service) override { return Registry().GetServiceProviderCount(service); }
  ClassID GetNthServiceProviderClassID(ServiceID service, int32 n) override {
    return Registry().GetNthServiceProviderClassID(service, n);
  }
  IServiceProvider* QueryNthServiceProvider(ServiceID service, int32 n) override {
    return Registry().QueryNthServiceProvider(service, n);
  }
  IServiceProvider* QueryServiceProviderByClassID(ServiceID service, ClassID providerClass) override {
    return Registry().QueryServiceProviderByClassID(service, providerClass);
  }
  IServiceProvider* QueryDefaultServiceProvider(ServiceID service) override {
    return Registry().QueryDefaultServiceProvider(service);
  }

private:
  // Needs no null test, because the instance is made on first use and never destroyed.
  static ServiceRegistry& Registry() { return ServiceRegistry::Instance(); }
};
}  // namespace

LAYORIA_REGISTER_IMPL(SessionServiceRegistry, kSessionServiceRegistryImpl);
