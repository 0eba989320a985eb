// The registry of the plug-in's implementation classes: one static record
// per class, linked into a list by static initialisers, installed into the
// host's object model by LoadFactories.
#pragma once

#include "host/core/ImplementationFactory.h"

class IZmStream;

struct ImplementationFactoryRecord {
  ImplementationID fImplementationID;
  ImplCreateFn fCreate;
  ImplDestroyFn fDestroy;
  ImplSizeFn fSize;
  ImplPersistFn fPersist;  // only persistent implementations have one
  void* fReserved1;        // always null
  void* fReserved2;        // always null
  ImplementationFactoryRecord* fNext;
};

// Head of the list; records link themselves in at the head.
extern ImplementationFactoryRecord* gImplementationFactoryList;

// The class name of each record, kept beside the list for diagnostics.
struct ImplementationNameRecord {
  ImplementationID fImplementationID;
  const char* fClassName;
  ImplementationNameRecord* fNext;
};
extern ImplementationNameRecord* gImplementationNameList;

// Pairs of class ID and class factory that LoadFactories registers before
// the implementations (empty in this plug-in).
struct ClassRegistrationRecord {
  ClassID fClass;
  void* fFactory;
  ClassRegistrationRecord* fNext;
};
extern ClassRegistrationRecord* gClassRegistrationList;

namespace ImplementationRegistry {
template <class T>
IZmUnknown* Create(IZmUnknown* boss) {
  return static_cast<IZmUnknown*>(new T(boss));
}
template <class T>
void Destroy(IZmUnknown* impl) {
  if (impl) delete static_cast<T*>(impl);
}
template <class T>
std::size_t Size() {
  return sizeof(T);
}
template <class T>
void Persist(IZmUnknown* impl, IZmStream* stream, ImplementationID id) {
  static_cast<T*>(impl)->ReadWrite(stream, id);
}

struct Linker {
  Linker(ImplementationFactoryRecord& record, ImplementationNameRecord& name) {
    record.fNext = gImplementationFactoryList;
    gImplementationFactoryList = &record;
    name.fNext = gImplementationNameList;
    gImplementationNameList = &name;
  }
};
}  // namespace ImplementationRegistry

#define PRELUMEN_REGISTRY_CONCAT2(a, b) a##b
#define PRELUMEN_REGISTRY_CONCAT(a, b) PRELUMEN_REGISTRY_CONCAT2(a, b)

#define PRELUMEN_REGISTER_RECORD(Class, implID, persist)                                                  \
  namespace {                                                                                            \
  ImplementationFactoryRecord PRELUMEN_REGISTRY_CONCAT(g##Class##Record, __LINE__){                      \
      (implID), &ImplementationRegistry::Create<Class>, &ImplementationRegistry::Destroy<Class>,         \
      &ImplementationRegistry::Size<Class>, (persist), nullptr, nullptr, nullptr};                       \
  ImplementationNameRecord PRELUMEN_REGISTRY_CONCAT(g##Class##Name, __LINE__){(implID), #Class, nullptr}; \
  const ImplementationRegistry::Linker PRELUMEN_REGISTRY_CONCAT(g##Class##Linker, __LINE__){             \
      PRELUMEN_REGISTRY_CONCAT(g##Class##Record, __LINE__), PRELUMEN_REGISTRY_CONCAT(g##Class##Name, __LINE__)}; \
  }

// Registers an implementation class under its implementation ID.
#define CREATE_ZMINTERFACE(Class, implID) PRELUMEN_REGISTER_RECORD(Class, implID, nullptr)
// The same for a class whose state the host streams (ReadWrite).
#define CREATE_PERSIST_ZMINTERFACE(Class, implID) \
  PRELUMEN_REGISTER_RECORD(Class, implID, &ImplementationRegistry::Persist<Class>)
