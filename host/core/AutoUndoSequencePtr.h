// Groups every command processed during its lifetime into one undo step of
// a database; the sequence ends when it goes out of scope.
#pragma once

#include "host/core/CmdUtils.h"

class AutoUndoSequencePtr {
public:
  explicit AutoUndoSequencePtr(IDataBase* undoTarget = nullptr, bool abortable = false)
      : fSequence(abortable ? CmdUtils::BeginAbortableCmdSeq(undoTarget) : CmdUtils::BeginCommandSequence(undoTarget)) {}
  ~AutoUndoSequencePtr() { End(); }
  AutoUndoSequencePtr(const AutoUndoSequencePtr&) = delete;
  AutoUndoSequencePtr& operator=(const AutoUndoSequencePtr&) = delete;

  ICommandSequence* operator->() const { return fSequence; }
  ICommandSequence* get() const { return fSequence; }
  explicit operator bool() const { return fSequence != nullptr; }

  // Ends the sequence now; the result of EndCommandSequence.
  ErrorCode End() {
    ICommandSequence* sequence = fSequence;
    fSequence = nullptr;
    return sequence ? CmdUtils::EndCommandSequence(sequence) : kSuccess;
  }
  // Rolls back what the sequence did and ends it.
  void Abort() {
    if (ICommandSequence* sequence = fSequence) {
      fSequence = nullptr;
      CmdUtils::AbortCommandSequence(sequence);
    }
  }

private:
  ICommandSequence* fSequence;
};
