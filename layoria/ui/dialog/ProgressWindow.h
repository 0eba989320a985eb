// Progress bars shown in a window of their own (the host's progress view):
// the title, the bar and the item being worked on. The user interface sets
// it as the progress display (ProgressDisplays::SetDisplay).
#pragma once

#include "host/core/InterfacePtr.h"
#include "host/ui/IWindow.h"
#include "host/ui/dialog/RangeProgressBar.h"
#include "layoria/core/LayoriaAPI.h"

namespace layoria {

class LAYORIA_API ProgressWindowDisplay final : public ProgressDisplay {
public:
  ProgressWindowDisplay();
  ~ProgressWindowDisplay() override;
  void ProgressStarted(const RangeProgressBar& bar) override;
  void ProgressChanged(const RangeProgressBar& bar) override;
  void ProgressEnded(const RangeProgressBar& bar) override;
  // The open window (not counted; null between bars).
  IWindow* GetWindow() const { return fWindow.get(); }

private:
  void Show(const RangeProgressBar& bar);
  InterfacePtr<IWindow> fWindow;
  const RangeProgressBar* fBar = nullptr;
};

}  // namespace layoria
