/*
 * Carries requests about keyboard focus and mouse tracking from a widget's event handler to the
 * window that contains the widget. The state itself is held by the window, and each call looks the
 * window up afresh. A handler without a window gets false or null, or the call does nothing.
 */
#include "host/ui/EventUtils.h"

#include "host/core/InterfacePtr.h"
#include "host/ui/IEventHandler.h"
#include "host/ui/IWindow.h"
#include "host/ui/WindowUtils.h"
#include "layoria/ui/Window.h"

using namespace layoria;

namespace {
Window* WindowOfHandler(const IZmUnknown* handler) {
  InterfacePtr<IWindow> window(WindowUtils::QueryWindowOf(handler));
  return Window::From(window.get());  // alive: it holds the widget
}
}  // namespace

bool EventUtils::SetKeyFocus(IEventHandler* handler) {
  Window* window = WindowOfHandler(handler);
  return window && window->SetKeyFocus(handler);
}

// Answers for the whole window of the widget, so the result may be the handler of a different
// widget.
IEventHandler* EventUtils::GetKeyFocus(const IZmUnknown* widget) {
  Window* window = WindowOfHandler(widget);
  return window ? window->GetKeyFocus() : nullptr;
}

bool EventUtils::HasKeyFocus(const IEventHandler* handler) {
  // The null test matters: with no focus in the window GetKeyFocus gives null, which would equal a
  // null handler.
  return handler && GetKeyFocus(handler) == handler;
}

void EventUtils::BeginMouseTracking(IEventHandler* handler) {
  if (Window* window = WindowOfHandler(handler)) window->BeginMouseTracking(handler);
}

void EventUtils::EndMouseTracking(IEventHandler* handler) {
  if (Window* window = WindowOfHandler(handler)) window->EndMouseTracking(handler);
}

bool EventUtils::IsMouseTracking(const IEventHandler* handler) {
  Window* window = WindowOfHandler(handler);
  return window && window->IsMouseTracking(handler);
}

EventModifiers EventUtils::GetCurrentModifiers() { return Window::GetDispatchingModifiers(); }
