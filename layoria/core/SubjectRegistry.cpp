/*
 * Holds the process-wide state behind all subjects: a reverse map from observer boss to subjects,
 * and the queue of lazy notifications. Subjects report attachments and broadcasts here. When a
 * broadcast ends or a hold is released, and neither a broadcast nor a hold remains, the queue is
 * delivered. Begin and end calls must be paired, or the depth never returns to zero and those
 * automatic flushes stop.
 */
#include "layoria/core/SubjectRegistry.h"

#include <deque>
#include <map>

#include "host/core/DebugAssert.h"
#include "host/core/IObserver.h"
#include "host/core/LazyNotificationData.h"
#include "layoria/core/Boss.h"
#include "layoria/core/BossLifecycle.h"

namespace {
// fSubject is a raw pointer; it stays valid in the queue because removing an attachment also
// removes its entry.
struct LazyEntry {
  Subject* fSubject = nullptr;
  std::shared_ptr<Subject::Attachment> fAttachment;
  LazyNotificationData fData;
};

// Deliveries that keep queueing each other are cut off after this many rounds.
constexpr int kMaxFlushRounds = 100;

struct State {
  // For each observer boss, the subjects it is attached to (with counts).
  std::map<const IZmUnknown*, std::map<Subject*, int>> fSubjectsOfObserver;
  // Holds at most one entry per attachment; QueueLazyNotification merges further changes into it.
  std::deque<LazyEntry> fLazyQueue;
  int fBroadcastDepth = 0;
  int fHolds = 0;
  // Set during delivery, so that a flush requested by an observer returns at once and leaves the
  // work to the outer loop.
  bool fFlushing = false;
};

// Built on first use, so it is ready even for calls made during static initialization.
State& TheState() {
  static State state;
  return state;
}

// A dying boss is forgotten before its parts are destroyed.
[[maybe_unused]] const bool gListening = [] {
  BossLifecycle::AddDyingListener([](Boss* dying) { SubjectRegistry::ForgetObserversOf(dying); });
  return true;
}();

void FlushIfIdle() {
  State& state = TheState();
  if (state.fBroadcastDepth == 0 && state.fHolds == 0) SubjectRegistry::FlushLazyNotifications();
}
}  // namespace

void SubjectRegistry::ForgetObserversOf(const IZmUnknown* boss) {
  if (!boss) return;
  State& state = TheState();
  auto it = state.fSubjectsOfObserver.find(boss);
  if (it == state.fSubjectsOfObserver.end()) return;
  // Each subject removes its entries from the map as it forgets them.
  std::map<Subject*, int> subjects = it->second;
  for (const auto& [subject, count] : subjects) subject->ForgetObserversOf(boss);
  // Erased by key, because |it| may already be invalid: AttachmentRemoved drops the boss's map
  // entry when its last subject goes.
  state.fSubjectsOfObserver.erase(boss);
}

// Counts attachments per pair: an observer boss attached to one subject under two protocols has
// count 2, and the subject leaves the map only after both are removed. Observers without a boss
// are not tracked.
void SubjectRegistry::AttachmentAdded(Subject* subject, const std::shared_ptr<Subject::Attachment>& attachment) {
  if (attachment->fObserverBoss) ++TheState().fSubjectsOfObserver[attachment->fObserverBoss][subject];
}

void SubjectRegistry::AttachmentRemoved(Subject* subject, const std::shared_ptr<Subject::Attachment>& attachment) {
  State& state = TheState();
  if (attachment->fObserverBoss) {
    auto it = state.fSubjectsOfObserver.find(attachment->fObserverBoss);
    if (it != state.fSubjectsOfObserver.end()) {
      auto entry = it->second.find(subject);
      if (entry != it->second.end() && --entry->second <= 0) it->second.erase(entry);
      if (it->second.empty()) state.fSubjectsOfObserver.erase(it);
    }
  }
  // Queued notifications of the attachment are skipped by its detached flag;
  // drop them now so that the queue holds no dangling subject.
  std::erase_if(state.fLazyQueue, [&](const LazyEntry& entry) { return entry.fAttachment == attachment; });
}

void SubjectRegistry::BeginBroadcast() { ++TheState().fBroadcastDepth; }

void SubjectRegistry::EndBroadcast() {
  --TheState().fBroadcastDepth;
  FlushIfIdle();
}

// A second change for a queued attachment is added to the waiting entry, which keeps its place in
// the queue; the observer then gets one LazyUpdate for both.
void SubjectRegistry::QueueLazyNotification(Subject* subject, const std::shared_ptr<Subject::Attachment>& attachment,
                                            ChangeID change) {
  State& state = TheState();
  for (LazyEntry& entry : state.fLazyQueue) {
    if (entry.fAttachment == attachment) {
      entry.fData.AddChange(change);
      return;
    }
  }
  LazyEntry entry;
  entry.fSubject = subject;
  entry.fAttachment = attachment;
  entry.fData.AddChange(change);
  state.fLazyQueue.push_back(std::move(entry));
}

bool SubjectRegistry::HasPendingLazyNotifications() { return !TheState().fLazyQueue.empty(); }

// Works in rounds: each takes the whole queue, and whatever its deliveries queue forms the next
// round. It does not look at holds or broadcast depth; FlushIfIdle does that for the automatic
// calls.
void SubjectRegistry::FlushLazyNotifications() {
  State& state = TheState();
  if (state.fFlushing) return;
  state.fFlushing = true;
  int rounds = 0;
  while (!state.fLazyQueue.empty()) {
    // Rounds 1 to 100 are delivered; if entries remain at round 101, they are discarded.
    if (++rounds > kMaxFlushRounds) {
      ZmAssertFail("SubjectRegistry: lazy notifications keep causing each other; the rest are dropped");
      state.fLazyQueue.clear();
      break;
    }
    std::deque<LazyEntry> batch;
    // Observers may add to or erase from the queue while being called, so the loop runs over a
    // separate batch.
    batch.swap(state.fLazyQueue);
    for (LazyEntry& entry : batch) {
      // Entries in the batch are out of AttachmentRemoved's reach, so the flag must be checked
      // before fSubject is used: a destroyed subject has marked its attachments detached.
      if (entry.fAttachment->fDetached) continue;
      Subject* subject = entry.fSubject;
      // Keeps the subject alive should the observer drop its last other reference.
      subject->AddRef();
      entry.fAttachment->fObserver->LazyUpdate(subject, entry.fAttachment->fProtocol, &entry.fData);
      subject->Release();
    }
  }
  state.fFlushing = false;
}

void SubjectRegistry::HoldLazyNotifications() { ++TheState().fHolds; }

void SubjectRegistry::ReleaseLazyNotifications() {
  State& state = TheState();
  ZmAssert(state.fHolds > 0, "SubjectRegistry::ReleaseLazyNotifications without a hold");
  // An unmatched release leaves the count at zero; a negative count would block FlushIfIdle.
  if (state.fHolds > 0) --state.fHolds;
  FlushIfIdle();
}
