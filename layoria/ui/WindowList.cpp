/*
 * Keeps the open windows in one function-local list, with the frontmost window first. Adding,
 * removing and raising look a window up by its pointer, so a window is listed at most once, and
 * updating runs over a copy.
 */
#include "layoria/ui/WindowList.h"

#include <algorithm>

namespace {
std::vector<InterfacePtr<IWindow>>& Windows() {
  static std::vector<InterfacePtr<IWindow>> windows;
  return windows;
}

std::vector<InterfacePtr<IWindow>>::iterator Find(IWindow* window) {
  auto& all = Windows();
  return std::find_if(all.begin(), all.end(), [&](const auto& w) { return w.get() == window; });
}
}  // namespace

void WindowList::Add(IWindow* window) {
  if (!window || Find(window) != Windows().end()) return;
  InterfacePtr<IWindow> held;
  held.reset(window, true);
  Windows().insert(Windows().begin(), std::move(held));
}

void WindowList::Remove(IWindow* window) {
  auto it = Find(window);
  if (it == Windows().end()) return;
  InterfacePtr<IWindow> last = std::move(*it);  // released after the list is consistent
  Windows().erase(it);
}

void WindowList::MoveToFront(IWindow* window) {
  auto it = Find(window);
  if (it == Windows().end() || it == Windows().begin()) return;
  // Taken out of the list before the erase, so the window keeps its reference while it is in
  // neither place.
  InterfacePtr<IWindow> held = std::move(*it);
  Windows().erase(it);
  Windows().insert(Windows().begin(), std::move(held));
  window->InvalidateAll();
}

const std::vector<InterfacePtr<IWindow>>& WindowList::All() { return Windows(); }

void WindowList::UpdateAll() {
  // A copy, so that an Update which opens or closes windows can't upset the loop.
  const std::vector<InterfacePtr<IWindow>> windows = Windows();
  for (const auto& window : windows)
    if (window->NeedsUpdate()) window->Update();
}
