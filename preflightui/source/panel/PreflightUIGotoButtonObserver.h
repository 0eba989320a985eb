// The next and previous arrows below the errors tree: a press selects the
// neighbouring problem among the selected one's siblings (within the
// rows-per-error limit), scrolls it into view and, when the problem has a
// place in the layout, takes the user there. Each arrow is enabled only
// while it can move the selection.
#pragma once

#include "host/core/CObserver.h"

class IPreflightUIPanelData;

class PreflightUIGotoButtonObserver : public CObserver {
public:
  explicit PreflightUIGotoButtonObserver(IZmUnknown* boss);

  void AutoAttach() override;
  void AutoDetach() override;
  void Update(ChangeID theChange, ISubject* theSubject, ProtocolID protocol, void* changedBy) override;

private:
  bool IsNextButton() const;
  void FollowSubjects(bool attach);
  void UpdateEnabledState(IPreflightUIPanelData* data);
  void Go(IPreflightUIPanelData* data);
};
