// The host's object model: implementation factories by ID, boss classes, and
// the creation of bosses from them. One exists for each running application.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "host/core/IObjectModel.h"
#include "layoria/core/ClassRegistry.h"
#include "layoria/core/LayoriaAPI.h"

namespace layoria {

class Boss;

class LAYORIA_API ObjectModel final : public IObjectModel {
public:
  ObjectModel();
  ~ObjectModel() override;
  ObjectModel(const ObjectModel&) = delete;
  ObjectModel& operator=(const ObjectModel&) = delete;

  // The object model lives as long as the application; counting is a no-op.
  IZmUnknown* QueryInterface(InterfaceID iid) const override;
  void AddRef() const override {}
  void Release() const override {}

  void InstallImplementationFactory(PluginID plugin, ImplementationID impl, ImplCreateFn create,
                                    ImplDestroyFn destroy, ImplSizeFn size, ImplPersistFn persist, void* reserved1,
                                    void* reserved2) override;
  void RegisterClassFactory(PluginID plugin, ClassID cls, void* classFactory) override;
  IZmUnknown* CreateObject(ClassID cls, InterfaceID iid) override;
  bool IsClassDefined(ClassID cls) const override { return fClasses.IsDefined(cls); }
  ClassID GetClassOf(const IZmUnknown* object) const override;
  bool IsClassDerivedFrom(ClassID cls, ClassID ancestor) const override {
    return fClasses.IsDerivedFrom(cls, ancestor);
  }
  bool IsImplementationInstalled(ImplementationID impl) const override { return fFactories.count(impl) != 0; }
  int32 CountImplementations(PluginID plugin) const override;

  // A new boss of |cls| with one reference held by the caller, or null when
  // the class is unknown. Bindings whose implementation is not installed are
  // left out with an assertion.
  Boss* CreateBoss(ClassID cls);

  ClassRegistry& GetClasses() { return fClasses; }
  const ClassRegistry& GetClasses() const { return fClasses; }
  const ImplementationFactory* FindFactory(ImplementationID impl) const;
  PluginID GetOwnerOfImplementation(ImplementationID impl) const;
  // How many times an implementation ID was installed more than once.
  int32 CountDuplicateInstalls() const { return fDuplicateInstalls; }
  int32 CountClassFactories() const { return static_cast<int32>(fClassFactories.size()); }
  // Forgets the implementation and class factories |plugin| installed (it
  // unloads; bosses made from them must be gone).
  void RemoveFactoriesOf(PluginID plugin);

  // The object model of the running application (null when none runs).
  static ObjectModel* Current();
  static void SetCurrent(ObjectModel* model);

private:
  struct InstalledFactory {
    PluginID fPlugin = 0;
    ImplementationFactory fFactory;
  };
  std::map<ImplementationID, InstalledFactory> fFactories;
  std::map<ClassID, std::pair<PluginID, void*>> fClassFactories;
  ClassRegistry fClasses;
  int32 fDuplicateInstalls = 0;
};

}  // namespace layoria
