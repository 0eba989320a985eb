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

#include "host/core/HostAPI.h"
#include "host/core/ZmTypes.h"

class HOST_API IdleTask {
public:
  virtual ~IdleTask() = default;
  // One slice of work; true while more work is waiting.
  virtual bool RunTask() = 0;
  virtual std::string GetTaskName() const { return "idle task"; }
};

namespace IdleTasks {
// The task belongs to whoever installs it and must be removed before it dies.
// Tasks are installed with the running host; each run starts with none.
HOST_API void Install(IdleTask* task);
HOST_API void Remove(IdleTask* task);
HOST_API bool IsInstalled(const IdleTask* task);
HOST_API int32 Count();
// One pass: delivers waiting lazy notifications, then runs every task once.
// True when any task has more work.
HOST_API bool RunOnce();
// Passes until no task has work or |maxPasses| have run; the passes run.
HOST_API int32 RunUntilSettled(int32 maxPasses = 10000);
}  // namespace IdleTasks
