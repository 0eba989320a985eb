// The host's subject implementation (kSubjectImpl): put it on any boss that
// broadcasts changes.
#pragma once

#include <memory>
#include <vector>

#include "host/core/CZmUnknown.h"
#include "host/core/ISubject.h"

namespace layoria {

class Subject final : public CZmUnknown<ISubject> {
public:
  // One attachment of an observer; shared with broadcasts and the lazy
  // queue, which skip it once it is detached.
  struct Attachment {
    IObserver* fObserver = nullptr;
    ProtocolID fProtocol = 0;
    InterfaceID fAttachID = 0;
    const IZmUnknown* fObserverBoss = nullptr;  // null for an observer outside any boss
    bool fLazy = false;
    bool fDetached = false;
  };

  explicit Subject(IZmUnknown* boss);
  ~Subject() override;

  bool AttachObserver(IObserver* observer, ProtocolID protocol, InterfaceID attachID) override;
  void DetachObserver(IObserver* observer, ProtocolID protocol, InterfaceID attachID) override;
  bool IsAttached(IObserver* observer, ProtocolID protocol, InterfaceID attachID) const override;
  bool AttachLazyObserver(IObserver* observer, ProtocolID protocol, InterfaceID attachID) override;
  void DetachLazyObserver(IObserver* observer, ProtocolID protocol, InterfaceID attachID) override;
  bool IsLazilyAttached(IObserver* observer, ProtocolID protocol, InterfaceID attachID) const override;
  void Change(ChangeID theChange, ProtocolID protocol, void* changedBy) override;
  void Mute(bool mute) override { fMuted = mute; }
  bool IsMuted() const override { return fMuted; }
  int32 CountObservers(ProtocolID protocol) const override;

  // Drops every attachment of an observer that belongs to |observerBoss|.
  void ForgetObserversOf(const IZmUnknown* observerBoss);

private:
  bool Attach(IObserver* observer, ProtocolID protocol, InterfaceID attachID, bool lazy);
  void Detach(IObserver* observer, ProtocolID protocol, InterfaceID attachID, bool lazy);
  std::vector<std::shared_ptr<Attachment>>::const_iterator Find(IObserver* observer, ProtocolID protocol,
                                                                InterfaceID attachID, bool lazy) const;

  std::vector<std::shared_ptr<Attachment>> fAttachments;  // in attach order
  bool fMuted = false;
};

}  // namespace layoria
