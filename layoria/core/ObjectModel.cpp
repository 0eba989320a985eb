/*
 * Keeps the implementation factories that plug-ins install and builds bosses from them. A plug-in
 * first installs its create and destroy functions by implementation ID; CreateBoss then takes the
 * resolved bindings of a class, finds the factory of each one and adds the created object to the
 * boss as a part. The free CreateObject at the end reaches the same path through the current
 * model, so SetCurrent must have been called before it is used.
 */
#include "layoria/core/ObjectModel.h"

#include <sstream>

#include "host/core/DebugAssert.h"
#include "layoria/core/Boss.h"

namespace layoria {

namespace {
// Not owned: the destructor clears it when it names the dying model, so Current does not return a
// dangling pointer.
ObjectModel* gCurrent = nullptr;

std::string Hex(uint32 id) {
  std::ostringstream out;
  out << "0x" << std::hex << std::uppercase << id;
  return out.str();
}
}  // namespace

ObjectModel::ObjectModel() = default;

ObjectModel::~ObjectModel() {
  if (gCurrent == this) gCurrent = nullptr;
}

ObjectModel* ObjectModel::Current() { return gCurrent; }
void ObjectModel::SetCurrent(ObjectModel* model) { gCurrent = model; }

IZmUnknown* ObjectModel::QueryInterface(InterfaceID iid) const {
  if (iid == IID_IOBJECTMODEL || iid == IID_IUNKNOWN) return const_cast<ObjectModel*>(this);
  return nullptr;
}

// The first installation of an ID wins: a repeated one is counted and asserted but leaves the
// existing factory in place.
void ObjectModel::InstallImplementationFactory(PluginID plugin, ImplementationID impl, ImplCreateFn create,
                                               ImplDestroyFn destroy, ImplSizeFn size, ImplPersistFn persist,
                                               void* reserved1, void* reserved2) {
  ZmAssert(reserved1 == nullptr && reserved2 == nullptr, "InstallImplementationFactory: reserved entries must be null");
  if (!create || !destroy) {
    ZmAssertFail("InstallImplementationFactory: " + Hex(impl) + " has no create or destroy function");
    return;
  }
  if (fFactories.count(impl)) {
    ++fDuplicateInstalls;
    ZmAssertFail("InstallImplementationFactory: implementation " + Hex(impl) + " is installed twice");
    return;
  }
  fFactories[impl] = {plugin, {impl, create, destroy, size, persist}};
}

void ObjectModel::RegisterClassFactory(PluginID plugin, ClassID cls, void* classFactory) {
  if (classFactory) fClassFactories[cls] = {plugin, classFactory};
}

const ImplementationFactory* ObjectModel::FindFactory(ImplementationID impl) const {
  auto it = fFactories.find(impl);
  return it == fFactories.end() ? nullptr : &it->second.fFactory;
}

// 0 means that no plug-in installed this implementation.
PluginID ObjectModel::GetOwnerOfImplementation(ImplementationID impl) const {
  auto it = fFactories.find(impl);
  return it == fFactories.end() ? 0 : it->second.fPlugin;
}

int32 ObjectModel::CountImplementations(PluginID plugin) const {
  int32 count = 0;
  for (const auto& [id, installed] : fFactories)
    if (installed.fPlugin == plugin) ++count;
  return count;
}

// Entries hold pointers that the plug-in supplied, so they have to go before its library is
// closed.
void ObjectModel::RemoveFactoriesOf(PluginID plugin) {
  std::erase_if(fFactories, [plugin](const auto& entry) { return entry.second.fPlugin == plugin; });
  std::erase_if(fClassFactories, [plugin](const auto& entry) { return entry.second.first == plugin; });
}

// A binding without a factory costs the boss just that part; the remaining bindings are still
// created.
Boss* ObjectModel::CreateBoss(ClassID cls) {
  if (!fClasses.IsDefined(cls)) {
    ZmAssertFail("CreateObject: class " + Hex(cls) + " is not defined");
    return nullptr;
  }
  auto boss = new Boss(cls);
  for (const InterfaceBinding& binding : fClasses.ResolvedBindings(cls)) {
    const ImplementationFactory* factory = FindFactory(binding.fImplementation);
    if (!factory) {
      ZmAssertFail("CreateObject: implementation " + Hex(binding.fImplementation) + " of interface " +
                   Hex(binding.fInterface) + " in class " + Hex(cls) + " is not installed");
      continue;
    }
    // The part is added before it is created so that a constructor that
    // queries its boss finds the parts made before it.
    boss->AddPart({binding.fInterface, binding.fImplementation, nullptr, factory->fDestroy, factory->fPersist});
    IZmUnknown* object = factory->fCreate(boss);
    // Fills in the part added above, which is taken to be the last one; a create function must
    // therefore not add parts to the boss itself.
    boss->SetPartObject(boss->GetParts().size() - 1, object);
  }
  return boss;
}

IZmUnknown* ObjectModel::CreateObject(ClassID cls, InterfaceID iid) {
  Boss* boss = CreateBoss(cls);
  if (!boss) return nullptr;
  IZmUnknown* result = boss->QueryInterface(iid);
  // Gives up the reference from CreateBoss, so the caller is left with what the query returned, or
  // null when the boss does not offer |iid|.
  boss->Release();
  return result;
}

// An object for which Boss::From finds no boss gives kInvalidClass.
ClassID ObjectModel::GetClassOf(const IZmUnknown* object) const {
  Boss* boss = Boss::From(object);
  return boss ? boss->GetClass() : kInvalidClass;
}

}  // namespace layoria

IZmUnknown* CreateObject(ClassID cls, InterfaceID iid) {
  layoria::ObjectModel* model = layoria::ObjectModel::Current();
  if (!model) {
    ZmAssertFail("CreateObject: no object model is running");
    return nullptr;
  }
  return model->CreateObject(cls, iid);
}
