// The engine's slice of the host's idle time: one step of every document
// process per pass (installed while the engine runs).
#pragma once

#include "host/ui/IdleTask.h"

namespace layoria::preflight {

class PreflightEngine;

class PreflightIdleTask final : public IdleTask {
public:
  explicit PreflightIdleTask(PreflightEngine& engine) : fEngine(engine) {}
  bool RunTask() override;
  std::string GetTaskName() const override { return "preflight"; }

private:
  PreflightEngine& fEngine;
};

}  // namespace layoria::preflight
