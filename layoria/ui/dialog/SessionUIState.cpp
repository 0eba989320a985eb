// The session's UI facts (kSessionUIStateImpl on kSessionBoss).
#include "host/ui/dialog/ISessionUIState.h"

#include "host/core/CZmUnknown.h"
#include "host/core/ISession.h"
#include "layoria/core/HostImplementations.h"

using namespace layoria;

namespace {
// Plain flags, not counters: two calls of SetBusy(true) are undone by one SetBusy(false). Both
// start false and live only in this object's memory.
class SessionUIStateImpl final : public CZmUnknown<ISessionUIState> {
public:
  explicit SessionUIStateImpl(IZmUnknown* boss) : CZmUnknown<ISessionUIState>(boss) {}
  bool IsDismissingDialogs() const override { return fDismissing; }
  void SetDismissingDialogs(bool dismissing) override { fDismissing = dismissing; }
  bool IsBusy() const override { return fBusy; }
  void SetBusy(bool busy) override { fBusy = busy; }

private:
  bool fDismissing = false;
  bool fBusy = false;
};
}  // namespace

LAYORIA_REGISTER_IMPL(SessionUIStateImpl, kSessionUIStateImpl);

// The interface is looked up anew on each call. Null comes back when there is no session, so
// callers test the result before using it.
ISessionUIState* SessionUIState::Query() {
  ISession* session = GetExecutionContextSession();
  return session ? static_cast<ISessionUIState*>(session->QueryInterface(IID_ISESSIONUISTATE)) : nullptr;
}
