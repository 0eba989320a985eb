// Saving the front document's preflight report from a menu: the results the
// Preflight panel shows (or, without the panel, the document's complete
// results), the file the user chooses through the save dialog, and the
// engine's report writer.
#pragma once

#include "host/core/ZmTypes.h"

class IPreflightResults;

namespace PreflightUIReportSaver {
// Whether there are results to report on.
bool CanSaveReport();
// Asks for the file and writes the report; nothing happens without
// results or when the user cancels. kSuccess, kCancel or the writer's error.
ErrorCode SaveReport();
// The results a report would be written for (new reference), or null.
IPreflightResults* QueryReportResults();
}  // namespace PreflightUIReportSaver
