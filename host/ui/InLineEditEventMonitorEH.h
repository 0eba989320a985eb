// InLineEditEventMonitorEH: the event handler of an in-line field. Keys the
// editing widget leaves alone come to it: Return, Enter and Tab end the
// edit keeping the text, Escape ends it dropping the text.
#pragma once

#include "host/core/HostAPI.h"
#include "host/ui/LMControlEventHandler.h"

class HOST_API InLineEditEventMonitorEH : public LMControlEventHandler {
 public:
  explicit InLineEditEventMonitorEH(IZmUnknown* boss) : LMControlEventHandler(boss) {}

  bool KeyDown(IEvent* e) override;
};
