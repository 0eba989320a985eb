// The object model: implementation factories, boss classes and the bosses
// made from them.
#pragma once

#include "host/core/CoreIDs.h"
#include "host/core/HostAPI.h"
#include "host/core/ImplementationFactory.h"
#include "host/core/InterfacePtr.h"

class IObjectModel : public IZmUnknown {
public:
  enum : InterfaceID { kDefaultIID = IID_IOBJECTMODEL };

  // Installs the factory of one implementation class of |plugin|. The two
  // reserved entries are unused and must be null.
  virtual void InstallImplementationFactory(PluginID plugin, ImplementationID impl, ImplCreateFn create,
                                            ImplDestroyFn destroy, ImplSizeFn size, ImplPersistFn persist,
                                            void* reserved1, void* reserved2) = 0;
  // A boss class that a plug-in builds in code rather than in its resources.
  virtual void RegisterClassFactory(PluginID plugin, ClassID cls, void* classFactory) = 0;

  // Creates a boss of |cls| outside any database and returns its |iid| with
  // one reference (null when the class or the interface is unknown).
  virtual IZmUnknown* CreateObject(ClassID cls, InterfaceID iid) = 0;

  virtual bool IsClassDefined(ClassID cls) const = 0;
  virtual ClassID GetClassOf(const IZmUnknown* object) const = 0;
  // True when |cls| is |ancestor| or inherits from it.
  virtual bool IsClassDerivedFrom(ClassID cls, ClassID ancestor) const = 0;
  virtual bool IsImplementationInstalled(ImplementationID impl) const = 0;
  // How many implementation factories |plugin| has installed.
  virtual int32 CountImplementations(PluginID plugin) const = 0;
};

// Creates a boss of |cls| and returns interface T of it with one reference.
template <class T>
T* CreateObject2(ClassID cls, InterfaceID iid = DefaultIIDOf<T>());

// Creates a boss through the session's object model.
HOST_API IZmUnknown* CreateObject(ClassID cls, InterfaceID iid);

template <class T>
T* CreateObject2(ClassID cls, InterfaceID iid) {
  return static_cast<T*>(::CreateObject(cls, iid));
}
