// The rows of the profile list (view 5050): each shows its profile's name,
// the embedded profile's in the emphasis font and underlined.
#pragma once

#include "host/ui/tree/CTreeViewWidgetMgr.h"

class ProfileDlgProfileListTVWidgetMgr : public CTreeViewWidgetMgr {
 public:
  explicit ProfileDlgProfileListTVWidgetMgr(IZmUnknown* boss) : CTreeViewWidgetMgr(boss) {}

  bool FillNodeWidget(const NodeID& node, IControlView* widget) override;
  void RegisterStyles() override;
};
