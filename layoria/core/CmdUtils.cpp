/*
 * Forwards the command helpers to the command processor of the running host, which is looked up
 * afresh on each call. When no host runs, the assertion reports it and the caller gets kFailure or
 * null; AbortCommandSequence then does nothing.
 */
#include "host/core/CmdUtils.h"

#include "host/core/DebugAssert.h"
#include "host/core/IObjectModel.h"
#include "layoria/core/CommandProcessor.h"

using namespace layoria;

namespace {
// The running host's processor; null, with an assertion, when none runs.
CommandProcessor* Processor() {
  CommandProcessor* processor = CommandProcessor::Current();
  ZmAssert(processor, "CmdUtils: no host runs");
  return processor;
}
}  // namespace

ICommand* CmdUtils::CreateCommand(ClassID cls) { return CreateObject2<ICommand>(cls); }

ErrorCode CmdUtils::ProcessCommand(ICommand* command) {
  CommandProcessor* processor = Processor();
  return processor ? processor->ProcessCommand(command) : kFailure;
}

// A plain sequence keeps the commands that succeeded even when another one in it fails; the
// abortable kind is rolled back when it ends after a failure.
ICommandSequence* CmdUtils::BeginCommandSequence(IDataBase* undoTarget) {
  CommandProcessor* processor = Processor();
  return processor ? processor->BeginCommandSequence(false, undoTarget) : nullptr;
}

ErrorCode CmdUtils::EndCommandSequence(ICommandSequence* sequence) {
  CommandProcessor* processor = Processor();
  return processor ? processor->EndCommandSequence(sequence) : kFailure;
}

ICommandSequence* CmdUtils::BeginAbortableCmdSeq(IDataBase* undoTarget) {
  CommandProcessor* processor = Processor();
  return processor ? processor->BeginCommandSequence(true, undoTarget) : nullptr;
}

void CmdUtils::AbortCommandSequence(ICommandSequence* sequence) {
  if (CommandProcessor* processor = Processor()) processor->AbortCommandSequence(sequence);
}

ICommandProcessor* CmdUtils::GetCommandProcessor() { return Processor(); }

// For use while the processor is undoing or redoing |command|: at other times, or for another
// command, the processor asserts and returns kFailure.
ErrorCode CmdUtils::UndoRecordedChanges(const ICommand* command) {
  CommandProcessor* processor = Processor();
  return processor ? processor->RestoreRecordedState(command, true) : kFailure;
}

ErrorCode CmdUtils::RedoRecordedChanges(const ICommand* command) {
  CommandProcessor* processor = Processor();
  return processor ? processor->RestoreRecordedState(command, false) : kFailure;
}
