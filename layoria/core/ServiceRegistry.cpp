/*
 * Maps services to provider classes and hands out providers made on demand. Registration only
 * fills fServices. A query picks a class by position or by class ID, and QueryProvider then finds
 * or makes that class's boss in fProviders and asks it for its IServiceProvider. After
 * ReleaseProviders the next query makes bosses anew; after Clear a service has no provider until
 * one is registered again.
 */
#include "layoria/core/ServiceRegistry.h"

#include <algorithm>

#include "host/core/DebugAssert.h"
#include "host/core/IObjectModel.h"
#include "layoria/core/ClassRegistry.h"
#include "layoria/core/RunContext.h"

namespace layoria {

ServiceRegistry* ServiceRegistry::Current() {
  RunContext* context = RunContext::Current();
  return context ? &context->GetServices() : nullptr;
}

// Counting is a no-op in this class, so holding the result does not keep the registry alive: it
// must not be used after the run's context is gone.
IZmUnknown* ServiceRegistry::QueryInterface(InterfaceID iid) const {
  return iid == IID_ISERVICEREGISTRY || iid == IID_IUNKNOWN ? const_cast<ServiceRegistry*>(this) : nullptr;
}

void ServiceRegistry::RegisterServicesOf(const ClassRegistry& classes) {
  for (ClassID cls : classes.AllClasses())
    if (const ClassDefinition* definition = classes.Find(cls))
      for (ServiceID service : definition->fServices) AddServiceProvider(service, cls);
}

void ServiceRegistry::AddServiceProvider(ServiceID service, ClassID providerClass) {
  std::vector<ClassID>& providers = fServices[service];
  // Session::Create registers the whole class table for each session, so repeats are dropped: A,
  // B, A gives A, B, and positions stay stable.
  if (std::find(providers.begin(), providers.end(), providerClass) == providers.end())
    providers.push_back(providerClass);
}

int32 ServiceRegistry::GetServiceProviderCount(ServiceID service) {
  auto it = fServices.find(service);
  return it == fServices.end() ? 0 : static_cast<int32>(it->second.size());
}

ClassID ServiceRegistry::GetNthServiceProviderClassID(ServiceID service, int32 n) {
  auto it = fServices.find(service);
  if (it == fServices.end() || n < 0 || n >= static_cast<int32>(it->second.size())) return kInvalidClass;
  return it->second[static_cast<std::size_t>(n)];
}

IServiceProvider* ServiceRegistry::QueryProvider(ClassID providerClass) {
  // A failed creation leaves an empty slot, and the next request tries again. Adding other
  // providers meanwhile does not invalidate this reference, as std::map insertions leave existing
  // entries in place.
  InterfacePtr<IZmUnknown>& boss = fProviders[providerClass];
  if (!boss) {
    boss.reset(::CreateObject(providerClass, IID_IUNKNOWN));
    if (!boss) return nullptr;
  }
  auto* result = static_cast<IServiceProvider*>(boss->QueryInterface(IID_ISERVICEPROVIDER));
  ZmAssert(result, "ServiceRegistry: a provider class has no IServiceProvider");
  return result;
}

IServiceProvider* ServiceRegistry::QueryNthServiceProvider(ServiceID service, int32 n) {
  auto it = fServices.find(service);
  if (it == fServices.end() || n < 0 || n >= static_cast<int32>(it->second.size())) return nullptr;
  return QueryProvider(it->second[static_cast<std::size_t>(n)]);
}

IServiceProvider* ServiceRegistry::QueryServiceProviderByClassID(ServiceID service, ClassID providerClass) {
  auto it = fServices.find(service);
  if (it == fServices.end()) return nullptr;
  // A boss made for another service is not enough: the class must be registered for this one.
  if (std::find(it->second.begin(), it->second.end(), providerClass) == it->second.end()) return nullptr;
  return QueryProvider(providerClass);
}

IServiceProvider* ServiceRegistry::QueryDefaultServiceProvider(ServiceID service) {
  // Registration order decides the default. If A is removed from A, B, then B takes its place.
  return QueryNthServiceProvider(service, 0);
}

void ServiceRegistry::ReleaseProviders() {
  // Moved out first: a provider's destructor may ask the registry again.
  std::map<ClassID, InterfacePtr<IZmUnknown>> bosses;
  bosses.swap(fProviders);
  bosses.clear();
}

void ServiceRegistry::Clear() {
  ReleaseProviders();
  fServices.clear();
}

void ServiceRegistry::RemoveProviderClass(ClassID providerClass) {
  // Registrations go before the boss, so a query made while the boss is dying no longer finds the
  // class and cannot make it again.
  for (auto& [service, providers] : fServices) std::erase(providers, providerClass);
  std::erase_if(fServices, [](const auto& entry) { return entry.second.empty(); });
  auto boss = fProviders.find(providerClass);
  if (boss == fProviders.end()) return;
  InterfacePtr<IZmUnknown> last = std::move(boss->second);  // released once the map is consistent
  fProviders.erase(boss);
}

}  // namespace layoria
