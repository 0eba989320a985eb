// The host's IWidgetParent (kWidgetParentImpl).
#include "host/core/CZmUnknown.h"
#include "host/core/InterfacePtr.h"
#include "host/ui/IWidgetParent.h"
#include "layoria/core/HostImplementations.h"

namespace layoria {

namespace {
class WidgetParent final : public CZmUnknown<IWidgetParent> {
public:
  explicit WidgetParent(IZmUnknown* boss) : CZmUnknown<IWidgetParent>(boss) {}

  IZmUnknown* GetParent() const override { return fParent; }
  void SetParent(IZmUnknown* parent) override { fParent = parent; }
  IZmUnknown* QueryParentFor(InterfaceID iid) const override {
    // The search starts at the parent, never at this widget itself, and climbs through each
    // ancestor's IWidgetParent. It ends with null at an ancestor that has none or has no parent.
    for (IZmUnknown* at = fParent; at;) {
      // The reference that QueryInterface returns passes to the caller; nothing is released here.
      if (IZmUnknown* found = at->QueryInterface(iid)) return found;
      InterfacePtr<IWidgetParent> up(at, IID_IWIDGETPARENT);
      at = up ? up->GetParent() : nullptr;
    }
    return nullptr;
  }

private:
  IZmUnknown* fParent = nullptr;  // not counted: the parent holds the child
};
}  // namespace

LAYORIA_REGISTER_IMPL(WidgetParent, kWidgetParentImpl);

}  // namespace layoria
