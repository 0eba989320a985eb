/*
 * Holds the listeners of the running host and calls them one after the other in the order they
 * were added.
 */
#include "layoria/doc/objects/DocumentListener.h"

#include "layoria/core/RunList.h"

namespace layoria::doc {
namespace {
// The listeners of one run, in the order they were added.
using DocumentListeners = RunList<DocumentListener>;
}  // namespace

LAYORIA_RUN_REGISTRY(DocumentListeners, RunRank::kDocuments);

void DocumentListener::Add(DocumentListener* listener) {
  DocumentListeners::AddToRunning(listener, "DocumentListener::Add");
}

void DocumentListener::Remove(DocumentListener* listener) { DocumentListeners::RemoveFromRunning(listener); }

void DocumentListener::ForEach(const std::function<void(DocumentListener&)>& call) {
  // Membership is checked right before each call, because an earlier listener may have removed
  // this one, and its object may be gone by then.
  for (DocumentListener* listener : DocumentListeners::RunningItems())
    if (DocumentListeners::RunningContains(listener)) call(*listener);
}

int32 DocumentListener::Count() { return static_cast<int32>(DocumentListeners::RunningItems().size()); }

}  // namespace layoria::doc
