// The Preflight panel's profile drop-down: it lists the working profile, the
// front document's embedded profile and the application profiles, shows the
// profile the document is checked with, and writes the user's pick into the
// document's options. It follows the application's and the document's
// profiles and options.
#pragma once

#include "host/doc/ActiveSelectionObserver.h"
#include "preflightui/source/panel/PreflightUIProfileMenu.h"

class IPreflightOptions;
class IPreflightProfile;

class PreflightUIProfileSelectorObserver : public ActiveSelectionObserver {
public:
  explicit PreflightUIProfileSelectorObserver(IZmUnknown* boss);
  ~PreflightUIProfileSelectorObserver() override;

  void AutoAttach() override;
  void AutoDetach() override;
  void LazyUpdate(ISubject* theSubject, ProtocolID protocol, const LazyNotificationData* data) override;

  // The list as built (tests read its entries' places).
  const PreflightUIProfileMenu& GetMenu() const { return fMenu; }

protected:
  void AttachToSelectionSubject(ISelectionManager* selection) override;
  void DetachFromSelectionSubject(ISelectionManager* selection) override;
  void HandleActiveSelectionChanged() override;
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
  IDataBase* fDocument = nullptr;  // whose options and profiles are followed
};
