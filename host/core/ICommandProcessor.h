// Runs commands and keeps each database's undo and redo history.
#pragma once

#include "host/core/CoreIDs.h"
#include "host/core/IZmUnknown.h"
#include "host/core/ZmString.h"

class ICommand;
class ICommandSequence;
class IDataBase;

class ICommandProcessor : public IZmUnknown {
public:
  enum : InterfaceID { kDefaultIID = IID_ICOMMANDPROCESSOR };

  virtual ErrorCode ProcessCommand(ICommand* command) = 0;

  // The sequence stays owned by the processor and is valid until it ends.
  virtual ICommandSequence* BeginCommandSequence(bool abortable, IDataBase* undoTarget) = 0;
  // Ends the sequence (and any opened inside it that are still open). An
  // abortable sequence that met a failure is rolled back and its error
  // returned; otherwise kSuccess.
  virtual ErrorCode EndCommandSequence(ICommandSequence* sequence) = 0;
  // Undoes everything processed inside the sequence and ends it; no undo
  // step remains of it.
  virtual void AbortCommandSequence(ICommandSequence* sequence) = 0;

  virtual bool CanUndo(const IDataBase* db) const = 0;
  virtual bool CanRedo(const IDataBase* db) const = 0;
  // kFailure when there is nothing to undo or redo, or while a command or a
  // sequence is running.
  virtual ErrorCode Undo(IDataBase* db) = 0;
  virtual ErrorCode Redo(IDataBase* db) = 0;
  // The name of the step Undo (Redo) would take back; empty when none.
  virtual ZmString GetUndoName(const IDataBase* db) const = 0;
  virtual ZmString GetRedoName(const IDataBase* db) const = 0;
  virtual int32 CountUndoSteps(const IDataBase* db) const = 0;
  virtual int32 CountRedoSteps(const IDataBase* db) const = 0;
  virtual void ClearHistory(IDataBase* db) = 0;

  // True while a command runs or a sequence is open.
  virtual bool IsProcessing() const = 0;

protected:
  ~ICommandProcessor() override = default;
};
