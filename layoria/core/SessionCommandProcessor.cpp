// The session boss's IID_ICOMMANDPROCESSOR: the running context's command
// processor (nothing is processed without one).
#include "host/core/CZmUnknown.h"
#include "host/core/DebugAssert.h"
#include "layoria/core/CommandProcessor.h"
#include "layoria/core/CoreServiceImplIDs.h"
#include "layoria/core/HostImplementations.h"

namespace layoria {

namespace {
// Holds no pointer to the processor. Each call looks up the running one, so this object can exist
// before a run's context does, and a later call reaches whichever context runs then.
class SessionCommandProcessor final : public CZmUnknown<ICommandProcessor> {
public:
  explicit SessionCommandProcessor(IZmUnknown* boss) : CZmUnknown<ICommandProcessor>(boss) {}

  ErrorCode ProcessCommand(ICommand* command) override {
    // Without a processor the answer is kFailure, so a command that never ran is not taken for
    // done. The lambda runs before Ask returns, so it can capture the arguments by reference.
    return Ask<ErrorCode>(kFailure, [&](CommandProcessor& p) { return p.ProcessCommand(command); });
  }
  ICommandSequence* BeginCommandSequence(bool abortable, IDataBase* undoTarget) override {
    // The answer type is spelled out because a bare nullptr would be deduced as std::nullptr_t.
    // Callers get a null sequence when no host runs.
    return Ask<ICommandSequence*>(nullptr,
                                  [&](CommandProcessor& p) { return p.BeginCommandSequence(abortable, undoTarget); });
  }
  ErrorCode EndCommandSequence(ICommandSequence* sequence) override {
    return Ask<ErrorCode>(kFailure, [&](CommandProcessor& p) { return p.EndCommandSequence(sequence); });
  }
  void AbortCommandSequence(ICommandSequence* sequence) override {
    // There is no answer to give, so this bypasses Ask: without a processor it does nothing and,
    // unlike BeginCommandSequence, raises no assertion.
    if (CommandProcessor* processor = CommandProcessor::Current()) processor->AbortCommandSequence(sequence);
  }
  bool CanUndo(const IDataBase* db) const override {
    // The fallbacks of the history questions together describe an empty history: nothing to undo
    // or redo, empty names and zero steps.
    return Ask<bool>(false, [&](CommandProcessor& p) { return p.CanUndo(db); });
  }
  bool CanRedo(const IDataBase* db) const override {
    return Ask<bool>(false, [&](CommandProcessor& p) { return p.CanRedo(db); });
  }
  ErrorCode Undo(IDataBase* db) override {
    return Ask<ErrorCode>(kFailure, [&](CommandProcessor& p) { return p.Undo(db); });
  }
  ErrorCode Redo(IDataBase* db) override {
    return Ask<ErrorCode>(kFailure, [&](CommandProcessor& p) { return p.Redo(db); });
  }
  ZmString GetUndoName(const IDataBase* db) const override {
    return Ask<ZmString>(ZmString(), [&](CommandProcessor& p) { return p.GetUndoName(db); });
  }
  ZmString GetRedoName(const IDataBase* db) const override {
    return Ask<ZmString>(ZmString(), [&](CommandProcessor& p) { return p.GetRedoName(db); });
  }
  int32 CountUndoSteps(const IDataBase* db) const override {
    return Ask<int32>(0, [&](CommandProcessor& p) { return p.CountUndoSteps(db); });
  }
  int32 CountRedoSteps(const IDataBase* db) const override {
    return Ask<int32>(0, [&](CommandProcessor& p) { return p.CountRedoSteps(db); });
  }
  void ClearHistory(IDataBase* db) override {
    // Quiet without a host, like AbortCommandSequence.
    if (CommandProcessor* processor = CommandProcessor::Current()) processor->ClearHistory(db);
  }
  bool IsProcessing() const override {
    return Ask<bool>(false, [&](CommandProcessor& p) { return p.IsProcessing(); });
  }

private:
  // What the running processor answers; |none| (with an assertion) when no
  // host runs.
  template <class Answer, class Question>
  static Answer Ask(Answer none, Question&& question) {
    CommandProcessor* processor = CommandProcessor::Current();
    ZmAssert(processor, "ICommandProcessor: no host runs");
    // The test is needed besides the assertion: where a failed assertion lets execution go on, a
    // null processor must not be dereferenced.
    return processor ? question(*processor) : none;
  }
};
}  // namespace

// The class sits in an unnamed namespace, so other files can reach it only through this registered
// ID.
LAYORIA_REGISTER_IMPL(SessionCommandProcessor, kSessionCommandProcessorImpl);

}  // namespace layoria
