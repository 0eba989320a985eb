/*
 * Forwards each noted boss and implementation to a single process-wide function pointer, doing
 * nothing while it is null.
 */
#include "layoria/core/UnstoredDirty.h"

namespace layoria {

namespace UnstoredDirty {
namespace {
Listener gListener = nullptr;
}

void SetListener(Listener listener) { gListener = listener; }

void Note(const IZmUnknown* boss, const IZmUnknown* impl) {
  if (gListener) gListener(boss, impl);
}
}  // namespace UnstoredDirty

}  // namespace layoria
