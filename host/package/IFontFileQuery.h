// Where a font file comes from. On the session.
#pragma once

#include "host/core/IZmUnknown.h"
#include "host/core/LYFile.h"
#include "host/package/PackageIDs.h"

class IFontFileQuery : public IZmUnknown {
 public:
  enum : InterfaceID { kDefaultIID = IID_IFONTFILEQUERY };

  // A custom font: the file is not installed on the machine but activated
  // for a document, from the "Document Fonts" folder beside it.
  virtual bool IsCustomFontFile(const LYFile& file) const = 0;

 protected:
  ~IFontFileQuery() override = default;
};
