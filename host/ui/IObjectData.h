// IObjectData: another object that a boss carries a reference to (the working
// set a dialog hands to a dialog it opens). It announces nothing.
#pragma once

#include "host/core/IZmUnknown.h"
#include "host/ui/UIIDs.h"

class IObjectData : public IZmUnknown {
public:
  enum : InterfaceID { kDefaultIID = IID_IOBJECTDATA };

  // Holds a reference to |object| (null lets go of the one held).
  virtual void Set(IZmUnknown* object) = 0;
  // The held object's |iid| with a new reference, or null.
  virtual IZmUnknown* QueryObject(InterfaceID iid) const = 0;

protected:
  ~IObjectData() override = default;
};
