// Implementation IDs of the book panel and the current-book service.
#pragma once

#include "host/core/ZmTypes.h"

constexpr ImplementationID kCurrentBookServiceImpl = 0x4220;
constexpr ImplementationID kBookPanelObserverImpl = 0x4221;
constexpr ImplementationID kBookPanelListViewImpl = 0x4222;
constexpr ImplementationID kBookPanelListEventHandlerImpl = 0x4223;
