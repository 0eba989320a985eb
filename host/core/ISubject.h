// A subject: broadcasts changes to the observers attached to it, by
// protocol (an interface ID naming the kind of change).
//
// Regular observers get Update synchronously, in the order they attached.
// Lazy observers get one LazyUpdate per (observer, protocol) once the
// outermost broadcast, command or command sequence has finished. A muted
// subject broadcasts nothing. An observer may attach or detach (itself or
// others) inside Update: a detached observer gets no further call of that
// broadcast, a new one none before the next broadcast. The subject holds no
// reference to its observers; an observer whose boss dies is forgotten.
#pragma once

#include "host/core/CoreIDs.h"
#include "host/core/IZmUnknown.h"

class IObserver;

class ISubject : public IZmUnknown {
public:
  enum : InterfaceID { kDefaultIID = IID_ISUBJECT };

  // |attachID| is the interface under which |observer| sits on its boss (a
  // boss may carry several observers). Attaching the same triple twice does
  // nothing and answers false.
  virtual bool AttachObserver(IObserver* observer, ProtocolID protocol, InterfaceID attachID = IID_IOBSERVER) = 0;
  virtual void DetachObserver(IObserver* observer, ProtocolID protocol, InterfaceID attachID = IID_IOBSERVER) = 0;
  virtual bool IsAttached(IObserver* observer, ProtocolID protocol, InterfaceID attachID = IID_IOBSERVER) const = 0;

  virtual bool AttachLazyObserver(IObserver* observer, ProtocolID protocol,
                                  InterfaceID attachID = IID_IOBSERVER) = 0;
  virtual void DetachLazyObserver(IObserver* observer, ProtocolID protocol,
                                  InterfaceID attachID = IID_IOBSERVER) = 0;
  virtual bool IsLazilyAttached(IObserver* observer, ProtocolID protocol,
                                InterfaceID attachID = IID_IOBSERVER) const = 0;

  // Broadcasts |theChange| on |protocol| with the broadcaster's data.
  virtual void Change(ChangeID theChange, ProtocolID protocol, void* changedBy = nullptr) = 0;

  // While muted the subject broadcasts nothing, regular or lazy.
  virtual void Mute(bool mute) = 0;
  virtual bool IsMuted() const = 0;

  // How many observers are attached for |protocol| (regular and lazy).
  virtual int32 CountObservers(ProtocolID protocol) const = 0;

protected:
  ~ISubject() override = default;
};
