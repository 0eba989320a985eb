// The base of observers that follow the active selection: the selection of
// the front document window's layout view, or none while no document window
// is open. It attaches to the active context; whenever the front view
// changes it detaches from what it attached to for the old selection,
// takes the new one and calls HandleActiveSelectionChanged. Changes of
// every other subject it is attached to go to HandleSelectionUpdate.
//
// A subclass attaches to what concerns it in AttachToSelectionSubject (the
// selection's document: its options, its profile lists) and detaches in
// DetachFromSelectionSubject; both are called with null when there is no
// selection.
#pragma once

#include "host/core/CObserver.h"
#include "host/core/HostAPI.h"
#include "host/core/InterfacePtr.h"
#include "host/doc/DocIDs.h"
#include "host/doc/IActiveContext.h"
#include "host/doc/ISelectionManager.h"

class HOST_API ActiveSelectionObserver : public CObserver {
public:
  explicit ActiveSelectionObserver(IZmUnknown* boss, InterfaceID attachID = IID_IOBSERVER)
      : CObserver(boss, attachID) {}

  void AutoAttach() override {
    InterfacePtr<IActiveContext> context(QueryActiveContext());
    if (context) AttachTo(context.get(), IID_IACTIVECONTEXT);
    fCurrentSelection.reset(context ? context->GetContextSelection() : nullptr, true);
    AttachToSelectionSubject(fCurrentSelection.get());
  }

  void AutoDetach() override {
    DetachFromSelectionSubject(fCurrentSelection.get());
    fCurrentSelection.reset();
    InterfacePtr<IActiveContext> context(QueryActiveContext());
    if (context) DetachFrom(context.get(), IID_IACTIVECONTEXT);
  }

  void Update(ChangeID theChange, ISubject* theSubject, ProtocolID protocol, void* changedBy) override {
    if (protocol == IID_IACTIVECONTEXT) {
      if (theChange == kActiveDocumentChangedMessage || theChange == kActiveViewChangedMessage) FollowActiveSelection();
      return;
    }
    HandleSelectionUpdate(theChange, theSubject, protocol, changedBy);
  }

protected:
  ~ActiveSelectionObserver() override = default;

  virtual void HandleActiveSelectionChanged() {}
  virtual void AttachToSelectionSubject(ISelectionManager* /*selection*/) {}
  virtual void DetachFromSelectionSubject(ISelectionManager* /*selection*/) {}
  virtual void HandleSelectionUpdate(ChangeID /*theChange*/, ISubject* /*theSubject*/, ProtocolID /*protocol*/,
                                     void* /*changedBy*/) {}

  // The selection followed (null: no document window is open).
  InterfacePtr<ISelectionManager> fCurrentSelection;

private:
  void FollowActiveSelection() {
    InterfacePtr<IActiveContext> context(QueryActiveContext());
    ISelectionManager* now = context ? context->GetContextSelection() : nullptr;
    if (now == fCurrentSelection.get()) return;
    DetachFromSelectionSubject(fCurrentSelection.get());
    fCurrentSelection.reset(now, true);
    AttachToSelectionSubject(fCurrentSelection.get());
    HandleActiveSelectionChanged();
  }
};
