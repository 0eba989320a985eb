/*
 * Keeps the list of installed idle tasks and runs them in passes, in the order of installation.
 * Each pass delivers the pending lazy notifications before and after the tasks.
 */
#include "host/ui/IdleTask.h"

#include <algorithm>
#include <vector>

#include "layoria/core/SubjectRegistry.h"

namespace {
std::vector<IdleTask*>& Tasks() {
  static std::vector<IdleTask*> tasks;
  return tasks;
}
}  // namespace

// The list holds plain pointers and does not own them, so a task must be removed before it is
// destroyed. Installing one twice has no effect.
void IdleTasks::Install(IdleTask* task) {
  if (!task || IsInstalled(task)) return;
  Tasks().push_back(task);
}

void IdleTasks::Remove(IdleTask* task) {
  auto& tasks = Tasks();
  tasks.erase(std::remove(tasks.begin(), tasks.end(), task), tasks.end());
}

bool IdleTasks::IsInstalled(const IdleTask* task) {
  const auto& tasks = Tasks();
  return std::find(tasks.begin(), tasks.end(), task) != tasks.end();
}

int32 IdleTasks::Count() { return static_cast<int32>(Tasks().size()); }

bool IdleTasks::RunOnce() {
  SubjectRegistry::FlushLazyNotifications();
  bool moreWork = false;
  // A task may install or remove tasks while it runs: walk a copy, and skip
  // the ones removed meanwhile.
  const std::vector<IdleTask*> snapshot = Tasks();
  for (IdleTask* task : snapshot)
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
