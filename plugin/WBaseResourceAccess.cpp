#include "plugin/WBaseResourceAccess.h"

#include "host/core/DebugAssert.h"

WBaseResourceAccess::ResourceFileInfo& WBaseResourceAccess::GetResourceFileInfo() {
  // Made on first use, so that the load hook may run before or after the
  // library's other static initialisers.
  static ResourceFileInfo info;
  return info;
}

void WBaseResourceAccess::SetResourceFile(const LYFile& file) {
  ResourceFileInfo& info = GetResourceFileInfo();
  if (info.fUseCount > 0)
    ZmAssertFail("SetResourceFile: Cannot set a  global resource file; The current one is in use/open");
  info.fUseCount = 0;
  info.fOpen = false;
  info.fFile = file;
}
