/*
 * Forwards each idle pass to the engine and returns its answer, true while work remains.
 */
#include "layoria/preflight/PreflightIdleTask.h"

#include "layoria/preflight/PreflightEngine.h"

namespace layoria::preflight {

bool PreflightIdleTask::RunTask() { return fEngine.Idle(); }

}  // namespace layoria::preflight
