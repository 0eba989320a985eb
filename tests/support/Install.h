// Installs a test's own implementation class into an object model, as a
// plug-in's factories do: persistent (its ReadWrite reads the widget's
// resource data) exactly when the class has
// ReadWrite(IZmStream*, ImplementationID).
//
//   testsupport::Install<TestSwatchView>(model, kTestPluginID, kTestSwatchViewImpl);
#pragma once

#include "host/core/IZmStream.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/core/ObjectModel.h"

namespace testsupport {

template <class T>
constexpr bool kIsPersistent = requires(T* impl, IZmStream* stream) { impl->ReadWrite(stream, ImplementationID{}); };

template <class T>
void Install(layoria::ObjectModel& model, PluginID owner, ImplementationID id) {
  ImplPersistFn persist = nullptr;
  if constexpr (kIsPersistent<T>) persist = &layoria::HostImplementations::Persist<T>;
  model.InstallImplementationFactory(owner, id, &layoria::HostImplementations::Create<T>,
                                     &layoria::HostImplementations::Destroy<T>, &layoria::HostImplementations::Size<T>,
                                     persist, nullptr, nullptr);
}

}  // namespace testsupport
