// IStringData: a text that any boss can carry (the break string of a line
// breaker). It announces nothing.
#pragma once

#include "host/core/IZmUnknown.h"
#include "host/core/WideString.h"
#include "host/ui/UIIDs.h"

class IStringData : public IZmUnknown {
public:
  enum : InterfaceID { kDefaultIID = IID_ISTRINGDATA };
  virtual void Set(const WideString& value) = 0;
  virtual const WideString& GetString() const = 0;

protected:
  ~IStringData() override = default;
};
