// Keyboard focus and mouse tracking.
//
// The keyboard focus is one event handler per window. Mouse tracking
// captures the mouse for one handler: until tracking ends, every mouse event
// of the window (moves, drags, buttons, the wheel) goes to that handler
// only. A handler that takes a button down has the mouse captured until the
// button comes up without asking; BeginMouseTracking keeps it longer.
#pragma once

#include "host/core/HostAPI.h"
#include "host/core/ZmTypes.h"
#include "host/ui/IEvent.h"

class IEventHandler;
class IZmUnknown;

namespace EventUtils {
// Moves the keyboard focus of the window that holds |handler|'s widget to
// |handler| (null clears it). False when the widget is in no window, cannot
// have the focus, or the current focus will not give it up.
HOST_API bool SetKeyFocus(IEventHandler* handler);
// The handler with the keyboard focus in the window that holds |widget|
// (not counted), or null.
HOST_API IEventHandler* GetKeyFocus(const IZmUnknown* widget);
HOST_API bool HasKeyFocus(const IEventHandler* handler);

HOST_API void BeginMouseTracking(IEventHandler* handler);
HOST_API void EndMouseTracking(IEventHandler* handler);
HOST_API bool IsMouseTracking(const IEventHandler* handler);

// The modifier keys held with the event being handled (a button pressed by
// a click with Alt held, say); kNoModifiers outside an event.
HOST_API EventModifiers GetCurrentModifiers();
}  // namespace EventUtils
