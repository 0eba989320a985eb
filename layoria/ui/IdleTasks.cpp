#include "host/ui/IdleTask.h"

#include <algorithm>
#include <vector>

#include "host/core/DebugAssert.h"
#include "layoria/core/RunContext.h"
#include "layoria/core/SubjectRegistry.h"

namespace {
// The tasks installed while the run goes on (not owned).
class IdleTaskList final : public RunRegistry {
public:
  std::vector<IdleTask*> fTasks;
};

std::vector<IdleTask*>* Tasks() {
  IdleTaskList* list = RunContext::Find<IdleTaskList>();
  return list ? &list->fTasks : nullptr;
}
}  // namespace

LAYORIA_RUN_REGISTRY(IdleTaskList, RunRank::kUserInterface);

void IdleTasks::Install(IdleTask* task) {
  std::vector<IdleTask*>* tasks = Tasks();
  if (!task || IsInstalled(task)) return;
  if (!tasks) {
    ZmAssertFail("IdleTasks: no host runs; the task is not installed");
    return;
  }
  tasks->push_back(task);
}

void IdleTasks::Remove(IdleTask* task) {
  if (std::vector<IdleTask*>* tasks = Tasks()) std::erase(*tasks, task);
}

bool IdleTasks::IsInstalled(const IdleTask* task) {
  const std::vector<IdleTask*>* tasks = Tasks();
  return tasks && std::find(tasks->begin(), tasks->end(), task) != tasks->end();
}

int32 IdleTasks::Count() {
  const std::vector<IdleTask*>* tasks = Tasks();
  return tasks ? static_cast<int32>(tasks->size()) : 0;
}

bool IdleTasks::RunOnce() {
  SubjectRegistry::FlushLazyNotifications();
  bool moreWork = false;
  // A task may install or remove tasks while it runs: walk a copy, and skip
  // the ones removed meanwhile.
  const std::vector<IdleTask*>* tasks = Tasks();
  const std::vector<IdleTask*> snapshot = tasks ? *tasks : std::vector<IdleTask*>();
  for (IdleTask* task : snapshot)
    if (IsInstalled(task) && task->RunTask()) moreWork = true;
  SubjectRegistry::FlushLazyNotifications();
  return moreWork;
}

int32 IdleTasks::RunUntilSettled(int32 maxPasses) {
  int32 passes = 0;
  while (passes < maxPasses) {
    ++passes;
    if (!RunOnce()) break;
  }
  return passes;
}
