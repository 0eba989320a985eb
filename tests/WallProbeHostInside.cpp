// Compiled with the plug-in's include path only: the host's inside is not
// there, so this must fail to compile.
#include "layoria/core/Session.h"
