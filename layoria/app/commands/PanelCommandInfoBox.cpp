/*
 * Reads two parts of the panel without a screen: a tree node's record key, and the lines the info
 * box draws. The key comes out of the node's description, and the search walks the tree's adapter
 * comparing such keys. The lines come from having the view draw itself into a recording port, then
 * sorting the recorded texts by height into the visible lines.
 */
#include "layoria/app/commands/PanelCommandInfoBox.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "host/core/InterfacePtr.h"
#include "host/ui/GraphicsContext.h"
#include "host/ui/IControlView.h"
#include "host/ui/ILineBreaker.h"
#include "host/ui/XGMOwnerDrawnStaticMultiLineTextView.h"
#include "host/ui/tree/ITreeViewHierarchyAdapter.h"
#include "layoria/ui/graphics/RecordingGraphicsPort.h"

namespace layoria::app::PanelCommandInfoBox {

namespace {
// How an errors-tree node describes itself: this, then its record key.
constexpr std::string_view kKeyPrefix = "TVDBID: ";
}  // namespace

std::string KeyOf(const NodeID& node) {
  const std::string description = node.GetDescription().GetUTF8String();
  // Searching backwards from position 0 tests the start alone, so "TVDBID: 12" gives "12", while a
  // description with the prefix further in gives "".
  return description.rfind(kKeyPrefix, 0) == 0 ? description.substr(kKeyPrefix.size()) : std::string();
}

NodeID FindNode(const ITreeViewHierarchyAdapter* adapter, const std::string& key) {
  if (!adapter) return NodeID();
  // A std::function, since the lambda has to call itself by name. A node is tested before its
  // children, so the first match in tree order wins.
  std::function<NodeID(const NodeID&)> search = [&](const NodeID& node) -> NodeID {
    if (KeyOf(node) == key) return node;
    for (int32 n = 0; n < adapter->GetNumChildren(node); ++n)
      if (NodeID found = search(adapter->GetNthChild(node, n))) return found;
    return NodeID();
  };
  const NodeID root = adapter->GetRootNode();
  return root ? search(root) : NodeID();
}

std::vector<std::string> DrawnLines(IControlView* textView) {
  auto* view = dynamic_cast<XGMOwnerDrawnStaticMultiLineTextView*>(textView);
  InterfacePtr<ILineBreaker> breaker(textView, IID_ILINEBREAKER);
  if (!view || !breaker) return {};
  RecordingGraphicsPort port;
  {
    GraphicsContext context(&port, view->GetLocalFrame());
    view->Draw(&context);
  }
  const int32 first = view->GetFirstVisibleLine();
  const int32 all = breaker->GetNumLines();
  // With 10 lines in all and 7 as the first visible, a view of 5 lines shows 3.
  const int32 shown = std::max(0, std::min(all - first, view->GetVisibleLineCount()));
  // Each text is drawn on its line's baseline, one line height below the
  // line before it; an empty line draws nothing.
  std::vector<std::string> lines(static_cast<std::size_t>(shown));
  const ZmReal lineHeight = view->GetLineHeight();
  for (const DrawingOp& text : port.GetOps(DrawingOp::Kind::kText)) {
    const auto line = static_cast<int32>(std::floor((text.fY - XGMOwnerDrawnStaticMultiLineTextView::kTextInset) / lineHeight));
    if (line < 0 || line >= shown) continue;
    const std::string run = text.fText.GetUTF8String();
    lines[static_cast<std::size_t>(line)] += text.fFont.IsBold() ? "**" + run + "**" : run;
  }
  // Lines scrolled off above the first visible one are not counted.
  if (all > first + shown) lines.push_back("... " + std::to_string(all - first - shown) + " more lines");
  return lines;
}

}  // namespace layoria::app::PanelCommandInfoBox
