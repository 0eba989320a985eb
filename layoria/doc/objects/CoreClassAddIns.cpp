// The host's resources add the document services to core classes
// (kSessionBoss, kApplicationBoss, kUtilsBoss) that the session defines only
// when it starts, after the resources have been checked. So that those
// add-ins find their classes, the core classes are defined as soon as the
// host's own resource file arrives (the same definitions the session would
// make; it then leaves them as they are).
#include "layoria/core/Application.h"
#include "layoria/core/CoreServiceClasses.h"
#include "layoria/core/ObjectModel.h"
#include "layoria/core/ResourceManager.h"

namespace layoria::doc {
namespace {

[[maybe_unused]] const bool gRegistered = [] {
  ResourceManager::AddConsumer([](PluginID owner, const ResourceFile& file) {
    if (owner != kLayoriaHostPluginID || file.fAddIns.empty()) return;
    if (ObjectModel* model = ObjectModel::Current()) CoreServiceClasses::DefineMissing(model->GetClasses());
  });
  return true;
}();

}  // namespace
}  // namespace layoria::doc
