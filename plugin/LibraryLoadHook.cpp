// Runs when the operating system loads the library: records the library's
// own file as the plug-in's resource file.
#include <dlfcn.h>

#include "plugin/WBaseResourceAccess.h"

namespace {
__attribute__((constructor)) void OnLibraryLoad() {
  Dl_info info{};
  // The full path of the file this function was loaded from, whatever its
  // length.
  if (::dladdr(reinterpret_cast<void*>(&OnLibraryLoad), &info) == 0 || !info.dli_fname) return;
  WBaseResourceAccess::SetResourceFile(LYFile(info.dli_fname));
}
}  // namespace
