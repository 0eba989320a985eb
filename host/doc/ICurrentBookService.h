// ICurrentBookService: a utility (Utils<ICurrentBookService>) that answers
// for the current book, the one the book panel shows: the book, how many
// documents it holds, and the documents selected in its panel.
//
//   Utils<ICurrentBookService> books;
//   const UIDList selected = books ? books->GetSelectedDocuments() : UIDList();
//   for (int32 i = 0; i < selected.Length(); ++i) ...   // IBookContent bosses of the book's database
#pragma once

#include "host/core/IZmUnknown.h"
#include "host/core/UIDList.h"
#include "host/doc/BookPanelIDs.h"

class IBook;

class ICurrentBookService : public IZmUnknown {
 public:
  enum : InterfaceID { kDefaultIID = IID_ICURRENTBOOKSERVICE };

  // The current book (not counted), null when no book is open.
  virtual IBook* GetBook() const = 0;
  // Its documents, missing files included; 0 without a book.
  virtual int32 GetDocumentCount() const = 0;
  // The documents selected in the book panel: how many, and their content
  // bosses in book order (a list of the book's database; empty without a book).
  virtual int32 GetSelectedDocumentCount() const = 0;
  virtual UIDList GetSelectedDocuments() const = 0;

 protected:
  ~ICurrentBookService() override = default;
};
