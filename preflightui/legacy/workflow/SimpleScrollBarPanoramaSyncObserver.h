// Brings the synchroniser of a list view (on the same widget) the changes of
// its scroll bars (a moved bar scrolls the panorama) and of its panorama (a
// scrolled or resized panorama moves and sizes the bars).
#pragma once

#include "host/core/CObserver.h"

class SimpleScrollBarPanoramaSyncObserver : public CObserver {
public:
  explicit SimpleScrollBarPanoramaSyncObserver(IZmUnknown* boss);
  ~SimpleScrollBarPanoramaSyncObserver() override;

  // Attaches to (detaches from) the panorama and bars the synchroniser holds.
  void AutoAttach() override;
  void AutoDetach() override;
  void Update(ChangeID theChange, ISubject* theSubject, ProtocolID protocol, void* changedBy) override;
};
