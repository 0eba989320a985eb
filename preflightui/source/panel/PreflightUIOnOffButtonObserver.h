// The Preflight panel's on/off switch: it shows whether the front document
// is checked (and, without a document, what new documents start with) and a
// click switches the document's live preflight. The profile drop-down is
// usable only while the document is checked.
#pragma once

#include "preflightui/source/panel/PreflightUIControlObserver.h"

class IDataBase;

class PreflightUIOnOffButtonObserver : public PreflightUIControlObserver {
 public:
  explicit PreflightUIOnOffButtonObserver(IZmUnknown* boss);
  ~PreflightUIOnOffButtonObserver() override;

  void LazyUpdate(ISubject* theSubject, ProtocolID protocol, const LazyNotificationData* data) override;

 protected:
  void AttachToControls(bool attach) override;
  void Refresh() override;
  void HandleSelectionUpdate(ChangeID theChange, ISubject* theSubject, ProtocolID protocol, void* changedBy) override;

 private:
  // Text and state for |db| (null: the application's setting), without
  // notification; the drop-down follows; the note is cleared.
  void UpdateOnOffButton(IDataBase* db);
};
