/*
 * Keeps per-database state for a run and drops it on document events. Listening starts with the
 * first entry, so no entry exists without the notifications that clear it.
 */
#include "layoria/package/PackageSession.h"

#include "layoria/core/RunContext.h"

namespace layoria::package {

LAYORIA_RUN_REGISTRY(PackageSession, RunRank::kDocuments);

PackageSession* PackageSession::Current() { return RunContext::Find<PackageSession>(); }

PackageSession::~PackageSession() { Close(); }

PackageSession::Entry& PackageSession::EntryOf(const IDataBase* db) {
  Listen();
  return fEntries[db];
}

void PackageSession::Listen() {
  if (fListening) return;
  doc::DocumentListener::Add(this);
  fListening = true;
}

void PackageSession::Close() {
  // Close may run twice, by call and from the destructor; the flag keeps the removal to one.
  if (fListening) doc::DocumentListener::Remove(this);
  fListening = false;
  fEntries.clear();
}

void PackageSession::DocumentChanged(IDataBase* db) {
  if (auto it = fEntries.find(db); it != fEntries.end()) it->second.fFacts.reset();
}

void PackageSession::DocumentClosing(IDataBase* db) { fEntries.erase(db); }

void PackageSession::BookClosing(IDataBase* db) { fEntries.erase(db); }

}  // namespace layoria::package
