// The Preflight panel's profile drop-down: it lists the working profile, the
// front document's embedded profile and the application profiles, shows the
// profile the document is checked with, and writes the user's pick into the
// document's options. It follows the application's and the document's
// profiles and options.
#pragma once

#include "preflightui/source/panel/PreflightUIControlObserver.h"
#include "preflightui/source/panel/PreflightUIProfileMenu.h"

class IPreflightOptions;
class IPreflightProfile;

class PreflightUIProfileSelectorObserver : public PreflightUIControlObserver {
public:
  explicit PreflightUIProfileSelectorObserver(IZmUnknown* boss);
  ~PreflightUIProfileSelectorObserver() override;

  void LazyUpdate(ISubject* theSubject, ProtocolID protocol, const LazyNotificationData* data) override;


protected:
  void AttachToControls(bool attach) override;
  void Refresh() override;
  void HandleSelectionUpdate(ChangeID theChange, ISubject* theSubject, ProtocolID protocol, void* changedBy) override;

private:
  // The front document's database; asserted to be the followed selection's.
  IDataBase* FrontDocument() const;
  void BuildProfileList(const IPreflightProfile* profileToSelect, bool notify);
  // Builds the list again around the profile the front document is checked with.
  void Rebuild(bool notify);
  void HandlePick(int32 selIndex);
  void HandleOptionsChange(const IPreflightOptions* options);
  void UpdateEmbedButton(int32 selIndex);

  PreflightUIProfileMenu fMenu;
};
