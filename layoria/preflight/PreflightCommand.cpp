/*
 * Run wraps a callable and the databases it may touch into one host command. Undo and Redo only
 * mark the command as replayed before the base class does the work, and DoNotify turns that mark
 * into change notes ahead of the engine's flush.
 */
#include "layoria/preflight/PreflightCommand.h"

#include "host/core/ErrorUtils.h"
#include "host/core/InterfacePtr.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/preflight/PreflightEngine.h"

namespace layoria::preflight {

LAYORIA_REGISTER_IMPL(PreflightCommand, kPreflightCommandImpl);

ErrorCode PreflightCommand::Undo() {
  fReplayed = true;
  return Command::Undo();
}

ErrorCode PreflightCommand::Redo() {
  fReplayed = true;
  return Command::Redo();
}

void PreflightCommand::DoNotify() {
  PreflightEngine* engine = PreflightEngine::Current();
  if (!engine) return;
  // Undo and redo stream the old state back without the setters: say that
  // everything of the touched databases may have changed.
  if (fReplayed)
    for (IDataBase* db : fTouched) engine->NoteChange(db, kInvalidUID, PreflightEngine::Change::kEverything);
  // Cleared so that a later notification notes everything again only after another undo or redo.
  fReplayed = false;
  engine->FlushChanges();
}

ErrorCode PreflightCommand::Run(const char* name, IDataBase* target, std::vector<IDataBase*> touched,
                                std::function<ErrorCode()> action) {
  InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kPreflightCommandBoss));
  auto* impl = dynamic_cast<PreflightCommand*>(command.get());
  // A null command fails the cast too, so both cases set the global error and return with nothing
  // processed.
  if (!impl) {
    ErrorUtils::ZmSetGlobalErrorCode(kFailure);
    return kFailure;
  }
  impl->SetName(ZmString(name));
  impl->SetTargetDataBase(target);
  impl->Setup(std::move(action), std::move(touched));
  return CmdUtils::ProcessCommand(command.get());
}

}  // namespace layoria::preflight
