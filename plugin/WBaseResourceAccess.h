// Where the plug-in's resources are: its own library file, recorded once
// when the library loads.
#pragma once

#include "host/core/LYFile.h"

namespace WBaseResourceAccess {
struct ResourceFileInfo {
  LYFile fFile;
  int32 fUseCount = 0;
  bool fOpen = false;
};

ResourceFileInfo& GetResourceFileInfo();
// Stores |file| as the plug-in's resource file; raises an assertion (and
// goes on) when the current one is in use.
void SetResourceFile(const LYFile& file);
}  // namespace WBaseResourceAccess
