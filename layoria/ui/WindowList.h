// The open windows, front to back; each holds a reference while it is open.
#pragma once

#include <vector>

#include "host/core/InterfacePtr.h"
#include "host/ui/IWindow.h"

namespace WindowList {
void Add(IWindow* window);      // at the front
void Remove(IWindow* window);
void MoveToFront(IWindow* window);
const std::vector<InterfacePtr<IWindow>>& All();
// Brings every open window's picture up to date.
void UpdateAll();
}  // namespace WindowList
