// A command: the one way persistent data changes undoably. The processor
// (CmdUtils::ProcessCommand) runs Do; undo and redo call Undo and Redo.
#pragma once

#include "host/core/CoreIDs.h"
#include "host/core/IZmUnknown.h"
#include "host/core/UIDList.h"
#include "host/core/ZmString.h"

class ICommand : public IZmUnknown {
public:
  enum : InterfaceID { kDefaultIID = IID_ICOMMAND };

  enum class Undoability {
    kUndoable,     // becomes (part of) an undo step
    kNotUndoable,  // runs, and leaves no undo step
  };

  // Makes the change; kSuccess or an error code. A failing command's partial
  // changes of persistent data are rolled back by the processor.
  virtual ErrorCode Do() = 0;
  virtual ErrorCode Undo() = 0;
  virtual ErrorCode Redo() = 0;
  // Broadcasts what changed; called after Do, Undo and Redo succeeded.
  virtual void DoNotify() = 0;

  // The undo step's name when the command is not inside a named sequence
  // (a translation key).
  virtual ZmString GetName() const = 0;
  virtual void SetName(const ZmString& name) = 0;

  // The objects the command works on.
  virtual void SetItemList(const UIDList& items) = 0;
  virtual const UIDList& GetItemList() const = 0;

  virtual Undoability GetUndoability() const = 0;
  virtual void SetUndoability(Undoability undoability) = 0;

  // The database whose undo history receives the command: the one set, else
  // the item list's; when both are null, the database of the first boss the
  // command changes.
  virtual IDataBase* GetTargetDataBase() const = 0;
  virtual void SetTargetDataBase(IDataBase* db) = 0;

protected:
  ~ICommand() override = default;
};
