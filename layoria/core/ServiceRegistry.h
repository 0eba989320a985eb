// The host's service registry: for each service ID, the provider classes in
// registration order. Registrations come from code and from the class
// definitions of resource files that name services. Provider bosses are
// made on first request and kept until the session ends. The run's context
// owns the registry (RunContext::GetServices).
#pragma once

#include <map>
#include <vector>

#include "host/core/IServiceRegistry.h"
#include "host/core/InterfacePtr.h"
#include "layoria/core/LayoriaAPI.h"

namespace layoria {

class ClassRegistry;

class LAYORIA_API ServiceRegistry final : public IServiceRegistry {
public:
  ServiceRegistry() = default;
  ~ServiceRegistry() override = default;

  // The running context's registry, or null.
  static ServiceRegistry* Current();
  // For host code: registers with the running context's registry.
  static void RegisterServiceProvider(ServiceID service, ClassID providerClass) {
    if (ServiceRegistry* registry = Current()) registry->AddServiceProvider(service, providerClass);
  }

  // Registers every service that the classes of |classes| name.
  void RegisterServicesOf(const ClassRegistry& classes);

  IZmUnknown* QueryInterface(InterfaceID iid) const override;
  void AddRef() const override {}
  void Release() const override {}

  void AddServiceProvider(ServiceID service, ClassID providerClass) override;
  int32 GetServiceProviderCount(ServiceID service) override;
  ClassID GetNthServiceProviderClassID(ServiceID service, int32 n) override;
  IServiceProvider* QueryNthServiceProvider(ServiceID service, int32 n) override;
  IServiceProvider* QueryServiceProviderByClassID(ServiceID service, ClassID providerClass) override;
  IServiceProvider* QueryDefaultServiceProvider(ServiceID service) override;

  // Releases the provider bosses (the session ends); registrations stay.
  void ReleaseProviders();
  // Forgets everything (the object model that defined the classes ends).
  void Clear();
  // Forgets |providerClass| for every service, and its boss (the plug-in
  // that defined it unloads).
  void RemoveProviderClass(ClassID providerClass);

private:
  IServiceProvider* QueryProvider(ClassID providerClass);

  std::map<ServiceID, std::vector<ClassID>> fServices;
  // One boss per provider class, whatever services it is registered for.
  std::map<ClassID, InterfacePtr<IZmUnknown>> fProviders;
};

}  // namespace layoria
