// The host's IPanelControlData (kPanelControlDataImpl).
#pragma once

#include <vector>

#include "host/core/CZmUnknown.h"
#include "host/core/InterfacePtr.h"
#include "host/ui/IControlView.h"
#include "host/ui/IPanelControlData.h"

namespace layoria {

// Owns its children through counted references, while a child reaches its panel's boss by the
// IWidgetParent link; the destructor clears those links.
class PanelControlData final : public CZmUnknown<IPanelControlData> {
public:
  explicit PanelControlData(IZmUnknown* boss);
  ~PanelControlData() override;

  int32 Length() const override { return static_cast<int32>(fChildren.size()); }
  IControlView* GetWidget(int32 index) const override;
  int32 GetIndex(const IControlView* child) const override;
  IControlView* FindWidget(WidgetID widgetID, int32 depth = kSearchAllLevels) const override;
  void AddWidget(IControlView* child, bool invalidate = true) override;
  void InsertWidget(IControlView* child, int32 index, bool invalidate = true) override;
  bool RemoveWidget(int32 index, bool invalidate = true) override;
  bool RemoveWidget(IControlView* child, bool invalidate = true) override;
  bool RemoveAndDeleteWidget(int32 index, bool invalidate = true) override;
  void RemoveAllWidgets(bool invalidate = true) override;

private:
  // In child order, so a position here is the widget index. RemoveWidget uses the entries untested
  // and counts on InsertWidget having refused null.
  std::vector<InterfacePtr<IControlView>> fChildren;
};

}  // namespace layoria
