// What a book's package holds: the package data of the documents the book
// packages (the selected ones, or all when none is selected), together.
// Class kBookPackageDataBoss (80399), made fresh for each use:
//
//   InterfacePtr<IBookPackageData> data(CreateObject2<IBookPackageData>(kBookPackageDataBoss));
//   if (data->InitWithBook(book) == kSuccess) data->GatherData();
//
// A document open in the session is read as it is now (unsaved changes
// included); the others are read from their files. Fonts are listed once
// for the book (the first document that uses a font gives its record);
// links and their counts are those of every document, each record with its
// document's index in the book. Inks are listed once by name. The choices
// are kept per book for the session, as the document package data keeps
// them per document. docs/package.md defines every count.
#pragma once

#include <vector>

#include "host/core/WideString.h"
#include "host/package/IPackageData.h"

class IBook;

class IBookPackageData : public IPackageData {
 public:
  enum : InterfaceID { kDefaultIID = IID_IBOOKPACKAGEDATA };

  // kSuccess when |book| is an open book; kDocNotOpenError otherwise.
  virtual ErrorCode InitWithBook(IBook* book) = 0;
  virtual IBook* GetBook() const = 0;  // not counted

  // IPackageData's operations: a document of the book that cannot be read
  // is left out, and gathering then reports kPackageGatherProblem; the book
  // is ready to package when every document it packages is a regular file
  // that can be read.

  // The links of the document at |documentIndex| in the book (filtered as
  // GetLinkList); false when nothing was gathered.
  virtual bool GetDocumentLinkList(int32 documentIndex, std::vector<PackageLinkRecord>& out) const = 0;

  // The book's documents that are packaged: their number and their indexes
  // in the book, in book order.
  virtual int32 CountDocumentsPackaged() const = 0;
  virtual std::vector<int32> GetDocumentIndexes() const = 0;
  // 0 next page, 1 odd page, 2 even page.
  virtual int32 GetPaginationOption() const = 0;
  // The book's print settings line (its own settings over those of its
  // style-source document).
  virtual WideString GetPrintSettingsText() const = 0;
  // The names of the plug-ins whose data the packaged documents carry, each once.
  virtual std::vector<WideString> GetPlugInNames() const = 0;

 protected:
  ~IBookPackageData() override = default;
};
