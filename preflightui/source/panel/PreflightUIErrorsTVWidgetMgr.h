// The errors tree's rows: one row per node, an expander and one cell per
// showing column, laid out by the panel preferences' column widths.
#pragma once

#include "host/ui/tree/CTreeViewWidgetMgr.h"

class IPreflightUIPanelPrefs;

class PreflightUIErrorsTVWidgetMgr : public CTreeViewWidgetMgr {
public:
  static constexpr ZmReal kRowHeight = 22.0;
  static constexpr ZmReal kLeafIndent = 24.0;
  static constexpr ZmReal kParentIndent = 18.0;

  explicit PreflightUIErrorsTVWidgetMgr(IZmUnknown* boss);

  IControlView* CreateWidgetForNode(const NodeID& node) const override;
  WidgetID GetWidgetTypeForNode(const NodeID& node) const override;
  bool ApplyNodeIDToWidget(const NodeID& node, IControlView* widget, int32 message = 0) override;
  ZmReal GetNodeWidgetHeight(const NodeID& node) const override;
  ZmReal GetIndentForNode(const NodeID& node) const override;
  void HideExpanderIfNotExpandable(const NodeID& node, IControlView* widget) override;
  bool FillNodeWidget(const NodeID& node, IControlView* widget) override;

private:
  // |levelIndent| is what the tree took off the row for its level: the cell
  // beside the expander gives it up, so that the other cells stay under
  // their header columns.
  void LayoutRow(IControlView* row, IPreflightUIPanelPrefs* prefs, ZmReal indent, ZmReal levelIndent) const;
};
