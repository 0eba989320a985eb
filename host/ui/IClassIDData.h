// IClassIDData: a class ID that a widget can carry, such as the class of the
// provider that made a cell, so that handlers find that provider again.
#pragma once

#include "host/core/IZmUnknown.h"
#include "host/ui/UIIDs.h"

class IClassIDData : public IZmUnknown {
public:
  enum : InterfaceID { kDefaultIID = IID_ICLASSIDDATA };
  virtual void Set(ClassID value) = 0;
  virtual ClassID GetClassID() const = 0;

protected:
  ~IClassIDData() override = default;
};
