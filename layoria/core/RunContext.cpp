#include "layoria/core/RunContext.h"

#include <algorithm>

#include "host/core/DebugAssert.h"
#include "layoria/core/CommandProcessor.h"
#include "layoria/core/ServiceRegistry.h"
#include "layoria/core/SubjectBookkeeping.h"

namespace layoria {

namespace {
RunContext* gCurrent = nullptr;

struct KindRecord {
  std::type_index fType;
  RunRank fRank;
  RunContext::Factory fFactory;
};

std::vector<KindRecord>& Kinds() {
  static std::vector<KindRecord> kinds;
  return kinds;
}
}  // namespace

RunContext::Kind::Kind(const std::type_info& type, RunRank rank, Factory factory) {
  Kinds().push_back(KindRecord{std::type_index(type), rank, factory});
}

RunContext* RunContext::Current() { return gCurrent; }

RunContext::RunContext()
    : fSubjects(std::make_unique<SubjectBookkeeping>()),
      fServices(std::make_unique<ServiceRegistry>()),
      fCommands(std::make_unique<CommandProcessor>()) {
  ZmAssert(gCurrent == nullptr, "RunContext: another run's context is still running");
  gCurrent = this;
  std::vector<KindRecord> kinds = Kinds();
  std::stable_sort(kinds.begin(), kinds.end(),
                   [](const KindRecord& a, const KindRecord& b) { return a.fRank < b.fRank; });
  for (const KindRecord& kind : kinds)
    if (!Lookup(kind.fType)) fRegistries.push_back(Entry{kind.fType, kind.fFactory()});
}

RunContext::~RunContext() {
  // Registries first, newest rank first; they may still use the core
  // services while they go.
  while (!fRegistries.empty()) {
    // Out of the list before it goes: what it does while it goes finds
    // only the registries still there.
    std::unique_ptr<RunRegistry> last = std::move(fRegistries.back().fRegistry);
    fRegistries.pop_back();
    last.reset();
  }
  fCommands.reset();
  // Provider bosses die with the registry; their subjects still find the
  // bookkeeping.
  fServices->Clear();
  fServices.reset();
  fSubjects.reset();
  if (gCurrent == this) gCurrent = nullptr;
}

RunRegistry* RunContext::Lookup(const std::type_index& type) const {
  for (const Entry& entry : fRegistries)
    if (entry.fType == type) return entry.fRegistry.get();
  return nullptr;
}

void RunContext::AddResources(PluginID owner, const ResourceFile& file, const std::string& origin) {
  for (const Entry& entry : fRegistries) entry.fRegistry->AddResources(owner, file, origin);
}

void RunContext::RemoveOwner(PluginID owner) {
  for (const Entry& entry : fRegistries) entry.fRegistry->RemoveOwner(owner);
}

void RunContext::Close() {
  for (auto it = fRegistries.rbegin(); it != fRegistries.rend(); ++it) it->fRegistry->Close();
}

}  // namespace layoria
