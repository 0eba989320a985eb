// IIntData: a 32-bit value that any boss can carry (the text offset of a
// static text). It announces nothing.
#pragma once

#include "host/core/IZmUnknown.h"
#include "host/ui/UIIDs.h"

class IIntData : public IZmUnknown {
public:
  enum : InterfaceID { kDefaultIID = IID_IINTDATA };
  virtual void Set(int32 value) = 0;
  virtual int32 GetInt() const = 0;

protected:
  ~IIntData() override = default;
};
