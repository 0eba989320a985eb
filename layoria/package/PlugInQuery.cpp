// IPlugInQuery of the session: the plug-ins the running application loaded.
#include "host/core/CZmUnknown.h"
#include "host/package/IPlugInQuery.h"
#include "layoria/core/Application.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/core/PlugInLoader.h"
#include "layoria/package/PackageImplIDs.h"

namespace layoria::package {
namespace {

// Holds no state. Each query goes to the current application's plug-in list, so the answer follows
// what is loaded at that moment.
class PlugInQuery final : public CZmUnknown<IPlugInQuery> {
 public:
  explicit PlugInQuery(IZmUnknown* boss) : CZmUnknown<IPlugInQuery>(boss) {}

  bool IsPlugInLoaded(PluginID plugIn) const override {
    Application* application = Application::Current();
    // Without a running application the answer is false, the same as for a plug-in that was not
    // found.
    return application && application->GetPlugIns().Find(plugIn) != nullptr;
  }
};

}  // namespace

LAYORIA_REGISTER_IMPL(PlugInQuery, kPlugInQueryImpl);

}  // namespace layoria::package
