// The root of every interface: identity by interface ID and a reference
// count shared by every implementation of one boss.
#pragma once

#include "host/core/ZmTypes.h"

class IZmUnknown {
public:
  // Returns the boss's implementation of |iid| with a new reference, or null.
  virtual IZmUnknown* QueryInterface(InterfaceID iid) const = 0;
  virtual void AddRef() const = 0;
  virtual void Release() const = 0;

protected:
  virtual ~IZmUnknown() = default;
};

// The interface ID of an interface type: every interface declares
// `enum : InterfaceID { kDefaultIID = ... };`.
template <class T>
constexpr InterfaceID DefaultIIDOf() {
  return static_cast<InterfaceID>(T::kDefaultIID);
}
