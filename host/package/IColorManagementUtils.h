// Colour management of a document. A utility (Utils<IColorManagementUtils>).
#pragma once

#include "host/core/IZmUnknown.h"
#include "host/package/PackageIDs.h"

class IDocument;

class IColorManagementUtils : public IZmUnknown {
 public:
  enum : InterfaceID { kDefaultIID = IID_ICOLORMANAGEMENTUTILS };

  // The document's colour management is on; false for null or a document
  // that is not open.
  virtual bool IsColorManagementOn(const IDocument* document) const = 0;

 protected:
  ~IColorManagementUtils() override = default;
};
