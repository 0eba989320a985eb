// The base of command implementations. A subclass overrides Do (calling
// PreDirty in the implementations it changes, or changing them through their
// own setters that do); Undo and Redo by default put the recorded state
// back and may be overridden.
#pragma once

#include "host/core/CZmUnknown.h"
#include "host/core/CmdUtils.h"
#include "host/core/HostAPI.h"

class HOST_API Command : public CZmUnknown<ICommand> {
public:
  explicit Command(IZmUnknown* boss) : CZmUnknown<ICommand>(boss) {}

  ErrorCode Undo() override { return CmdUtils::UndoRecordedChanges(this); }
  ErrorCode Redo() override { return CmdUtils::RedoRecordedChanges(this); }
  void DoNotify() override {}

  ZmString GetName() const override { return fName; }
  void SetName(const ZmString& name) override { fName = name; }
  void SetItemList(const UIDList& items) override { fItems = items; }
  const UIDList& GetItemList() const override { return fItems; }
  Undoability GetUndoability() const override { return fUndoability; }
  void SetUndoability(Undoability undoability) override { fUndoability = undoability; }
  IDataBase* GetTargetDataBase() const override { return fTarget ? fTarget : fItems.GetDataBase(); }
  void SetTargetDataBase(IDataBase* db) override { fTarget = db; }

protected:
  ~Command() override = default;

private:
  ZmString fName;
  UIDList fItems;
  Undoability fUndoability = Undoability::kUndoable;
  IDataBase* fTarget = nullptr;
};
