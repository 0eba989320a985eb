// The package preflight report as text: the document's fonts, links, inks,
// print settings and plug-ins with their counts and states, and for a
// package what went into it and what was left out.
#pragma once

#include <string>
#include <vector>

#include "layoria/core/LayoriaAPI.h"
#include "layoria/package/PackageFacts.h"

namespace layoria::package {

struct PackageReportContents {
  std::string fDocumentName;
  std::string fDocumentFile;
  const PackageFacts* fFacts = nullptr;
  bool fIncludeHidden = false;
  // A package's own sections; none in a preflight report.
  bool fPackage = false;
  std::vector<std::string> fFilesPackaged;  // paths inside the package
  std::vector<std::string> fLeftOut;        // "Font X: its licence does not allow copying"
};

class LAYORIA_API PackageReportText {
 public:
  static std::string Write(const PackageReportContents& contents);
};

}  // namespace layoria::package
