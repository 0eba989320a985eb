// The functions through which the object model creates, destroys, sizes and
// streams one implementation class. A plug-in installs them for each of its
// implementation IDs; the host does the same for its own.
#pragma once

#include <cstddef>

#include "host/core/IZmUnknown.h"

class IZmStream;

using ImplCreateFn = IZmUnknown* (*)(IZmUnknown* boss);
using ImplDestroyFn = void (*)(IZmUnknown* impl);
using ImplSizeFn = std::size_t (*)();
// Forwards the stream to the implementation's ReadWrite(stream, implID).
using ImplPersistFn = void (*)(IZmUnknown* impl, IZmStream* stream, ImplementationID implID);

struct ImplementationFactory {
  ImplementationID fImplementationID = 0;
  ImplCreateFn fCreate = nullptr;
  ImplDestroyFn fDestroy = nullptr;
  ImplSizeFn fSize = nullptr;
  ImplPersistFn fPersist = nullptr;  // null for implementations without persistent state
};
