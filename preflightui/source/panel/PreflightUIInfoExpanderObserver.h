// The info box's disclosure button: a click shows the box (icon 260) or
// hides it (icon 259, 308 right to left), and the panel grows or shrinks by
// the box's height so that the errors tree keeps its size.
#pragma once

#include "host/core/CObserver.h"
#include "host/core/ZmReal.h"

class PreflightUIInfoExpanderObserver : public CObserver {
public:
  static constexpr ZmReal kInfoBoxHeight = 84.0;

  explicit PreflightUIInfoExpanderObserver(IZmUnknown* boss);

  void AutoAttach() override;
  void AutoDetach() override;
  void Update(ChangeID theChange, ISubject* theSubject, ProtocolID protocol, void* changedBy) override;

private:
  void ShowInfoBox(bool show);
};
