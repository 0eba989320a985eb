// The session boss's IID_ICOMMANDPROCESSOR: the host's command processor.
#include "host/core/CZmUnknown.h"
#include "layoria/core/CommandProcessor.h"
#include "layoria/core/CoreServiceImplIDs.h"
#include "layoria/core/HostImplementations.h"

namespace {
// Lets code that holds only the session boss reach the host's command processor. Each method hands
// its arguments unchanged to the shared instance and returns its answer, so undo histories and
// open sequences are the same whichever way they are reached.
class SessionCommandProcessor final : public CZmUnknown<ICommandProcessor> {
public:
  explicit SessionCommandProcessor(IZmUnknown* boss) : CZmUnknown<ICommandProcessor>(boss) {}

  ErrorCode ProcessCommand(ICommand* command) override { return Processor().ProcessCommand(command); }
  // The sequence comes from the shared processor, so ending or aborting it has to go back to that
  // same processor, as the two methods below do.
  ICommandSequence* BeginCommandSequence(bool abortable, IDataBase* undoTarget) override {
    return Processor().BeginCommandSequence(abortable, undoTarget);
  }
  ErrorCode EndCommandSequence(ICommandSequence* sequence) override { return Processor().EndCommandSequence(sequence); }
  void AbortCommandSequence(ICommandSequence* sequence) override { Processor().AbortCommandSequence(sequence); }
  bool CanUndo(const IDataBase* db) const override { return Processor().CanUndo(db); }
  bool CanRedo(const IDataBase* db) const override { return Processor().CanRedo(db); }
  ErrorCode Undo(IDataBase* db) override { return Processor().Undo(db); }
  ErrorCode Redo(IDataBase* db) override { return Processor().Redo(db); }
  ZmString GetUndoName(const IDataBase* db) const override { return Processor().GetUndoName(db); }
  ZmString GetRedoName(const IDataBase* db) const override { return Processor().GetRedoName(db); }
  int32 CountUndoSteps(const IDataBase* db) const override { return Processor().CountUndoSteps(db); }
  int32 CountRedoSteps(const IDataBase* db) const override { return Processor().CountRedoSteps(db); }
  void ClearHistory(IDataBase* db) override { Processor().ClearHistory(db); }
  bool IsProcessing() const override { return Processor().IsProcessing(); }

private:
  // Fetched on each call and not stored, so this object keeps no state that could differ between
  // session bosses.
  static CommandProcessor& Processor() { return CommandProcessor::Instance(); }
};
}  // namespace

// Ties the class to the implementation ID by which a class definition can name it.
LAYORIA_REGISTER_IMPL(SessionCommandProcessor, kSessionCommandProcessorImpl);
