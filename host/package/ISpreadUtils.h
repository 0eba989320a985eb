// Questions about a document's spreads. A utility (Utils<ISpreadUtils>).
#pragma once

#include "host/core/IZmUnknown.h"
#include "host/package/PackageIDs.h"

class IDocument;

class ISpreadUtils : public IZmUnknown {
 public:
  enum : InterfaceID { kDefaultIID = IID_ISPREADUTILS };

  // The number of hidden spreads of an open document; 0 for none or null.
  virtual int32 CountHiddenSpreads(const IDocument* document) const = 0;

 protected:
  ~ISpreadUtils() override = default;
};
