/*
 * Finds document processes for SDK callers by searching the engine's current list, by key, by
 * process ID or by position. Nothing is cached, so each call sees the processes as they are then,
 * and without an engine the answers are null or 0. A caller usually turns a document into its key
 * first and passes that key to QueryProcess.
 */
#include "layoria/preflight/ProcessManager.h"

#include "layoria/core/HostImplementations.h"
#include "layoria/preflight/DocumentProcess.h"
#include "layoria/preflight/PreflightEngine.h"

namespace layoria::preflight {

LAYORIA_REGISTER_IMPL(ProcessManager, kPreflightProcessManagerImpl);

namespace {
// The engine hands out its processes uncounted, so the reference the caller will release is added
// here.
IPreflightProcess* Counted(DocumentProcess* process) {
  if (!process) return nullptr;
  process->AddRef();
  return process;
}
}  // namespace

uint32 ProcessManager::GetDocumentProcessKey(const IDataBase* document) const {
  PreflightEngine* engine = PreflightEngine::Current();
  return engine ? engine->GetDocumentKey(document) : 0;
}

IPreflightProcess* ProcessManager::QueryProcess(ClassID processClass, uint32 key) const {
  PreflightEngine* engine = PreflightEngine::Current();
  // Zero is the answer for no engine, so it is refused as a key before the search.
  if (!engine || processClass != kPreflightDocumentProcessBoss || key == 0) return nullptr;
  for (DocumentProcess* process : engine->GetProcesses())
    if (process->GetProcessKey() == key) return Counted(process);
  return nullptr;
}

IPreflightProcess* ProcessManager::QueryProcessByID(uint32 processID) const {
  PreflightEngine* engine = PreflightEngine::Current();
  if (!engine || processID == 0) return nullptr;
  for (DocumentProcess* process : engine->GetProcesses())
    if (process->GetProcessID() == processID) return Counted(process);
  return nullptr;
}

int32 ProcessManager::GetProcessCount() const {
  PreflightEngine* engine = PreflightEngine::Current();
  return engine ? static_cast<int32>(engine->GetProcesses().size()) : 0;
}

IPreflightProcess* ProcessManager::QueryNthProcess(int32 n) const {
  PreflightEngine* engine = PreflightEngine::Current();
  if (!engine || n < 0) return nullptr;
  // Takes the list once, so the bounds test and the access use the same snapshot.
  const auto processes = engine->GetProcesses();
  return n < static_cast<int32>(processes.size()) ? Counted(processes[static_cast<std::size_t>(n)]) : nullptr;
}

}  // namespace layoria::preflight
