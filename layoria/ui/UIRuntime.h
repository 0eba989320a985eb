// What the host's user interface keeps while the application runs: the
// message of the last edit box that refused its text, and the end of the UI
// when the session ends (every window closes, the driver goes).
#pragma once

#include <functional>

#include "host/core/ZmString.h"

class IControlView;

namespace UIRuntime {
// An edit box refused its text with |message| (translated). The message is
// kept for the driver and handed to the reporter, when one is set (the
// alerts of the host show it to the user).
void ReportValidationFailure(IControlView* view, const ZmString& message);
const ZmString& GetValidationMessage();
void ClearValidationMessage();
using ValidationReporter = std::function<void(IControlView* view, const ZmString& message)>;
void SetValidationReporter(ValidationReporter reporter);

// Closes every window and lets the driver go; runs when the session ends.
void Shutdown();
}  // namespace UIRuntime
