/*
 * Gives the run's single UI state to callers that hold no pointer to it: each static function
 * looks the runtime up in the run's context anew. When none is found, the setters do nothing and
 * the getters answer an empty message or null. The driver boss is made on the first request and
 * kept until Close.
 */
#include "layoria/ui/UIRuntime.h"

#include "host/core/IObjectModel.h"
#include "host/ui/UIIDs.h"
#include "host/ui/WindowUtils.h"
#include "layoria/core/RunContext.h"

namespace layoria {

LAYORIA_RUN_REGISTRY(UIRuntime, RunRank::kUserInterface);

namespace {
UIRuntime* Running() { return RunContext::Find<UIRuntime>(); }
}  // namespace

void UIRuntime::ReportValidationFailure(IControlView* view, const ZmString& message) {
  UIRuntime* runtime = Running();
  if (!runtime) return;
  runtime->fMessage = message;
  if (runtime->fReporter) runtime->fReporter(view, message);
}

const ZmString& UIRuntime::GetValidationMessage() {
  static const ZmString kNone;
  const UIRuntime* runtime = Running();
  return runtime ? runtime->fMessage : kNone;
}

void UIRuntime::ClearValidationMessage() {
  if (UIRuntime* runtime = Running()) runtime->fMessage = ZmString();
}

void UIRuntime::SetValidationReporter(ValidationReporter reporter) {
  if (UIRuntime* runtime = Running()) runtime->fReporter = std::move(reporter);
}

IZmUnknown* UIRuntime::GetDriverBoss() {
  UIRuntime* runtime = Running();
  if (!runtime) return nullptr;
  if (!runtime->fDriverBoss) runtime->fDriverBoss.reset(::CreateObject(kUIDriverBoss, IID_IUNKNOWN));
  return runtime->fDriverBoss.get();
}

// The windows go first, while the driver is still kept. The message is cleared last, so one
// reported during the closing is dropped too.
void UIRuntime::Close() {
  WindowUtils::CloseAllWindows();
  InterfacePtr<IZmUnknown> driver = std::move(fDriverBoss);  // its parts may ask for the runtime while they go
  driver.reset();
  fMessage = ZmString();
}

}  // namespace layoria
