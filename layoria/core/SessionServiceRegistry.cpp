// The session boss's IID_ISERVICEREGISTRY: the running context's service
// registry (nothing without one).
#include "host/core/CZmUnknown.h"
#include "layoria/core/CoreServiceImplIDs.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/core/ServiceRegistry.h"

namespace layoria {

namespace {
// Holds no registry of its own: each call looks up the current one, so the answers follow
// whichever context is running at that moment.
class SessionServiceRegistry final : public CZmUnknown<IServiceRegistry> {
public:
  explicit SessionServiceRegistry(IZmUnknown* boss) : CZmUnknown<IServiceRegistry>(boss) {}

  void AddServiceProvider(ServiceID service, ClassID providerClass) override {
    // Without a registry the provider is silently not added; there is no assertion here and
    // nothing is kept for a later run.
    if (ServiceRegistry* registry = ServiceRegistry::Current()) registry->AddServiceProvider(service, providerClass);
  }
  int32 GetServiceProviderCount(ServiceID service) override {
    // Zero without a registry, so a loop from 0 to the count simply does not run.
    return Ask<int32>(0, [&](ServiceRegistry& r) { return r.GetServiceProviderCount(service); });
  }
  ClassID GetNthServiceProviderClassID(ServiceID service, int32 n) override {
    // |n| is passed on unchecked; its valid range is for the registry to decide.
    return Ask<ClassID>(kInvalidClass, [&](ServiceRegistry& r) { return r.GetNthServiceProviderClassID(service, n); });
  }
  IServiceProvider* QueryNthServiceProvider(ServiceID service, int32 n) override {
    // The answer type is spelled out because a bare nullptr would make the template deduce
    // std::nullptr_t instead of a provider pointer.
    return Ask<IServiceProvider*>(nullptr, [&](ServiceRegistry& r) { return r.QueryNthServiceProvider(service, n); });
  }
  IServiceProvider* QueryServiceProviderByClassID(ServiceID service, ClassID providerClass) override {
    return Ask<IServiceProvider*>(
        nullptr, [&](ServiceRegistry& r) { return r.QueryServiceProviderByClassID(service, providerClass); });
  }
  IServiceProvider* QueryDefaultServiceProvider(ServiceID service) override {
    return Ask<IServiceProvider*>(nullptr, [&](ServiceRegistry& r) { return r.QueryDefaultServiceProvider(service); });
  }

private:
  // What the running registry answers; |none| when no host runs.
  template <class Answer, class Question>
  static Answer Ask(Answer none, Question&& question) {
    // The question runs before Ask returns, so the lambdas may capture their caller's parameters
    // by reference. It is not called at all when there is no registry.
    ServiceRegistry* registry = ServiceRegistry::Current();
    return registry ? question(*registry) : none;
  }
};
}  // namespace

LAYORIA_REGISTER_IMPL(SessionServiceRegistry, kSessionServiceRegistryImpl);

}  // namespace layoria
