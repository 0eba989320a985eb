// Keeps the errors tree's header, its preferences and its rows in step: the
// user's divider drags become the preferences' widths, and every change of
// the preferences lays the header out again and refills the rows.
#pragma once

#include "host/core/CObserver.h"

class IControlView;
class IPreflightUIPanelPrefs;

class PreflightUIErrorsTVObserver : public CObserver {
public:
  explicit PreflightUIErrorsTVObserver(IZmUnknown* boss);
  ~PreflightUIErrorsTVObserver() override;

  void AutoAttach() override;
  void AutoDetach() override;
  void Update(ChangeID theChange, ISubject* theSubject, ProtocolID protocol, void* changedBy) override;

private:
  IControlView* QueryHeader() const;
  void LayoutHeader(IPreflightUIPanelPrefs* prefs);
  void RefreshRows();
};
