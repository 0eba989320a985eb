/*
 * Tracks which subjects each observer boss is attached to and delivers lazy notifications in
 * batches. Subjects report their attachments and broadcasts here. Queued changes wait until no
 * broadcast and no hold is open, and are then handed to LazyUpdate. All state lives in the running
 * context's bookkeeping, fetched by Book(), and the functions do no locking of their own. Begin
 * and end of broadcasts, like hold and release, must come in pairs, or the queue is no longer
 * flushed at the right time.
 */
#include "layoria/core/SubjectRegistry.h"

#include "host/core/DebugAssert.h"
#include "host/core/IObserver.h"
#include "layoria/core/Boss.h"
#include "layoria/core/BossLifecycle.h"
#include "layoria/core/RunContext.h"
#include "layoria/core/SubjectBookkeeping.h"

namespace layoria {

namespace {
using LazyEntry = SubjectBookkeeping::LazyEntry;

// Deliveries that keep queueing each other are cut off after this many rounds.
constexpr int kMaxFlushRounds = 100;

// The running context's bookkeeping; null when no host runs (then there is
// nothing to forget and nothing queued).
SubjectBookkeeping* Book() {
  RunContext* context = RunContext::Current();
  return context ? &context->GetSubjects() : nullptr;
}

// A dying boss is forgotten before its parts are destroyed.
[[maybe_unused]] const bool gListening = [] {
  // The variable exists only for its initializer, which registers the listener during static
  // initialization.
  BossLifecycle::AddDyingListener([](Boss* dying) { SubjectRegistry::ForgetObserversOf(dying); });
  return true;
}();

void FlushIfIdle(const SubjectBookkeeping& book) {
  // Both counts must be zero: ending a broadcast inside a hold flushes nothing, and neither does
  // releasing a hold inside a broadcast.
  if (book.fBroadcastDepth == 0 && book.fHolds == 0) SubjectRegistry::FlushLazyNotifications();
}
}  // namespace

void SubjectRegistry::ForgetObserversOf(const IZmUnknown* boss) {
  SubjectBookkeeping* book = Book();
  if (!boss || !book) return;
  SubjectBookkeeping& state = *book;
  auto it = state.fSubjectsOfObserver.find(boss);
  if (it == state.fSubjectsOfObserver.end()) return;
  // Each subject removes its entries from the map as it forgets them.
  std::map<Subject*, int> subjects = it->second;
  for (const auto& [subject, count] : subjects) subject->ForgetObserversOf(boss);
  // Erased by key, not through |it|, because the calls above may already have removed the entry
  // and left |it| invalid.
  state.fSubjectsOfObserver.erase(boss);
}

void SubjectRegistry::AttachmentAdded(Subject* subject, const std::shared_ptr<Subject::Attachment>& attachment) {
  SubjectBookkeeping* book = Book();
  // The count is per boss and subject: two protocols on one subject make 2, and the first detach
  // leaves 1. Observers without a boss are not tracked, so they must be detached explicitly before
  // they go away.
  if (book && attachment->fObserverBoss) ++book->fSubjectsOfObserver[attachment->fObserverBoss][subject];
}

void SubjectRegistry::AttachmentRemoved(Subject* subject, const std::shared_ptr<Subject::Attachment>& attachment) {
  SubjectBookkeeping* book = Book();
  if (!book) return;
  SubjectBookkeeping& state = *book;
  if (attachment->fObserverBoss) {
    auto it = state.fSubjectsOfObserver.find(attachment->fObserverBoss);
    if (it != state.fSubjectsOfObserver.end()) {
      auto entry = it->second.find(subject);
      // The subject stays listed until its last attachment for this boss is gone.
      if (entry != it->second.end() && --entry->second <= 0) it->second.erase(entry);
      if (it->second.empty()) state.fSubjectsOfObserver.erase(it);
    }
  }
  // Queued notifications of the attachment are skipped by its detached flag;
  // drop them now so that the queue holds no dangling subject.
  std::erase_if(state.fLazyQueue, [&](const LazyEntry& entry) { return entry.fAttachment == attachment; });
}

void SubjectRegistry::BeginBroadcast() {
  if (SubjectBookkeeping* book = Book()) ++book->fBroadcastDepth;
}

void SubjectRegistry::EndBroadcast() {
  SubjectBookkeeping* book = Book();
  if (!book) return;
  --book->fBroadcastDepth;
  FlushIfIdle(*book);
}

void SubjectRegistry::QueueLazyNotification(Subject* subject, const std::shared_ptr<Subject::Attachment>& attachment,
                                            ChangeID change) {
  SubjectBookkeeping* book = Book();
  if (!book) {
    ZmAssertFail("SubjectRegistry: no host runs; a lazy notification is dropped");
    return;
  }
  SubjectBookkeeping& state = *book;
  for (LazyEntry& entry : state.fLazyQueue) {
    // One entry per attachment: further changes join its data, so the observer gets one LazyUpdate
    // for them, at the place in the queue of the first change.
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

bool SubjectRegistry::HasPendingLazyNotifications() {
  SubjectBookkeeping* book = Book();
  return book && !book->fLazyQueue.empty();
}

// Does not look at holds or the broadcast depth itself, so a direct call delivers even while one
// is open.
void SubjectRegistry::FlushLazyNotifications() {
  SubjectBookkeeping* book = Book();
  // A nested call returns at once; whatever the delivery queued is picked up by the outer loop.
  if (!book || book->fFlushing) return;
  SubjectBookkeeping& state = *book;
  state.fFlushing = true;
  int rounds = 0;
  while (!state.fLazyQueue.empty()) {
    // A hundred rounds are delivered; if the queue is still not empty, the next pass clears it, so
    // the loop ends.
    if (++rounds > kMaxFlushRounds) {
      ZmAssertFail("SubjectRegistry: lazy notifications keep causing each other; the rest are dropped");
      state.fLazyQueue.clear();
      break;
    }
    std::deque<LazyEntry> batch;
    // Deliveries may add to or erase from the queue, so the loop walks a separate batch and new
    // entries form the next round.
    batch.swap(state.fLazyQueue);
    for (LazyEntry& entry : batch) {
      // A detach during this round erases from the queue but not from the batch, so the flag
      // decides. It is tested before fSubject is used, because a destroyed subject has set it.
      if (entry.fAttachment->fDetached) continue;
      Subject* subject = entry.fSubject;
      // Keeps the subject alive if LazyUpdate drops the last other reference to it.
      subject->AddRef();
      entry.fAttachment->fObserver->LazyUpdate(subject, entry.fAttachment->fProtocol, &entry.fData);
      subject->Release();
    }
  }
  state.fFlushing = false;
}

// Holds nest: after two of them, the first release still leaves the queue waiting.
void SubjectRegistry::HoldLazyNotifications() {
  if (SubjectBookkeeping* book = Book()) ++book->fHolds;
}

void SubjectRegistry::ReleaseLazyNotifications() {
  SubjectBookkeeping* book = Book();
  if (!book) return;
  SubjectBookkeeping& state = *book;
  ZmAssert(state.fHolds > 0, "SubjectRegistry::ReleaseLazyNotifications without a hold");
  // Never goes below zero, since a negative count would keep FlushIfIdle from flushing.
  if (state.fHolds > 0) --state.fHolds;
  FlushIfIdle(state);
}

}  // namespace layoria
