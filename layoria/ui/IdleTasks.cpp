#include "host/ui/IdleTask.h"

#include <vector>

#include "layoria/core/RunList.h"
#include "layoria/core/SubjectRegistry.h"

using namespace layoria;

namespace {
// The tasks installed while the run goes on.
using IdleTaskList = RunList<IdleTask>;
}  // namespace

LAYORIA_RUN_REGISTRY(IdleTaskList, RunRank::kUserInterface);

void IdleTasks::Install(IdleTask* task) { IdleTaskList::AddToRunning(task, "IdleTasks::Install"); }

void IdleTasks::Remove(IdleTask* task) { IdleTaskList::RemoveFromRunning(task); }

bool IdleTasks::IsInstalled(const IdleTask* task) { return IdleTaskList::RunningContains(task); }

int32 IdleTasks::Count() { return static_cast<int32>(IdleTaskList::RunningItems().size()); }

bool IdleTasks::RunOnce() {
  SubjectRegistry::FlushLazyNotifications();
  bool moreWork = false;
  // A task may install or remove tasks while it runs: skip the ones removed
  // meanwhile.
  for (IdleTask* task : IdleTaskList::RunningItems())
    if (IsInstalled(task) && task->RunTask()) moreWork = true;
  SubjectRegistry::FlushLazyNotifications();
  return moreWork;
}

// The count includes the last pass, which found no more work. A result equal to maxPasses can mean
// that work is left.
int32 IdleTasks::RunUntilSettled(int32 maxPasses) {
  int32 passes = 0;
  while (passes < maxPasses) {
    ++passes;
    if (!RunOnce()) break;
  }
  return passes;
}
