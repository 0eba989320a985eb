// The host's IObjectData (kObjectDataImpl): one counted reference.
#include "host/core/CZmUnknown.h"
#include "host/core/InterfacePtr.h"
#include "host/ui/IObjectData.h"
#include "layoria/core/HostImplementations.h"

namespace layoria {

namespace {
class ObjectData final : public CZmUnknown<IObjectData> {
public:
  explicit ObjectData(IZmUnknown* boss) : CZmUnknown<IObjectData>(boss) {}
  // Replaces the object held before; with a null object the lookups below answer null.
  void Set(IZmUnknown* object) override { fObject.reset(object, true); }
  // The pointer is QueryInterface's own result, passed on without a wrapper that would release it.
  IZmUnknown* QueryObject(InterfaceID iid) const override { return fObject ? fObject->QueryInterface(iid) : nullptr; }

private:
  InterfacePtr<IZmUnknown> fObject;
};
}  // namespace

LAYORIA_REGISTER_IMPL(ObjectData, kObjectDataImpl);

}  // namespace layoria
