// Running commands and grouping them into undo steps.
#pragma once

#include "host/core/HostAPI.h"
#include "host/core/ICommand.h"
#include "host/core/ICommandProcessor.h"
#include "host/core/ICommandSequence.h"

namespace CmdUtils {
// A new command boss of |cls|, its ICommand with one reference; null when
// the class has no command.
HOST_API ICommand* CreateCommand(ClassID cls);
// Runs the command; kSuccess or its error, which also becomes the global
// error code (ErrorUtils). Success leaves the global error code as it was.
HOST_API ErrorCode ProcessCommand(ICommand* command);

// Opens a sequence; every command processed until it ends forms one undo
// step (in |undoTarget|'s history when given).
HOST_API ICommandSequence* BeginCommandSequence(IDataBase* undoTarget = nullptr);
HOST_API ErrorCode EndCommandSequence(ICommandSequence* sequence);
// A sequence that is rolled back as a whole when a command inside fails.
HOST_API ICommandSequence* BeginAbortableCmdSeq(IDataBase* undoTarget = nullptr);
HOST_API void AbortCommandSequence(ICommandSequence* sequence);

// The host's command processor (not counted).
HOST_API ICommandProcessor* GetCommandProcessor();

// What Command::Undo and Command::Redo do by default: put back the
// persistent data the command changed (as PreDirty recorded it) as it was
// before (after) the command. Only valid while the processor undoes or
// redoes |command|.
HOST_API ErrorCode UndoRecordedChanges(const ICommand* command);
HOST_API ErrorCode RedoRecordedChanges(const ICommand* command);
}  // namespace CmdUtils
