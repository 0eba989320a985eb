// What the subjects share: which subjects each observer boss is attached to
// (so that a dying boss is forgotten), and the queue of lazy notifications,
// delivered when the outermost broadcast, command or sequence is over, or
// when idle time flushes it. The bookkeeping belongs to the run's context
// (SubjectBookkeeping); without one there is nothing to keep.
#pragma once

#include <memory>

#include "host/core/ZmTypes.h"
#include "layoria/core/LayoriaAPI.h"
#include "layoria/core/Subject.h"

class IZmUnknown;

namespace layoria {

namespace SubjectRegistry {
// Forgets every attachment of the observers of |boss| on every subject.
// Called by the object model when a boss dies (through BossLifecycle);
// harmless for a boss that observes nothing.
void ForgetObserversOf(const IZmUnknown* boss);

// Delivers every queued lazy notification (also those that the deliveries
// cause). Does nothing when called from inside a delivery.
LAYORIA_API void FlushLazyNotifications();
LAYORIA_API bool HasPendingLazyNotifications();

// While held, lazy notifications wait; the last release flushes.
void HoldLazyNotifications();
void ReleaseLazyNotifications();

// Bookkeeping of the subjects.
void AttachmentAdded(Subject* subject, const std::shared_ptr<Subject::Attachment>& attachment);
void AttachmentRemoved(Subject* subject, const std::shared_ptr<Subject::Attachment>& attachment);
void BeginBroadcast();
void EndBroadcast();
void QueueLazyNotification(Subject* subject, const std::shared_ptr<Subject::Attachment>& attachment,
                           ChangeID change);
}  // namespace SubjectRegistry

}  // namespace layoria
