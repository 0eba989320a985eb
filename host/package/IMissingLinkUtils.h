// Whether a missing link can be looked for at all. A utility
// (Utils<IMissingLinkUtils>).
#pragma once

#include "host/core/IZmUnknown.h"
#include "host/core/UIDRef.h"
#include "host/package/PackageIDs.h"

class IMissingLinkUtils : public IZmUnknown {
 public:
  enum : InterfaceID { kDefaultIID = IID_IMISSINGLINKUTILS };

  // True when IPackageUtils::RepairLink cannot look for the link's file:
  // the reference names no frame placing a file of an open document, the
  // link is a cloud asset or embedded, or its document was never saved (no
  // folder to search). False for a link that may be searched for.
  virtual bool IsOutOfReach(const UIDRef& link) const = 0;

 protected:
  ~IMissingLinkUtils() override = default;
};
