// A book: the root boss (kBookBoss) of the book's database, an ordered list
// of documents with settings of its own. The same boss carries
// IBookContentMgr (the documents and the book panel's selection),
// IBookPrintData and ISubject, on which the book announces
// kBookChangedMessage (protocol IID_IBOOK) and kBookSelectionChangedMessage
// (IID_IBOOKCONTENTMGR). Unsaved changes are the database's
// (IDataBase::IsModified). The book's preflight options are the preflight
// engine's (IPreflightManager::QueryBookOptions with the book's database).
#pragma once

#include "host/core/IZmUnknown.h"
#include "host/core/LYFile.h"
#include "host/core/WideString.h"
#include "host/doc/DocIDs.h"

class IBook : public IZmUnknown {
public:
  enum : InterfaceID { kDefaultIID = IID_IBOOK };

  // Where each document after the first starts its pages.
  enum Pagination : int32 { kNextPage = 0, kOddPage = 1, kEvenPage = 2 };

  // The book's file name ("Manual.lybook") and file.
  virtual WideString GetBookName() const = 0;
  virtual LYFile GetBookFile() const = 0;

  virtual int32 GetPaginationOption() const = 0;
  // Values other than the three above are refused (false).
  virtual bool SetPaginationOption(int32 option) = 0;

  // The index of the document that gives the book its styles and print
  // settings (0 for a book without documents).
  virtual int32 GetStyleSourceIndex() const = 0;

protected:
  ~IBook() override = default;
};
