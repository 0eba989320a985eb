// Everything the host keeps for one run of the application: the core
// services (the service registry, the command processor, the subjects'
// bookkeeping, the live databases) and one registry of every kind that the
// host's subsystems declare with LAYORIA_RUN_REGISTRY (see RunRegistry.h).
//
// The application owns its run's context: made first when it starts,
// destroyed last when it ends, so nothing of a run survives into the next.
// What a resource file brings reaches every registry keyed by the file's
// owner, and leaves again when that owner is removed (RemoveOwner).
//
//   WindowList* windows = RunContext::Find<WindowList>();   // null when no host runs
//
// Code that runs the core services without an application (tests of the
// object model) makes a context of its own. One context runs at a time.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "layoria/core/LayoriaAPI.h"
#include "layoria/core/RunRegistry.h"

namespace layoria {

class CommandProcessor;
class DataBase;
class ServiceRegistry;
struct SubjectBookkeeping;

class LAYORIA_API RunContext {
public:
  RunContext();
  ~RunContext();
  RunContext(const RunContext&) = delete;
  RunContext& operator=(const RunContext&) = delete;

  // The running context, or null.
  static RunContext* Current();
  // The running context's registry of kind |T|, or null.
  template <class T>
  static T* Find() {
    RunContext* context = Current();
    return context ? static_cast<T*>(context->Lookup(std::type_index(typeid(T)))) : nullptr;
  }

  ServiceRegistry& GetServices() { return *fServices; }
  CommandProcessor& GetCommands() { return *fCommands; }
  SubjectBookkeeping& GetSubjects() { return *fSubjects; }
  // The databases alive in this run, by serial.
  std::map<uint64, DataBase*>& GetDataBases() { return fDataBases; }

  // Hands a resource file to every registry (in rank order).
  void AddResources(PluginID owner, const ResourceFile& file, const std::string& origin);
  // Every registry forgets what |owner| brought.
  void RemoveOwner(PluginID owner);
  // The application ends: every registry lets go of what it opened, in the
  // reverse rank order.
  void Close();
  int32 CountRegistries() const { return static_cast<int32>(fRegistries.size()); }

  // The kinds of registry, filled by the static initialisers of the files
  // that declare them (through LAYORIA_RUN_REGISTRY): what the library
  // itself contains, so it lives as long as the process.
  using Factory = std::unique_ptr<RunRegistry> (*)();
  struct Kind {
    Kind(const std::type_info& type, RunRank rank, Factory factory);
  };

private:
  RunRegistry* Lookup(const std::type_index& type) const;

  std::unique_ptr<SubjectBookkeeping> fSubjects;
  std::unique_ptr<ServiceRegistry> fServices;
  std::unique_ptr<CommandProcessor> fCommands;
  std::map<uint64, DataBase*> fDataBases;
  struct Entry {
    std::type_index fType;
    std::unique_ptr<RunRegistry> fRegistry;
  };
  std::vector<Entry> fRegistries;  // in rank order
};

}  // namespace layoria

#define LAYORIA_RUN_REGISTRY_CONCAT2(a, b) a##b
#define LAYORIA_RUN_REGISTRY_CONCAT(a, b) LAYORIA_RUN_REGISTRY_CONCAT2(a, b)
// Declares |Type| (a RunRegistry with a default constructor) as a kind that
// every run's context has one of.
#define LAYORIA_RUN_REGISTRY(Type, rank)                                                         \
  static const ::layoria::RunContext::Kind LAYORIA_RUN_REGISTRY_CONCAT(gRunRegistry_, __LINE__){ \
      typeid(Type), (rank),                                                                      \
      [] { return std::unique_ptr<::layoria::RunRegistry>(std::make_unique<Type>()); }}
