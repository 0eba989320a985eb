// SysFileList: a list of file specifications, as file dialogs answer them.
#pragma once

#include <vector>

#include "host/core/LYFile.h"

using SysFileList = std::vector<LYFile>;
