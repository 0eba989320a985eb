// The open windows of the run, front to back; each holds a reference while
// it is open. Document windows are the back layer: one that opens or comes
// forward goes in front of the other document windows, behind the rest. The run's context keeps the list; without a running host no
// window is open.
#pragma once

#include "layoria/core/LayoriaAPI.h"

#include <vector>

#include "host/core/InterfacePtr.h"
#include "host/ui/IWindow.h"
#include "layoria/core/RunRegistry.h"

namespace layoria {

class LAYORIA_API WindowList final : public RunRegistry {
public:
  static void Add(IWindow* window);  // at the front
  static void Remove(IWindow* window);
  static void MoveToFront(IWindow* window);
  static const std::vector<InterfacePtr<IWindow>>& All();
  // Brings every open window's picture up to date.
  static void UpdateAll();

  ~WindowList() override;

private:
  std::vector<InterfacePtr<IWindow>>::iterator Find(IWindow* window);
  // Where |window| goes when it comes to the front.
  std::vector<InterfacePtr<IWindow>>::iterator FrontOf(const IWindow* window);

  std::vector<InterfacePtr<IWindow>> fWindows;
};

}  // namespace layoria
