// Questions about the link a package link record names (its fLinkRef). A
// utility (Utils<ILinkResourceUtils>).
#pragma once

#include "host/core/IZmUnknown.h"
#include "host/core/UIDRef.h"
#include "host/package/PackageIDs.h"

class ILinkResourceUtils : public IZmUnknown {
 public:
  enum : InterfaceID { kDefaultIID = IID_ILINKRESOURCEUTILS };

  // A link inside a placed document: its reference names an open document
  // but no frame of it (the document does not place the file itself).
  virtual bool IsSecondaryLink(const UIDRef& link) const = 0;

 protected:
  ~ILinkResourceUtils() override = default;
};
