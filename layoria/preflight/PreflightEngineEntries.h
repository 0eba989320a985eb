// What the engine keeps for each open document and book (shared by the
// engine's source files).
#pragma once

#include "host/preflight/IPreflightProcess.h"
#include "layoria/preflight/DocumentProcess.h"
#include "layoria/preflight/PreflightEngine.h"

namespace layoria::preflight {

struct PreflightEngine::DocumentEntry {
  IDataBase* fDataBase = nullptr;
  doc::Document* fModel = nullptr;
  uint32 fKey = 0;
  UID fDataUID = 0;
  uint64 fRevision = 0;
  InterfacePtr<IPreflightProcess> fProcess;
  DocumentProcess* Process() const { return static_cast<DocumentProcess*>(fProcess.get()); }
};

struct PreflightEngine::BookEntry {
  IDataBase* fDataBase = nullptr;
  doc::Book* fModel = nullptr;
};

}  // namespace layoria::preflight
