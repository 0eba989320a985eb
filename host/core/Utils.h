// Utils<IFace>: a utility interface of the application's utilities boss
// (kUtilsBoss), held for the scope of the expression or variable:
//   Utils<ILayoutUIUtils>()->GetFrontDocument();
//   if (Utils<IFooUtils> foo; foo) foo->Bar();
#pragma once

#include "host/core/DebugAssert.h"
#include "host/core/HostAPI.h"
#include "host/core/InterfacePtr.h"

namespace UtilsBoss {
// The utilities boss's |iid| with a new reference, or null (no session, or
// no such utility). Implemented by the host.
HOST_API IZmUnknown* QueryUtilsInterface(InterfaceID iid);
}  // namespace UtilsBoss

template <class IFace>
class Utils {
public:
  Utils() : Utils(DefaultIIDOf<IFace>()) {}
  explicit Utils(InterfaceID iid) : fInterface(static_cast<IFace*>(UtilsBoss::QueryUtilsInterface(iid))) {}
  Utils(const Utils&) = delete;
  Utils& operator=(const Utils&) = delete;

  IFace* operator->() const {
    ZmAssert(fInterface, "Utils<>: the utilities boss has no such interface");
    return fInterface.get();
  }
  IFace* get() const { return fInterface.get(); }
  explicit operator bool() const { return static_cast<bool>(fInterface); }

private:
  InterfacePtr<IFace> fInterface;
};
