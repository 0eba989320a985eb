// ISessionUIState: facts of the session's user interface that plug-ins read
// (on the session boss).
//
// - Dismissing dialogs: while the session runs without a person to answer
//   (a batch run), dialogs that would wait for the user are closed at once
//   by the code that opens them.
// - Busy: while a long operation holds the session, the application menus
//   that start other work are disabled.
#pragma once

#include "host/core/HostAPI.h"
#include "host/core/IZmUnknown.h"
#include "host/ui/dialog/DialogIDs.h"

class ISessionUIState : public IZmUnknown {
public:
  enum : InterfaceID { kDefaultIID = IID_ISESSIONUISTATE };

  virtual bool IsDismissingDialogs() const = 0;
  virtual void SetDismissingDialogs(bool dismissing) = 0;
  virtual bool IsBusy() const = 0;
  virtual void SetBusy(bool busy) = 0;

protected:
  ~ISessionUIState() override = default;
};

namespace SessionUIState {
// The session's state (new reference), null without a session.
HOST_API ISessionUIState* Query();
}  // namespace SessionUIState
