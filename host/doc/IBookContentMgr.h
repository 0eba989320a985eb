// The documents of a book, in book order, each a kBookContentBoss in the
// book's database (IBookContent), and the documents selected in the book
// panel. On the book's boss.
#pragma once

#include "host/core/IZmUnknown.h"
#include "host/core/UID.h"
#include "host/core/UIDList.h"
#include "host/doc/DocIDs.h"

class IBookContentMgr : public IZmUnknown {
public:
  enum : InterfaceID { kDefaultIID = IID_IBOOKCONTENTMGR };

  virtual int32 GetContentCount() const = 0;
  // The UID of the n-th document's content boss; kInvalidUID out of range.
  virtual UID GetNthContent(int32 n) const = 0;
  // The book index of a content boss, -1 when it is not one of the book's.
  virtual int32 GetContentLocation(UID content) const = 0;

  // The documents selected in the book panel, in book order (a list of the
  // book's database).
  virtual UIDList GetSelectedContents() const = 0;
  virtual int32 CountSelectedContents() const = 0;
  // Selects exactly these (UIDs that are not the book's are left out) and
  // announces kBookSelectionChangedMessage when that changed anything.
  virtual void SetSelectedContents(const UIDList& contents) = 0;

protected:
  ~IBookContentMgr() override = default;
};
