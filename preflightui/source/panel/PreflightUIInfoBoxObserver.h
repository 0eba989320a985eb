// Keeps the info box on the selected problem: whenever the tree's
// selection, the panel's data (a refresh), the profile drop-down or the
// layout's selection changes, the box's text becomes the selected record's
// description (empty without one), and its lines are broken again.
#pragma once

#include "host/doc/ActiveSelectionObserver.h"

class PreflightUIInfoBoxObserver : public ActiveSelectionObserver {
public:
  explicit PreflightUIInfoBoxObserver(IZmUnknown* boss);

  void AutoAttach() override;
  void AutoDetach() override;

protected:
  void HandleActiveSelectionChanged() override;
  void AttachToSelectionSubject(ISelectionManager* selection) override;
  void DetachFromSelectionSubject(ISelectionManager* selection) override;
  void HandleSelectionUpdate(ChangeID theChange, ISubject* theSubject, ProtocolID protocol, void* changedBy) override;

private:
  // The subjects followed besides the active selection, in attach order.
  void AttachToPanel(bool attach);
  void Refresh();
};
