// The base of observer implementations: does nothing by default and knows
// the interface ID it sits under on its boss (its attach ID), so that the
// attach helpers register it correctly.
#pragma once

#include "host/core/CZmUnknown.h"
#include "host/core/HostAPI.h"
#include "host/core/IObserver.h"
#include "host/core/ISubject.h"
#include "host/core/InterfacePtr.h"

class HOST_API CObserver : public CZmUnknown<IObserver> {
public:
  explicit CObserver(IZmUnknown* boss, InterfaceID attachID = IID_IOBSERVER)
      : CZmUnknown<IObserver>(boss), fAttachID(attachID) {}

  void AutoAttach() override {}
  void AutoDetach() override {}
  void Update(ChangeID, ISubject*, ProtocolID, void*) override {}
  void LazyUpdate(ISubject*, ProtocolID, const LazyNotificationData*) override {}

  InterfaceID GetAttachID() const { return fAttachID; }
  void SetAttachID(InterfaceID attachID) { fAttachID = attachID; }

protected:
  ~CObserver() override = default;

  // Attach to or detach from the subject of |target| (any interface of a
  // boss with ISubject) under this observer's attach ID. False when
  // |target| has no subject or the attachment already exists.
  bool AttachTo(const IZmUnknown* target, ProtocolID protocol) {
    InterfacePtr<ISubject> subject(target, IID_ISUBJECT);
    return subject && subject->AttachObserver(this, protocol, fAttachID);
  }
  bool DetachFrom(const IZmUnknown* target, ProtocolID protocol) {
    InterfacePtr<ISubject> subject(target, IID_ISUBJECT);
    if (!subject) return false;
    subject->DetachObserver(this, protocol, fAttachID);
    return true;
  }
  // AttachTo when |attach|, else DetachFrom: for observers that attach to
  // and detach from the same subjects. Nothing for a null |target|.
  bool AttachOrDetach(const IZmUnknown* target, ProtocolID protocol, bool attach) {
    if (!target) return false;
    return attach ? AttachTo(target, protocol) : DetachFrom(target, protocol);
  }
  bool AttachLazilyTo(const IZmUnknown* target, ProtocolID protocol) {
    InterfacePtr<ISubject> subject(target, IID_ISUBJECT);
    return subject && subject->AttachLazyObserver(this, protocol, fAttachID);
  }
  bool DetachLazilyFrom(const IZmUnknown* target, ProtocolID protocol) {
    InterfacePtr<ISubject> subject(target, IID_ISUBJECT);
    if (!subject) return false;
    subject->DetachLazyObserver(this, protocol, fAttachID);
    return true;
  }

private:
  InterfaceID fAttachID;
};
