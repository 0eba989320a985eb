/*
 * Keeps the open windows in one vector, front to back, on the running host's context. The static
 * functions look the list up through Running() on each call, so they do nothing, or see an empty
 * list, when no host runs. Add and MoveToFront both ask FrontOf for the position, which keeps
 * document windows behind the others.
 */
#include "layoria/ui/WindowList.h"

#include <algorithm>

#include "host/core/DebugAssert.h"
#include "host/ui/panel/IDocumentWindow.h"
#include "layoria/core/RunContext.h"

namespace layoria {

LAYORIA_RUN_REGISTRY(WindowList, RunRank::kUserInterface);

namespace {
WindowList* Running() { return RunContext::Find<WindowList>(); }
}  // namespace

WindowList::~WindowList() {
  // The user interface closes every window before the session ends.
  ZmAssert(fWindows.empty(), "WindowList: windows are still open when the run ends");
}

std::vector<InterfacePtr<IWindow>>::iterator WindowList::Find(IWindow* window) {
  return std::find_if(fWindows.begin(), fWindows.end(), [&](const auto& w) { return w.get() == window; });
}

namespace {
bool IsDocumentWindow(const IWindow* window) {
  InterfacePtr<IDocumentWindow> parts(window, IID_IDOCUMENTWINDOW);
  return parts != nullptr;
}
}  // namespace

std::vector<InterfacePtr<IWindow>>::iterator WindowList::FrontOf(const IWindow* window) {
  // Document windows are the back layer: every other window stays above them.
  if (!IsDocumentWindow(window)) return fWindows.begin();
  // Gives end() when no document window is listed, so the first one goes to the very back.
  return std::find_if(fWindows.begin(), fWindows.end(), [](const auto& w) { return IsDocumentWindow(w.get()); });
}

void WindowList::Add(IWindow* window) {
  WindowList* list = Running();
  if (!window) return;
  if (!list) {
    ZmAssertFail("WindowList: no host runs; the window cannot open");
    return;
  }
  // A window already listed keeps its place; adding it again doesn't raise it.
  if (list->Find(window) != list->fWindows.end()) return;
  InterfacePtr<IWindow> held;
  held.reset(window, true);
  list->fWindows.insert(list->FrontOf(window), std::move(held));
}

void WindowList::Remove(IWindow* window) {
  WindowList* list = Running();
  if (!list) return;
  auto it = list->Find(window);
  if (it == list->fWindows.end()) return;
  InterfacePtr<IWindow> last = std::move(*it);  // released after the list is consistent
  list->fWindows.erase(it);
}

void WindowList::MoveToFront(IWindow* window) {
  WindowList* list = Running();
  if (!list) return;
  auto it = list->Find(window);
  if (it == list->fWindows.end() || it == list->fWindows.begin()) return;
  InterfacePtr<IWindow> held = std::move(*it);
  list->fWindows.erase(it);
  // FrontOf runs after the erase because the erase invalidates iterators. With panel P and
  // documents D1, D2, raising D2 leaves [P, D1], finds D1 and gives [P, D2, D1].
  list->fWindows.insert(list->FrontOf(window), std::move(held));
  window->InvalidateAll();
}

const std::vector<InterfacePtr<IWindow>>& WindowList::All() {
  static const std::vector<InterfacePtr<IWindow>> kNone;
  const WindowList* list = Running();
  return list ? list->fWindows : kNone;
}

void WindowList::UpdateAll() {
  // A copy, so an Update that opens or closes windows can't invalidate this loop.
  const std::vector<InterfacePtr<IWindow>> windows = All();
  for (const auto& window : windows)
    if (window->NeedsUpdate()) window->Update();
}

}  // namespace layoria
