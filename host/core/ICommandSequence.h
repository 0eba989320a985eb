// A command sequence: every command processed while it is open becomes part
// of one undo step (the outermost sequence's), named by the sequence.
#pragma once

#include "host/core/CoreServiceIDs.h"
#include "host/core/IZmUnknown.h"
#include "host/core/ZmString.h"

class IDataBase;

class ICommandSequence : public IZmUnknown {
public:
  enum : InterfaceID { kDefaultIID = IID_ICOMMANDSEQUENCE };

  // The undo step's name (a translation key).
  virtual void SetName(const ZmString& name) = 0;
  virtual ZmString GetName() const = 0;

  // The database whose history receives the step; null: the target of the
  // first command of the sequence.
  virtual void SetUndoTarget(IDataBase* db) = 0;
  virtual IDataBase* GetUndoTarget() const = 0;

  // An abortable sequence is rolled back when it ends after a failure.
  virtual bool IsAbortable() const = 0;
  // Whether a command processed inside the sequence failed.
  virtual bool HasFailed() const = 0;
  // The first error met inside the sequence, kSuccess when none.
  virtual ErrorCode GetFirstError() const = 0;

protected:
  ~ICommandSequence() override = default;
};
