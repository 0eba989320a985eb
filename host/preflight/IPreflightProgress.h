// Progress of a long engine operation (a book preflight), shown by whoever
// calls it. Not an interface of the object model: the caller owns it.
#pragma once

#include "host/core/WideString.h"
#include "host/core/ZmTypes.h"

class IPreflightProgress {
public:
  virtual ~IPreflightProgress() = default;
  // Called once before the work starts.
  virtual void SetRange(int32 minimum, int32 maximum) = 0;
  // The position within the range and what is being worked on (a document's name).
  virtual void SetPosition(int32 position, const WideString& currentItem) = 0;
  // Asked between steps; true stops the operation (it then returns kCancel).
  virtual bool IsCancelled() const { return false; }
};
