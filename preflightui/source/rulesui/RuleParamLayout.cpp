#include "preflightui/source/rulesui/RuleParamLayout.h"

#include <algorithm>
#include <vector>

#include "host/core/InterfacePtr.h"
#include "host/ui/IControlView.h"
#include "host/ui/IPanelControlData.h"
#include "preflightui/source/rulesui/IProfileDlgRuleDataPanelHandler.h"

namespace RuleParamLayout {
namespace {
std::vector<IControlView*> Children(const IControlView* panel) {
  std::vector<IControlView*> children;
  InterfacePtr<IPanelControlData> data(panel, IID_IPANELCONTROLDATA);
  for (int32 i = 0; data && i < data->Length(); ++i)
    if (IControlView* child = data->GetWidget(i)) children.push_back(child);
  return children;
}

IControlView* Child(const IControlView* panel, WidgetID widgetID) {
  for (IControlView* child : Children(panel))
    if (child->GetWidgetID() == widgetID) return child;
  return nullptr;
}

bool IsArea(WidgetID id) {
  return id == kProfileDlgRuleSameLineAreaWID || id == kProfileDlgRuleCheckBoxChildAreaWID ||
         id == kProfileDlgRuleDropdownChildAreaWID || id == kProfileDlgRuleParamChildrenWID;
}

// Rows and pair panels are laid out; anything else (a rule's own panel, the
// edge link) keeps its size.
bool IsLaidOut(const IControlView* view) {
  return view->GetWidgetID() == kProfileDlgRuleCheckBoxPairPanelWID ||
         InterfacePtr<IProfileDlgRuleDataPanelHandler>(view, IID_IPROFILEDLGRULEDATAPANELHANDLER);
}

// Gives |view| its frame. The children of a panel keep theirs: they are
// placed by the layout, not by their bindings.
void Place(IControlView* view, ZmReal left, ZmReal top, ZmReal width, ZmReal height) {
  const std::vector<IControlView*> children = Children(view);
  std::vector<ZmRect> frames;
  for (IControlView* child : children) frames.push_back(child->GetFrame());
  view->SetFrame(ZmRect(left, top, left + std::max(0.0, width), top + std::max(0.0, height)), false);
  for (std::size_t i = 0; i < children.size(); ++i) children[i]->SetFrame(frames[i], false);
}

// Places the visible line widgets left to right, centred on the line;
// returns where the next one would go.
ZmReal PlaceLine(const IControlView* row, bool* hasLine) {
  ZmReal x = 0.0;
  *hasLine = false;
  for (IControlView* child : Children(row)) {
    if (IsArea(child->GetWidgetID()) || !child->IsVisible()) continue;
    const ZmRect f = child->GetFrame();
    Place(child, x, (kLineHeight - f.Height()) / 2.0, f.Width(), f.Height());
    x += f.Width() + kGap;
    *hasLine = true;
  }
  return x;
}

// Gives the labels of edit box rows one width, so that their boxes line up.
void AlignLabels(const std::vector<IControlView*>& rows) {
  std::vector<IControlView*> labels;
  for (IControlView* row : rows) {
    if (row->GetWidgetID() != kProfileDlgRuleEditboxRowWID) return;
    if (IControlView* label = Child(row, kProfileDlgRuleEditboxLabelWID)) labels.push_back(label);
  }
  ZmReal widest = 0.0;
  for (IControlView* label : labels) widest = std::max(widest, label->GetFrame().Width());
  for (IControlView* label : labels) {
    const ZmRect f = label->GetFrame();
    label->SetFrame(ZmRect(f.Left(), f.Top(), f.Left() + widest, f.Bottom()), false);
  }
}

// An edge group's container: the edges in two columns (top and bottom, then
// left and right), the link to their right.
ZmReal LayoutEdges(IControlView* container, IControlView* link) {
  std::vector<IControlView*> edges;
  for (IControlView* child : Children(container))
    if (child != link && child->IsVisible()) edges.push_back(child);
  const int32 count = static_cast<int32>(edges.size());
  const int32 rows = (count + 1) / 2;
  for (int32 first = 0; first < count; first += rows)
    AlignLabels(std::vector<IControlView*>(edges.begin() + first, edges.begin() + std::min(count, first + rows)));
  ZmReal column = 0.0;
  for (IControlView* edge : edges) column = std::max(column, LineWidth(edge));
  const ZmReal step = column + 2 * kGap;
  for (int32 i = 0; i < count; ++i) {
    LayoutRow(edges[i], column);
    edges[i]->MoveTo(ZmPoint((i / rows) * step, (i % rows) * kLineHeight), false);
  }
  const ZmReal columns = count == 0 ? 0.0 : ((count + rows - 1) / rows) * step;
  const ZmReal height = rows * kLineHeight;
  const ZmRect f = link->GetFrame();
  Place(link, columns, (height - f.Height()) / 2.0, f.Width(), f.Height());
  Place(container, container->GetFrame().Left(), container->GetFrame().Top(), columns + f.Width(), height);
  return height;
}

ZmReal LayoutPair(IControlView* pair, ZmReal width) {
  std::vector<IControlView*> boxes;
  for (IControlView* child : Children(pair))
    if (child->IsVisible()) boxes.push_back(child);
  ZmReal height = 0.0, x = 0.0;
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    const bool last = i + 1 == boxes.size();
    const ZmReal w = last ? width - x : std::max(width / 2.0, LineWidth(boxes[i]) + kGap);
    height = std::max(height, LayoutRow(boxes[i], w));
    boxes[i]->MoveTo(ZmPoint(x, 0.0), false);
    x += w;
  }
  Place(pair, pair->GetFrame().Left(), pair->GetFrame().Top(), width, height);
  return height;
}
}  // namespace

