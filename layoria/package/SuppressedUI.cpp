// ISuppressedUI of the session: "SuppressedUI.<key>" in the preferences.
#include "host/core/CZmUnknown.h"
#include "host/package/ISuppressedUI.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/package/PackageImplIDs.h"
#include "layoria/package/SessionPreferences.h"

namespace layoria::package {
namespace {

class SuppressedUI final : public CZmUnknown<ISuppressedUI> {
 public:
  explicit SuppressedUI(IZmUnknown* boss) : CZmUnknown<ISuppressedUI>(boss) {}
  // An empty key is never suppressed and does not reach the preferences. A key that was not set,
  // or a missing session, also gives false, so the interface shows unless it was turned off.
  bool IsSuppressed(const WideString& key) const override {
    return !key.empty() && GetPreference(("SuppressedUI." + key.GetUTF8String()).c_str(), false);
  }
};

}  // namespace

LAYORIA_REGISTER_IMPL(SuppressedUI, kSuppressedUIImpl);

}  // namespace layoria::package
