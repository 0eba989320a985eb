// The profile drop-down of a document window's status widget: the same
// list and the same picking as the Preflight panel's drop-down, for the
// document of the window that holds it rather than the front document.
#pragma once

#include "host/core/CObserver.h"
#include "preflightui/source/panel/PreflightUIProfileMenu.h"

class IDataBase;

class PreflightUIProfileNameObserver : public CObserver {
public:
  explicit PreflightUIProfileNameObserver(IZmUnknown* boss);
  ~PreflightUIProfileNameObserver() override;

  void AutoAttach() override;
  void AutoDetach() override;
  void Update(ChangeID theChange, ISubject* theSubject, ProtocolID protocol, void* changedBy) override;
  void LazyUpdate(ISubject* theSubject, ProtocolID protocol, const LazyNotificationData* data) override;


private:
  // The document of the window that holds the drop-down, null outside one.
  IDataBase* WindowDocument() const;
  // Builds the list around the profile the document is checked with.
  void Rebuild();

  PreflightUIProfileMenu fMenu;
  IDataBase* fDocument = nullptr;  // followed since AutoAttach
};
