// The engine's command (kPreflightCommandImpl, on kPreflightCommandBoss): runs
// one change of stored preflight data as a host command, so that it can be
// undone; undo and redo put the recorded state back. When it is done, undone
// or redone, the engine announces and stores what changed.
#pragma once

#include <functional>
#include <vector>

#include "host/core/Command.h"

namespace layoria::preflight {

class PreflightCommand final : public Command {
public:
  explicit PreflightCommand(IZmUnknown* boss) : Command(boss) {}

  // |action| makes the change; |touched| are the databases it may change.
  void Setup(std::function<ErrorCode()> action, std::vector<IDataBase*> touched) {
    fAction = std::move(action);
    fTouched = std::move(touched);
  }

  ErrorCode Do() override { return fAction ? fAction() : kFailure; }
  ErrorCode Undo() override;
  ErrorCode Redo() override;
  void DoNotify() override;

  // Creates, sets up and processes one command named |name| (a translation
  // key) in |target|'s undo history; its error code.
  static ErrorCode Run(const char* name, IDataBase* target, std::vector<IDataBase*> touched,
                       std::function<ErrorCode()> action);

private:
  std::function<ErrorCode()> fAction;
  std::vector<IDataBase*> fTouched;
  bool fReplayed = false;
};

}  // namespace layoria::preflight
