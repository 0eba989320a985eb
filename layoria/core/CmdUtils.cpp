/*
 * Forwards the public command functions to the one CommandProcessor instance, which does the work
 * and holds the state; nothing is kept here. A sequence obtained from either Begin function is
 * handed back to EndCommandSequence or AbortCommandSequence.
 */
#include "host/core/CmdUtils.h"

#include "host/core/IObjectModel.h"
#include "layoria/core/CommandProcessor.h"

ICommand* CmdUtils::CreateCommand(ClassID cls) { return CreateObject2<ICommand>(cls); }

ErrorCode CmdUtils::ProcessCommand(ICommand* command) { return CommandProcessor::Instance().ProcessCommand(command); }

// The false marks the sequence as not abortable; BeginAbortableCmdSeq differs only in passing
// true.
ICommandSequence* CmdUtils::BeginCommandSequence(IDataBase* undoTarget) {
  return CommandProcessor::Instance().BeginCommandSequence(false, undoTarget);
}

ErrorCode CmdUtils::EndCommandSequence(ICommandSequence* sequence) {
  return CommandProcessor::Instance().EndCommandSequence(sequence);
}

ICommandSequence* CmdUtils::BeginAbortableCmdSeq(IDataBase* undoTarget) {
  return CommandProcessor::Instance().BeginCommandSequence(true, undoTarget);
}

void CmdUtils::AbortCommandSequence(ICommandSequence* sequence) {
  CommandProcessor::Instance().AbortCommandSequence(sequence);
}

ICommandProcessor* CmdUtils::GetCommandProcessor() { return &CommandProcessor::Instance(); }

// Undo and redo share one function, and the flag picks the direction: true for undo, false for
// redo.
ErrorCode CmdUtils::UndoRecordedChanges(const ICommand* command) {
  return CommandProcessor::Instance().RestoreRecordedState(command, true);
}

ErrorCode CmdUtils::RedoRecordedChanges(const ICommand* command) {
  return CommandProcessor::Instance().RestoreRecordedState(command, false);
}
