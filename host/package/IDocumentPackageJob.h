// The package job of one document (kDocumentPackageJobBoss, 80393), made
// fresh for each run:
//
//   InterfacePtr<IDocumentPackageJob> job(CreateObject2<IDocumentPackageJob>(kDocumentPackageJobBoss));
//   job->SetDocument(document);
//   job->SetPackageFolder(LYFile("/home/me/brochure Folder"));
//   int32 code = job->Run();                 // IPackageJob::Result
//
// The options start from the package preferences (IPackagePreferences).
#pragma once

#include "host/package/IPackageJob.h"

class IDocument;

class IDocumentPackageJob : public IPackageJob {
 public:
  enum : InterfaceID { kDefaultIID = IID_IDOCUMENTPACKAGEJOB };

  // False when |document| is not an open document.
  virtual bool SetDocument(IDocument* document) = 0;
  virtual IDocument* GetDocument() const = 0;  // not counted

 protected:
  ~IDocumentPackageJob() override = default;
};
