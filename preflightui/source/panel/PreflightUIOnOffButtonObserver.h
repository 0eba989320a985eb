// The Preflight panel's on/off switch: it shows whether the front document
// is checked (and, without a document, what new documents start with) and a
// click switches the document's live preflight. The profile drop-down is
// usable only while the document is checked.
#pragma once

#include "host/doc/ActiveSelectionObserver.h"

class IDataBase;

class PreflightUIOnOffButtonObserver : public ActiveSelectionObserver {
public:
  explicit PreflightUIOnOffButtonObserver(IZmUnknown* boss);
  ~PreflightUIOnOffButtonObserver() override;

  void AutoAttach() override;
  void AutoDetach() override;
  void LazyUpdate(ISubject* theSubject, ProtocolID protocol, const LazyNotificationData* data) override;

protected:
  void AttachToSelectionSubject(ISelectionManager* selection) override;
  void DetachFromSelectionSubject(ISelectionManager* selection) override;
  void HandleActiveSelectionChanged() override;
  void HandleSelectionUpdate(ChangeID theChange, ISubject* theSubject, ProtocolID protocol, void* changedBy) override;

private:
  // Text and state for |db| (null: the application's setting), without
  // notification; the drop-down follows; the note is cleared.
  void UpdateOnOffButton(IDataBase* db);

  IDataBase* fDocument = nullptr;  // whose options are followed
};
