// The host's own implementation classes, registered by static initialisers
// in the files that define them and installed into the object model when
// the application starts.
#pragma once

#include <vector>

#include "host/core/ImplementationFactory.h"
#include "layoria/core/LayoriaAPI.h"

class IZmStream;

namespace layoria {

namespace HostImplementations {
struct Record {
  ImplementationFactory fFactory;
  // Only the pointer is stored, so the text must outlive the record; the macros below pass a
  // string literal.
  const char* fName = "";
};
void Add(const Record& record);
LAYORIA_API const std::vector<Record>& All();

template <class T>
IZmUnknown* Create(IZmUnknown* boss) {
  // Converted to IZmUnknown* here because Destroy and Persist cast back from exactly that type;
  // with several bases the address may differ from that of the T.
  return static_cast<IZmUnknown*>(new T(boss));
}
template <class T>
void Destroy(IZmUnknown* impl) {
  delete static_cast<T*>(impl);
}
template <class T>
std::size_t Size() {
  return sizeof(T);
}
// Instantiated only where LAYORIA_REGISTER_PERSIST_IMPL names it, so a class without ReadWrite can
// still use the plain macro.
template <class T>
void Persist(IZmUnknown* impl, IZmStream* stream, ImplementationID id) {
  static_cast<T*>(impl)->ReadWrite(stream, id);
}

struct Registrar {
  explicit Registrar(const Record& record) { Add(record); }
};
}  // namespace HostImplementations

}  // namespace layoria

#define LAYORIA_IMPL_CONCAT2(a, b) a##b
#define LAYORIA_IMPL_CONCAT(a, b) LAYORIA_IMPL_CONCAT2(a, b)

// Use at most once per source line in a scope, since the line number is what makes the registrar's
// name unique. The null entry means the class has no persist function.
#define LAYORIA_REGISTER_IMPL(Class, implID)                                                           \
  static const ::layoria::HostImplementations::Registrar LAYORIA_IMPL_CONCAT(gRegistrar_, __LINE__){   \
      {{(implID), &::layoria::HostImplementations::Create<Class>,                                      \
        &::layoria::HostImplementations::Destroy<Class>, &::layoria::HostImplementations::Size<Class>, \
        nullptr},                                                                                      \
       #Class}}

// Class must have a ReadWrite that accepts an IZmStream* and an ImplementationID.
#define LAYORIA_REGISTER_PERSIST_IMPL(Class, implID)                                                   \
  static const ::layoria::HostImplementations::Registrar LAYORIA_IMPL_CONCAT(gRegistrar_, __LINE__){   \
      {{(implID), &::layoria::HostImplementations::Create<Class>,                                      \
        &::layoria::HostImplementations::Destroy<Class>, &::layoria::HostImplementations::Size<Class>, \
        &::layoria::HostImplementations::Persist<Class>},                                              \
       #Class}}
