#include "layoria/doc/objects/DocumentListener.h"

#include <algorithm>
#include <vector>

#include "host/core/DebugAssert.h"
#include "layoria/core/RunContext.h"

namespace layoria::doc {
namespace {
// The listeners of one run (not owned), in the order they were added.
class DocumentListeners final : public RunRegistry {
public:
  std::vector<DocumentListener*> fListeners;
};

std::vector<DocumentListener*>* Listeners() {
  DocumentListeners* listeners = RunContext::Find<DocumentListeners>();
  return listeners ? &listeners->fListeners : nullptr;
}
}  // namespace

LAYORIA_RUN_REGISTRY(DocumentListeners, RunRank::kDocuments);

void DocumentListener::Add(DocumentListener* listener) {
  std::vector<DocumentListener*>* listeners = Listeners();
  if (!listener) return;
  if (!listeners) {
    ZmAssertFail("DocumentListener::Add: no host runs");
    return;
  }
  if (std::find(listeners->begin(), listeners->end(), listener) == listeners->end()) listeners->push_back(listener);
}

void DocumentListener::Remove(DocumentListener* listener) {
  if (std::vector<DocumentListener*>* listeners = Listeners()) std::erase(*listeners, listener);
}

void DocumentListener::ForEach(const std::function<void(DocumentListener&)>& call) {
  const std::vector<DocumentListener*>* listeners = Listeners();
  if (!listeners) return;
  const std::vector<DocumentListener*> snapshot = *listeners;
  for (DocumentListener* listener : snapshot) {
    listeners = Listeners();
    if (listeners && std::find(listeners->begin(), listeners->end(), listener) != listeners->end()) call(*listener);
  }
}

int32 DocumentListener::Count() {
  const std::vector<DocumentListener*>* listeners = Listeners();
  return listeners ? static_cast<int32>(listeners->size()) : 0;
}

}  // namespace layoria::doc
