// The host's IUIDRefData (kUIDRefDataImpl): the object a widget stands for.
// It is set by code, never read from a resource.
#include "host/core/CZmUnknown.h"
#include "host/ui/IUIDRefData.h"
#include "layoria/core/HostImplementations.h"

namespace layoria {

namespace {
class UIDRefData final : public CZmUnknown<IUIDRefData> {
public:
  explicit UIDRefData(IZmUnknown* boss) : CZmUnknown<IUIDRefData>(boss) {}
  void Set(const UIDRef& ref) override { fRef = ref; }
  const UIDRef& GetRef() const override { return fRef; }

private:
  UIDRef fRef;
};
}  // namespace

LAYORIA_REGISTER_IMPL(UIDRefData, kUIDRefDataImpl);

}  // namespace layoria
