// The report writer (kPackageReportWriterBoss, 80396): writes the package
// preflight report of an open document (its fonts, links, inks, print
// settings and plug-ins) as a text file.
#pragma once

#include "host/core/IZmUnknown.h"
#include "host/core/LYFile.h"
#include "host/package/PackageIDs.h"

class IDocument;

class IPackageReportWriter : public IZmUnknown {
 public:
  enum : InterfaceID { kDefaultIID = IID_IPACKAGEREPORTWRITER };

  // Gathers |document|'s package data and writes the report to |file|
  // (atomically). |replace| 1 replaces an existing file, 0 leaves it and
  // fails. kSuccess, kInvalidParameterError (not an open document) or
  // kFileError.
  virtual ErrorCode WriteReport(IDocument* document, const LYFile& file, int32 replace) = 0;

 protected:
  ~IPackageReportWriter() override = default;
};
