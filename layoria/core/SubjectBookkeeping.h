// What the subjects of one run share (see SubjectRegistry.h): the subjects
// each observer boss is attached to, and the queue of lazy notifications.
// The run's context owns it.
#pragma once

#include <deque>
#include <map>
#include <memory>

#include "host/core/LazyNotificationData.h"
#include "layoria/core/Subject.h"

namespace layoria {

struct SubjectBookkeeping {
  struct LazyEntry {
    Subject* fSubject = nullptr;
    std::shared_ptr<Subject::Attachment> fAttachment;
    LazyNotificationData fData;
  };

  // For each observer boss, the subjects it is attached to (with counts).
  std::map<const IZmUnknown*, std::map<Subject*, int>> fSubjectsOfObserver;
  std::deque<LazyEntry> fLazyQueue;
  int fBroadcastDepth = 0;
  int fHolds = 0;
  bool fFlushing = false;
};

}  // namespace layoria
