// The package job of a book (kBookPackageJobBoss, 80400), made fresh for
// each run: the book's copy and a copy of each document it packages (its
// selected documents, or all when none is selected), with their placed
// files and fonts, in one package folder.
//
//   InterfacePtr<IBookPackageJob> job(CreateObject2<IBookPackageJob>(kBookPackageJobBoss));
//   if (job->InitWithBook(book) == kSuccess) { job->SetPackageFolder(folder); job->Run(); }
//
// Run answers 0 for success; every other code is a failure: the document
// job's codes 3 to 9 and 11 with their meanings, 12 the LYML files, 13 the
// LYML files and the PDFs, 16 the PDFs.
#pragma once

#include "host/package/IPackageJob.h"

class IBook;

class IBookPackageJob : public IPackageJob {
 public:
  enum : InterfaceID { kDefaultIID = IID_IBOOKPACKAGEJOB };

  // kSuccess for an open book; kDocNotOpenError otherwise.
  virtual ErrorCode InitWithBook(IBook* book) = 0;
  virtual IBook* GetBook() const = 0;  // not counted

 protected:
  ~IBookPackageJob() override = default;
};
