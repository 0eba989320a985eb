// The Preflight panel's own view: it keeps the panel from getting narrower
// than its controls or shorter than a usable errors tree, and lays its
// controls out mirrored in a right-to-left user interface.
#pragma once

#include "host/ui/LMPanelView.h"

class PreflightUIPanelView : public LMPanelView {
public:
  static constexpr ZmReal kMinTreeHeight = 110.0;
  static constexpr ZmReal kMinWidth = 325.0;
  static constexpr ZmReal kFooterAndGaps = 45.0;

  explicit PreflightUIPanelView(IZmUnknown* boss);
  ZmPoint ConstrainDimensions(const ZmPoint& desiredSize) const override;
  void DoPostCreate() override;

private:
  static void MirrorChildren(IControlView* parent);
};
