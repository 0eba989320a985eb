/*
 * Answers with the one service ID shared by the column providers, under which a provider boss
 * carrying this implementation can be looked up.
 */
#include "preflightui/source/panel/PreflightUIErrorInfoService.h"

#include "plugin/ImplementationRegistry.h"
#include "plugin/PrelumenImplIDs.h"
#include "preflightui/source/panel/PreflightUIPanelIDs.h"

CREATE_ZMINTERFACE(PreflightUIErrorInfoService, kPreflightUIErrorInfoServiceImpl)

PreflightUIErrorInfoService::PreflightUIErrorInfoService(IZmUnknown* boss) : CServiceProvider(boss) {}

ServiceID PreflightUIErrorInfoService::GetServiceID() { return kPreflightUIErrorInfoService; }
