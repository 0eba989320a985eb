// Idle tasks: work the host does between the user's events (the preflight
// engine checks documents this way). Each pass runs every installed task
// once; a task answers whether it still has work. Passes run when the UI
// driver pumps idle time, so that tests decide when background work happens.
//
//   class CheckStep : public IdleTask {
//     bool RunTask() override { return engine->Idle(); }
//   };
//   IdleTasks::Install(&fTask);   ...   IdleTasks::Remove(&fTask);
#pragma once

#include <string>

#include "host/core/ZmTypes.h"

class IdleTask {
public:
  virtual ~IdleTask() = default;
  // One slice of work; true while more work is waiting.
  virtual bool RunTask() = 0;
  virtual std::string GetTaskName() const { return "idle task"; }
};

namespace IdleTasks {
// The task belongs to whoever installs it and must be removed before it dies.
// Tasks are installed with the running host; each run starts with none.
void Install(IdleTask* task);
void Remove(IdleTask* task);
bool IsInstalled(const IdleTask* task);
int32 Count();
// One pass: delivers waiting lazy notifications, then runs every task once.
// True when any task has more work.
bool RunOnce();
// Passes until no task has work or |maxPasses| have run; the passes run.
int32 RunUntilSettled(int32 maxPasses = 10000);
}  // namespace IdleTasks
