// The open books, in the order they were opened; on the session's boss.
// The session's subject announces on IID_IBOOKLIST: kAfterOpenBookMessage,
// kBeforeCloseBookMessage, kAfterSaveBookMessage and
// kCurrentBookChangedMessage (changedBy: the IBook, or null).
#pragma once

#include "host/core/IZmUnknown.h"
#include "host/core/LYFile.h"
#include "host/doc/DocIDs.h"

class IBook;

class IBookList : public IZmUnknown {
public:
  enum : InterfaceID { kDefaultIID = IID_IBOOKLIST };

  virtual int32 GetBookCount() const = 0;
  // Not counted; null out of range.
  virtual IBook* GetNthBook(int32 index) const = 0;
  // The open book of |file| (not counted), null when it is not open.
  virtual IBook* FindBook(const LYFile& file) const = 0;

protected:
  ~IBookList() override = default;
};
