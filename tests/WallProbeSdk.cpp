// Compiled with the plug-in's include path only: the SDK is there.
#include "host/core/ISession.h"
#include "preflightui/source/panel/PreflightUIPanelIDs.h"
