// Questions about a link's location (PackageLinkRecord::fLocation). A
// utility (Utils<IURIUtils>).
#pragma once

#include "host/core/IZmUnknown.h"
#include "host/core/WideString.h"
#include "host/package/PackageIDs.h"

class IURIUtils : public IZmUnknown {
 public:
  enum : InterfaceID { kDefaultIID = IID_IURIUTILS };

  // The location is a cloud asset: a URI whose scheme is not "file".
  virtual bool IsCloudURI(const WideString& uri) const = 0;

 protected:
  ~IURIUtils() override = default;
};
