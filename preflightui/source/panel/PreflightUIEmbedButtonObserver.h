// The Preflight panel's embed button: it embeds the profile the front
// document is checked with into the document, which from then on is checked
// with that embedded copy. It is disabled where embedding makes no sense:
// no document, preflight off, the embedded profile already chosen, or a
// built-in profile chosen.
#pragma once

#include "preflightui/source/panel/PreflightUIControlObserver.h"

class IDataBase;

class PreflightUIEmbedButtonObserver : public PreflightUIControlObserver {
 public:
  explicit PreflightUIEmbedButtonObserver(IZmUnknown* boss);
  ~PreflightUIEmbedButtonObserver() override;

  void LazyUpdate(ISubject* theSubject, ProtocolID protocol, const LazyNotificationData* data) override;

 protected:
  void AttachToControls(bool attach) override;
  void Refresh() override;
  void HandleSelectionUpdate(ChangeID theChange, ISubject* theSubject, ProtocolID protocol, void* changedBy) override;

 private:
  bool IsEmbedDisabled(IDataBase* db) const;
  void EmbedProfile(IDataBase* db);
};
