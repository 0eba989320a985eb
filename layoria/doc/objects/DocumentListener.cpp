/*
 * Keeps one process-wide list of listener pointers, without owning them, and calls them in the
 * order they were added.
 */
#include "layoria/doc/objects/DocumentListener.h"

#include <algorithm>
#include <vector>

namespace layoria::doc {
namespace {
std::vector<DocumentListener*>& Listeners() {
  static std::vector<DocumentListener*> listeners;
  return listeners;
}
}  // namespace

void DocumentListener::Add(DocumentListener* listener) {
  if (listener && std::find(Listeners().begin(), Listeners().end(), listener) == Listeners().end())
    Listeners().push_back(listener);
}

void DocumentListener::Remove(DocumentListener* listener) {
  Listeners().erase(std::remove(Listeners().begin(), Listeners().end(), listener), Listeners().end());
}

void DocumentListener::ForEach(const std::function<void(DocumentListener&)>& call) {
  // The loop walks a copy because a call may change the live list and invalidate its iterators;
  // searching the live list before each call skips listeners removed since.
  const std::vector<DocumentListener*> snapshot = Listeners();
  for (DocumentListener* listener : snapshot)
    if (std::find(Listeners().begin(), Listeners().end(), listener) != Listeners().end()) call(*listener);
}

}  // namespace layoria::doc
