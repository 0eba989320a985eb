// The root of an ordered panel list resource (kPanelOrderListViewImpl on
// kPanelOrderListBoss): after the host's view fields, a count and that many
// panel widget IDs ("data": [{"int32": 2}, {"id": "0x9C05"}, {"id": "0x9C06"}]).
#pragma once

#include <vector>

#include "host/ui/LMControlView.h"

namespace layoria {

class PanelOrderListView final : public LMControlView {
public:
  explicit PanelOrderListView(IZmUnknown* boss) : LMControlView(boss) {}
  void ReadWrite(IZmStream* stream, ImplementationID implementation) override;
  const std::vector<WidgetID>& GetPanelIDs() const { return fPanelIDs; }

private:
  std::vector<WidgetID> fPanelIDs;
};

}  // namespace layoria