ZmReal LineWidth(const IControlView* row) {
  if (!IsLaidOut(row)) return row->GetFrame().Width();
  ZmReal x = 0.0;
  for (IControlView* child : Children(row)) {
    const WidgetID id = child->GetWidgetID();
    if (!child->IsVisible() || (IsArea(id) && id != kProfileDlgRuleSameLineAreaWID)) continue;
    if (id == kProfileDlgRuleSameLineAreaWID) {
      const auto inner = Children(child);
      if (!inner.empty()) x += LineWidth(inner.front()) + kGap;
      continue;
    }
    x += child->GetFrame().Width() + kGap;
  }
  return std::max(0.0, x - kGap);
}

ZmReal LayoutRow(IControlView* row, ZmReal width) {
  if (row->GetWidgetID() == kProfileDlgRuleCheckBoxPairPanelWID) return LayoutPair(row, width);
  bool hasLine = false;
  ZmReal x = PlaceLine(row, &hasLine);
  ZmReal height = hasLine ? kLineHeight : 0.0;

  if (IControlView* sameLine = Child(row, kProfileDlgRuleSameLineAreaWID)) {
    const auto inner = Children(sameLine);
    const ZmReal w = inner.empty() ? 0.0 : LineWidth(inner.front());
    if (!inner.empty()) {
      LayoutRow(inner.front(), w);
      inner.front()->MoveTo(ZmPoint(0.0, 0.0), false);
    }
    Place(sameLine, x, 0.0, w, kLineHeight);
    if (w > 0.0) x += w + kGap;
  }

  IControlView* area = Child(row, kProfileDlgRuleCheckBoxChildAreaWID);
  if (!area) area = Child(row, kProfileDlgRuleDropdownChildAreaWID);
  IControlView* container = Child(area ? area : row, kProfileDlgRuleParamChildrenWID);
  if (container) {
    const bool onLine = area && (area->GetFrameBinding() & kBindTop);
    const ZmReal available = onLine ? std::max(0.0, width - x) : std::max(0.0, width - kChildIndent);
    const ZmReal h = LayoutStack(container, available);
    container->MoveTo(ZmPoint(0.0, 0.0), false);
    const ZmReal top = onLine ? 0.0 : height;
    if (area) {
      Place(area, onLine ? x : 0.0, top, onLine ? available : width, h);
    } else {
      container->MoveTo(ZmPoint(0.0, top), false);
    }
    height = onLine ? std::max(height, h) : height + h;
  }
  Place(row, row->GetFrame().Left(), row->GetFrame().Top(), width, height);
  return height;
}

ZmReal LayoutStack(IControlView* panel, ZmReal width) {
  if (IControlView* link = Child(panel, kProfileDlgRuleEdgeLinkWID)) return LayoutEdges(panel, link);
  AlignLabels(Children(panel));
  ZmReal y = 0.0;
  for (IControlView* child : Children(panel)) {
    if (!child->IsVisible()) continue;
    const ZmReal h = IsLaidOut(child) ? LayoutRow(child, width) : child->GetFrame().Height();
    child->MoveTo(ZmPoint(0.0, y), false);
    y += h;
  }
  Place(panel, panel->GetFrame().Left(), panel->GetFrame().Top(), y > 0.0 ? width : 0.0, y);
  return y;
}

void IndentChildren(IControlView* row, IControlView* area, IControlView* container, IControlView* parent) {
  if (!row || !area || !container) return;
  ZmRect f = container->GetFrame();
  container->MoveTo(ZmPoint(f.Left() + kChildIndent, f.Top()), false);
  auto widen = [](IControlView* view, ZmReal right) {
    const ZmRect frame = view->GetFrame();
    if (frame.Width() < right) Place(view, frame.Left(), frame.Top(), right, frame.Height());
  };
  const ZmReal needed = container->GetFrame().Right();
  if (area != row) widen(area, needed);
  widen(row, (area != row ? area->GetFrame().Left() : 0.0) + needed);
  if (parent) widen(parent, row->GetFrame().Right());
}

void Mirror(IControlView* panel) {
  const ZmReal width = panel->GetFrame().Width();
  for (IControlView* child : Children(panel)) {
    const ZmRect f = child->GetFrame();
    child->SetFrame(ZmRect(width - f.Right(), f.Top(), width - f.Left(), f.Bottom()), false);
    FrameBinding b = child->GetFrameBinding();
    const bool left = b & kBindLeft, right = b & kBindRight;
    if (left != right) b = (b & ~(kBindLeft | kBindRight)) | (left ? kBindRight : kBindLeft);
    child->SetFrameBinding(b);
    Mirror(child);
  }
}
}  // namespace RuleParamLayout
