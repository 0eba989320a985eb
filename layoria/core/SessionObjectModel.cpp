// The session boss's IID_IOBJECTMODEL: the running application's one object
// model, reached through the session.
#include "host/core/CZmUnknown.h"
#include "host/core/DebugAssert.h"
#include "host/core/IObjectModel.h"
#include "layoria/core/CoreServiceImplIDs.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/core/ObjectModel.h"

namespace layoria {

namespace {
// Keeps no pointer to the model. Each override asks Model() anew and passes its arguments on
// unchanged, so an instance never calls into a model that has stopped being the current one.
class SessionObjectModel final : public CZmUnknown<IObjectModel> {
public:
  explicit SessionObjectModel(IZmUnknown* boss) : CZmUnknown<IObjectModel>(boss) {}

  void InstallImplementationFactory(PluginID plugin, ImplementationID impl, ImplCreateFn create, ImplDestroyFn destroy,
                                    ImplSizeFn size, ImplPersistFn persist, void* reserved1,
                                    void* reserved2) override {
    // With no model the installation is dropped, and the void return gives the caller no sign of
    // it beyond the assertion in Model().
    if (ObjectModel* model = Model())
      model->InstallImplementationFactory(plugin, impl, create, destroy, size, persist, reserved1, reserved2);
  }
  void RegisterClassFactory(PluginID plugin, ClassID cls, void* classFactory) override {
    if (ObjectModel* model = Model()) model->RegisterClassFactory(plugin, cls, classFactory);
  }
  IZmUnknown* CreateObject(ClassID cls, InterfaceID iid) override {
    ObjectModel* model = Model();
    return model ? model->CreateObject(cls, iid) : nullptr;
  }
  bool IsClassDefined(ClassID cls) const override {
    ObjectModel* model = Model();
    // False covers both an undefined class and no model at all; the result alone does not tell
    // them apart.
    return model && model->IsClassDefined(cls);
  }
  ClassID GetClassOf(const IZmUnknown* object) const override {
    ObjectModel* model = Model();
    // kInvalidClass stands in when there is no model to ask, so callers have to expect it.
    return model ? model->GetClassOf(object) : kInvalidClass;
  }
  bool IsClassDerivedFrom(ClassID cls, ClassID ancestor) const override {
    ObjectModel* model = Model();
    return model && model->IsClassDerivedFrom(cls, ancestor);
  }
  bool IsImplementationInstalled(ImplementationID impl) const override {
    ObjectModel* model = Model();
    return model && model->IsImplementationInstalled(impl);
  }
  int32 CountImplementations(PluginID plugin) const override {
    ObjectModel* model = Model();
    return model ? model->CountImplementations(plugin) : 0;
  }

private:
  // Can return null even after the assertion below, so each caller tests the result and falls back
  // to a neutral answer: nothing done, nullptr, false, kInvalidClass or 0.
  static ObjectModel* Model() {
    ObjectModel* model = ObjectModel::Current();
    ZmAssert(model, "Session: no object model is running");
    return model;
  }
};
}  // namespace

// The class has internal linkage, so other files cannot name it; this ties it to the ID they can
// use.
LAYORIA_REGISTER_IMPL(SessionObjectModel, kSessionObjectModelImpl);

}  // namespace layoria
