// Lets host services forget a boss that is going away (a subject must not
// call an observer whose boss has died).
#pragma once

#include <functional>

namespace layoria {

class Boss;

namespace BossLifecycle {
using DyingListener = std::function<void(Boss* dying)>;
// Listeners live as long as the process; they are called before the parts
// of a dying boss are destroyed.
void AddDyingListener(DyingListener listener);
void NotifyDying(Boss* dying);
}  // namespace BossLifecycle

}  // namespace layoria
