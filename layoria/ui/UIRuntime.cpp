#include "layoria/ui/UIRuntime.h"

#include "host/core/CoreIDs.h"
#include "host/ui/UIIDs.h"
#include "host/ui/WindowUtils.h"
#include "layoria/core/Boss.h"
#include "layoria/core/BossLifecycle.h"
#include "layoria/ui/UIDriver.h"

namespace {
ZmString& Message() {
  static ZmString message;
  return message;
}
UIRuntime::ValidationReporter& Reporter() {
  static UIRuntime::ValidationReporter reporter;
  return reporter;
}

// The UI ends while the session boss is dying, before the object model
// goes: windows hold widget bosses that must die first.
[[maybe_unused]] const bool gListening = [] {
  BossLifecycle::AddDyingListener([](Boss* dying) {
    if (dying->GetClass() == kSessionBoss) UIRuntime::Shutdown();
  });
  return true;
}();
}  // namespace

void UIRuntime::ReportValidationFailure(IControlView* view, const ZmString& message) {
  Message() = message;
  if (Reporter()) Reporter()(view, message);
}

const ZmString& UIRuntime::GetValidationMessage() { return Message(); }
void UIRuntime::ClearValidationMessage() { Message() = ZmString(); }
void UIRuntime::SetValidationReporter(ValidationReporter reporter) { Reporter() = std::move(reporter); }

void UIRuntime::Shutdown() {
  WindowUtils::CloseAllWindows();
  UIDriver::ReleaseInstance();
  ClearValidationMessage();
}
