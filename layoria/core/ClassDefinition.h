// A boss class as a resource file defines it.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "host/core/ZmTypes.h"

namespace layoria {

struct InterfaceBinding {
  InterfaceID fInterface = 0;
  ImplementationID fImplementation = 0;
  bool operator==(const InterfaceBinding&) const = default;
};

struct ClassDefinition {
  ClassID fID = 0;
  std::string fName;
  ClassID fParent = kInvalidClass;  // inherits the parent's bindings
  std::vector<InterfaceBinding> fInterfaces;
  std::vector<ServiceID> fServices;  // services this class provides
  PluginID fOwner = 0;               // whose resource file defined it
};

// Bindings that one resource file adds to a class another file defines.
struct ClassAddIn {
  ClassID fClass = 0;
  std::vector<InterfaceBinding> fInterfaces;
  PluginID fOwner = 0;
};

}  // namespace layoria
