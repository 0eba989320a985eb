// What the host's user interface keeps while the application runs: the
// message of the last edit box that refused its text, the UI driver's boss,
// and the end of the UI when the application ends (every window closes, the
// driver goes). The run's context keeps it.
#pragma once

#include <functional>

#include "host/core/InterfacePtr.h"
#include "host/core/ZmString.h"
#include "layoria/core/RunRegistry.h"

class IControlView;

namespace layoria {

class UIRuntime final : public RunRegistry {
public:
  // An edit box refused its text with |message| (translated). The message is
  // kept for the driver and handed to the reporter, when one is set (the
  // alerts of the host show it to the user).
  static void ReportValidationFailure(IControlView* view, const ZmString& message);
  static const ZmString& GetValidationMessage();
  static void ClearValidationMessage();
  using ValidationReporter = std::function<void(IControlView* view, const ZmString& message)>;
  static void SetValidationReporter(ValidationReporter reporter);

  // The run's driver boss (kUIDriverBoss), made on first use (not counted);
  // null when no host runs.
  static IZmUnknown* GetDriverBoss();

  // Closes every window and lets the driver go; runs when the application
  // ends, before its engines stop and its session ends.
  void Close() override;

private:
  ZmString fMessage;
  ValidationReporter fReporter;
  InterfacePtr<IZmUnknown> fDriverBoss;
};

}  // namespace layoria
