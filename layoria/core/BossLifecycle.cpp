#include "layoria/core/BossLifecycle.h"

#include <vector>

namespace layoria {

namespace {
// Process-wide: the listeners are the host's own services, added by static
// initialisers of the library.
std::vector<BossLifecycle::DyingListener>& Listeners() {
  static std::vector<BossLifecycle::DyingListener> listeners;
  return listeners;
}
}  // namespace

void BossLifecycle::AddDyingListener(DyingListener listener) { Listeners().push_back(std::move(listener)); }

void BossLifecycle::NotifyDying(Boss* dying) {
  for (const DyingListener& listener : Listeners()) listener(dying);
}

}  // namespace layoria
