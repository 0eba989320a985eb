/*
 * Keeps the observers attached to one subject and tells them about changes. Regular observers are
 * called directly during Change, while lazy ones are queued in SubjectRegistry and hear later.
 * Every attachment added or removed here is also reported to SubjectRegistry, which must stay in
 * step so that a dying observer boss can be found again. Attachments are shared objects with a
 * detached flag, because a broadcast or the lazy queue may still hold one after it has left the
 * list.
 */
#include "layoria/core/Subject.h"

#include <algorithm>

#include "host/core/IObserver.h"
#include "layoria/core/Boss.h"
#include "layoria/core/CoreServiceImplIDs.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/core/SubjectRegistry.h"

namespace layoria {

LAYORIA_REGISTER_IMPL(Subject, kSubjectImpl);

Subject::Subject(IZmUnknown* boss) : CZmUnknown<ISubject>(boss) {}

// Flags each attachment and reports it, which also removes its queued notifications; otherwise the
// queue would keep a pointer to a destroyed subject.
Subject::~Subject() {
  for (const std::shared_ptr<Attachment>& attachment : fAttachments) {
    attachment->fDetached = true;
    SubjectRegistry::AttachmentRemoved(this, attachment);
  }
}

// All four values identify an attachment, so one observer can be attached both regularly and
// lazily for the same protocol, and each is detached separately.
std::vector<std::shared_ptr<Subject::Attachment>>::const_iterator Subject::Find(IObserver* observer,
                                                                                ProtocolID protocol,
                                                                                InterfaceID attachID,
                                                                                bool lazy) const {
  return std::find_if(fAttachments.begin(), fAttachments.end(), [&](const std::shared_ptr<Attachment>& a) {
    return a->fObserver == observer && a->fProtocol == protocol && a->fAttachID == attachID && a->fLazy == lazy;
  });
}

bool Subject::Attach(IObserver* observer, ProtocolID protocol, InterfaceID attachID, bool lazy) {
  if (!observer) return false;
  // A duplicate is refused, so one Detach is enough to undo an attachment.
  if (Find(observer, protocol, attachID, lazy) != fAttachments.end()) return false;
  auto attachment = std::make_shared<Attachment>();
  attachment->fObserver = observer;
  attachment->fProtocol = protocol;
  attachment->fAttachID = attachID;
  // Remembered now so that ForgetObserversOf can match by pointer without calling the observer.
  attachment->fObserverBoss = static_cast<const IZmUnknown*>(Boss::From(observer));
  attachment->fLazy = lazy;
  fAttachments.push_back(attachment);
  SubjectRegistry::AttachmentAdded(this, attachment);
  return true;
}

void Subject::Detach(IObserver* observer, ProtocolID protocol, InterfaceID attachID, bool lazy) {
  auto it = Find(observer, protocol, attachID, lazy);
  if (it == fAttachments.end()) return;
  // This copy keeps the attachment alive past the erase, which destroys the list's own pointer and
  // invalidates |it|.
  std::shared_ptr<Attachment> attachment = *it;
  attachment->fDetached = true;
  fAttachments.erase(it);
  SubjectRegistry::AttachmentRemoved(this, attachment);
}

bool Subject::AttachObserver(IObserver* observer, ProtocolID protocol, InterfaceID attachID) {
  return Attach(observer, protocol, attachID, false);
}

void Subject::DetachObserver(IObserver* observer, ProtocolID protocol, InterfaceID attachID) {
  Detach(observer, protocol, attachID, false);
}

bool Subject::IsAttached(IObserver* observer, ProtocolID protocol, InterfaceID attachID) const {
  return Find(observer, protocol, attachID, false) != fAttachments.end();
}

bool Subject::AttachLazyObserver(IObserver* observer, ProtocolID protocol, InterfaceID attachID) {
  return Attach(observer, protocol, attachID, true);
}

void Subject::DetachLazyObserver(IObserver* observer, ProtocolID protocol, InterfaceID attachID) {
  Detach(observer, protocol, attachID, true);
}

bool Subject::IsLazilyAttached(IObserver* observer, ProtocolID protocol, InterfaceID attachID) const {
  return Find(observer, protocol, attachID, true) != fAttachments.end();
}

// Counts attachments, not distinct observers, with regular and lazy ones together.
int32 Subject::CountObservers(ProtocolID protocol) const {
  return static_cast<int32>(std::count_if(fAttachments.begin(), fAttachments.end(),
                                          [&](const std::shared_ptr<Attachment>& a) { return a->fProtocol == protocol; }));
}

void Subject::Change(ChangeID theChange, ProtocolID protocol, void* changedBy) {
  // A change made while muted is lost, not delivered on unmuting.
  if (fMuted) return;
  // Observers attached from now on wait for the next broadcast; those
  // detached from now on are skipped.
  std::vector<std::shared_ptr<Attachment>> receivers;
  for (const std::shared_ptr<Attachment>& attachment : fAttachments)
    if (attachment->fProtocol == protocol) receivers.push_back(attachment);
  if (receivers.empty()) return;

  // An observer may drop the last reference to this subject's boss.
  AddRef();
  // Raises the depth so that a Change made from within an Update does not flush the lazy queue:
  // the depth goes 1, 2, 1, and only the outer end brings it to 0.
  SubjectRegistry::BeginBroadcast();
  // The flag is tested right before each call because an earlier Update may have detached, or
  // destroyed, a later receiver.
  for (const std::shared_ptr<Attachment>& attachment : receivers)
    if (!attachment->fLazy && !attachment->fDetached)
      attachment->fObserver->Update(theChange, this, protocol, changedBy);
  // Queued only after the regular updates, so a lazy observer they detached is left out.
  for (const std::shared_ptr<Attachment>& attachment : receivers)
    if (attachment->fLazy && !attachment->fDetached)
      SubjectRegistry::QueueLazyNotification(this, attachment, theChange);
  // May deliver the lazy notifications at once, so it has to come before Release, which can
  // destroy this subject.
  SubjectRegistry::EndBroadcast();
  Release();
}

void Subject::ForgetObserversOf(const IZmUnknown* observerBoss) {
  for (auto it = fAttachments.begin(); it != fAttachments.end();) {
    if ((*it)->fObserverBoss == observerBoss) {
      std::shared_ptr<Attachment> attachment = *it;
      attachment->fDetached = true;
      // Erasing returns the next position, so the iterator advances only in the other branch.
      it = fAttachments.erase(it);
      SubjectRegistry::AttachmentRemoved(this, attachment);
    } else {
      ++it;
    }
  }
}

}  // namespace layoria
