// CTreeViewWidgetMgr: the host's widget manager and the base of plug-in
// ones. Its defaults:
//
//   CreateWidgetForNode   the row of the registered style whose widget type
//                         is the node's (else the first registered style,
//                         else the host's row: expander and name text)
//   GetWidgetTypeForNode  the first registered style's type (the host
//                         row's without styles)
//   ApplyNodeIDToWidget   records the node in the row (ITreeNodeIDData),
//                         sets the expander's state, hides it for a node
//                         without children, moves the row further in by
//                         GetIndentForNode (its left edge moves right; in a
//                         right-to-left interface the row is mirrored once
//                         and its right edge moves left), then FillNodeWidget
//   FillNodeWidget        the name text (kTreeNodeNameWidgetID) shows the
//                         node's description
//   GetNodeWidgetHeight   the height of the row made for the node's type
//                         (measured once per type), else 20
//   GetIndentForNode      0: nothing beyond the indent of the row's level,
//                         which the tree view manager gives every row
//                         (CTreeViewMgr::kIndentPerLevel) before applying it
//
// A plug-in overrides what it needs and calls the base for the rest:
//
//   class MyTVWidgetMgr : public CTreeViewWidgetMgr {
//   public:
//     using CTreeViewWidgetMgr::CTreeViewWidgetMgr;
//     void RegisterStyles() override { RegisterStyleWidget(kMyRowType, 5050, kMyPluginID); }
//     bool FillNodeWidget(const NodeID& node, IControlView* row) override { ... }
//   };
#pragma once

#include <map>
#include <vector>

#include "host/core/CZmUnknown.h"
#include "host/core/HostAPI.h"
#include "host/ui/tree/ITreeViewWidgetMgr.h"

class ITreeViewHierarchyAdapter;
class ITreeViewMgr;

class HOST_API CTreeViewWidgetMgr : public CZmUnknown<ITreeViewWidgetMgr> {
public:
  explicit CTreeViewWidgetMgr(IZmUnknown* boss);
  ~CTreeViewWidgetMgr() override;

  static constexpr ZmReal kDefaultNodeWidgetHeight = 20.0;

  IControlView* CreateWidgetForNode(const NodeID& node) const override;
  WidgetID GetWidgetTypeForNode(const NodeID& node) const override;
  bool ApplyNodeIDToWidget(const NodeID& node, IControlView* widget, int32 message = 0) override;
  ZmReal GetNodeWidgetHeight(const NodeID& node) const override;
  ZmReal GetIndentForNode(const NodeID& node) const override;
  void HideExpanderIfNotExpandable(const NodeID& node, IControlView* widget) override;
  bool FillNodeWidget(const NodeID& node, IControlView* widget) override;
  void RegisterStyles() override;
  ZmReal GetTreeViewWidth() const override;

protected:
  // A row style: rows of |widgetType| are made from view |rsrcID| of
  // |plugin| (in the UI locale).
  void RegisterStyleWidget(WidgetID widgetType, RsrcID rsrcID, PluginID plugin);
  // The row made from the style of |widgetType| (null when none is
  // registered), with one reference.
  IControlView* CreateStyleWidget(WidgetID widgetType) const;
  // The tree's adapter and manager (new references; null when missing).
  ITreeViewHierarchyAdapter* QueryHierarchyAdapter() const;
  ITreeViewMgr* QueryTreeViewMgr() const;
  // How deep |node| lies: 1 for the root's children.
  int32 GetNodeDepth(const NodeID& node) const;
  // How far the tree moved |node|'s row in for its level before applying it
  // (CTreeViewMgr::kIndentPerLevel a level). Rows whose cells line up with
  // a column header take it off their leading cell.
  ZmReal GetLevelIndent(const NodeID& node) const;

private:
  struct Style {
    WidgetID fWidgetType;
    RsrcID fRsrcID;
    PluginID fPlugin;
  };
  const Style* FindStyle(WidgetID widgetType) const;

  std::vector<Style> fStyles;
  mutable std::map<WidgetID, ZmReal> fHeights;
};
