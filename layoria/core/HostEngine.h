// The engines of the host (the preflight engine, ...) as the application
// runs them. An engine registers a starter under its name and an order,
// usually from a static initialiser of the file that defines it:
//
//   const HostEngineRegistrar gPreflight({"preflight", 100, [](std::string* error) {
//     return StartMyEngine(error);   // a std::unique_ptr<HostEngine>, null with |error|
//   }});
//
// The application starts every registered engine once its session runs,
// lowest order first, and stops them (destroys them) in the reverse order
// after the run's documents and windows are closed and before the session
// ends. An engine that cannot start stops the application's start.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/core/ZmTypes.h"
#include "layoria/core/LayoriaAPI.h"

namespace layoria {

class HostEngine {
public:
  virtual ~HostEngine() = default;  // stops the engine
};

namespace HostEngines {
using Starter = std::function<std::unique_ptr<HostEngine>(std::string* error)>;
struct Entry {
  std::string fName;
  int32 fOrder = 0;
  Starter fStart;
};
// Adds an engine (one of the same name is replaced); the next start of the
// application runs it.
LAYORIA_API void Add(Entry entry);
LAYORIA_API void Remove(const std::string& name);
// By order, then by name.
std::vector<Entry> InOrder();
}  // namespace HostEngines

struct HostEngineRegistrar {
  explicit HostEngineRegistrar(HostEngines::Entry entry) { HostEngines::Add(std::move(entry)); }
};

}  // namespace layoria
