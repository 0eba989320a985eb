// Keyboard focus and mouse tracking.
//
// The keyboard focus is one event handler per window. Mouse tracking
// captures the mouse for one handler: until tracking ends, every mouse event
// of the window (moves, drags, buttons, the wheel) goes to that handler
// only. A handler that takes a button down has the mouse captured until the
// button comes up without asking; BeginMouseTracking keeps it longer.
#pragma once

#include "host/core/ZmTypes.h"

class IEventHandler;
class IZmUnknown;

namespace EventUtils {
// Moves the keyboard focus of the window that holds |handler|'s widget to
// |handler| (null clears it). False when the widget is in no window, cannot
// have the focus, or the current focus will not give it up.
bool SetKeyFocus(IEventHandler* handler);
// The handler with the keyboard focus in the window that holds |widget|
// (not counted), or null.
IEventHandler* GetKeyFocus(const IZmUnknown* widget);
bool HasKeyFocus(const IEventHandler* handler);

void BeginMouseTracking(IEventHandler* handler);
void EndMouseTracking(IEventHandler* handler);
bool IsMouseTracking(const IEventHandler* handler);
}  // namespace EventUtils
