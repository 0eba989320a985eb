// The host's list box over its string list: the node of an item (its
// index, and its text for the description), the adapter that makes the
// items the root's children, and the widget manager whose rows show the
// list controller's text of each item.
#include "host/core/IZmStream.h"
#include "host/core/InterfacePtr.h"
#include "host/ui/IControlView.h"
#include "host/ui/IPanelControlData.h"
#include "host/ui/IStringListControlData.h"
#include "host/ui/ITextControlData.h"
#include "host/ui/tree/CTreeViewHierarchyAdapter.h"
#include "host/ui/tree/CTreeViewWidgetMgr.h"
#include "host/ui/tree/IListBoxController.h"
#include "layoria/core/Application.h"
#include "layoria/core/HostImplementations.h"

namespace layoria {

namespace {
// Item |fIndex| of the list (-1: the root).
class StringListNodeID final : public NodeIDClass {
public:
  StringListNodeID(int32 index, WideString text) : fIndex(index), fText(std::move(text)) {}
  NodeType GetNodeType() const override { return kStringListNodeType; }
  // Both nodes must be StringListNodeIDs, since the cast is not checked. Only the index counts, so
  // a node stays equal to itself after its item's text changes.
  int32 Compare(const NodeIDClass* other) const override {
    const int32 theirs = static_cast<const StringListNodeID*>(other)->fIndex;
    return fIndex < theirs ? -1 : fIndex > theirs ? 1 : 0;
  }
  // Uses the index alone, as Compare does, so equal nodes have equal hashes. The root's -1 wraps
  // to the largest size_t.
  std::size_t Hash() const override { return static_cast<std::size_t>(fIndex); }
  NodeIDClass* Clone() const override { return new StringListNodeID(fIndex, fText); }
  void Read(IZmStream* s) override {
    s->XferInt32(fIndex);
    s->XferWideString(fText);
  }
  // Must keep the order of Read. The transfer calls take variables they can also read into, so
  // this const method hands them copies.
  void Write(IZmStream* s) const override {
    int32 index = fIndex;
    WideString text = fText;
    s->XferInt32(index);
    s->XferWideString(text);
  }
  WideString GetDescription() const override { return fText; }
  int32 GetIndex() const { return fIndex; }

private:
  int32 fIndex;
  WideString fText;
};

// Makes a tree of one level: the root with index -1 and the items directly below it. Nodes are
// made afresh at each call and compare by index, so none need to be kept.
class StringListTreeAdapter final : public CTreeViewHierarchyAdapter {
public:
  explicit StringListTreeAdapter(IZmUnknown* boss) : CTreeViewHierarchyAdapter(boss) {}

  NodeID_rv GetRootNode() const override { return NodeID(new StringListNodeID(-1, WideString())); }
  // Every item has the root as its parent; the root itself gets an empty NodeID, which ends a walk
  // upwards.
  NodeID_rv GetParentNode(const NodeID& node) const override {
    TreeNodePtr<StringListNodeID> item(node);
    return item && item->GetIndex() >= 0 ? GetRootNode() : NodeID();
  }
  // Only the root has children. An item, an empty node or a missing list gives 0.
  int32 GetNumChildren(const NodeID& node) const override {
    TreeNodePtr<StringListNodeID> item(node);
    InterfacePtr<IStringListControlData> list(this, IID_ISTRINGLISTCONTROLDATA);
    return item && item->GetIndex() < 0 && list ? list->Length() : 0;
  }
  NodeID_rv GetNthChild(const NodeID& parent, int32 nth) const override {
    // The range test also proves that the list exists, because GetNumChildren gives 0 without one;
    // the list is therefore used below without a test.
    if (nth < 0 || nth >= GetNumChildren(parent)) return NodeID();
    InterfacePtr<IStringListControlData> list(this, IID_ISTRINGLISTCONTROLDATA);
    return NodeID(new StringListNodeID(nth, list->GetString(nth)));
  }
  int32 GetChildIndex(const NodeID& parent, const NodeID& child) const override {
    TreeNodePtr<StringListNodeID> item(child);
    // Turns away a node whose item is gone: with 3 items left, index 5 gives -1. An item as
    // |parent| has 0 children and so gives -1 as well, and the root as |child| returns its own -1.
    if (!item || GetNumChildren(parent) <= item->GetIndex()) return -1;
    return item->GetIndex();
  }
};

class ListBoxWidgetMgr final : public CTreeViewWidgetMgr {
public:
  explicit ListBoxWidgetMgr(IZmUnknown* boss) : CTreeViewWidgetMgr(boss) {}

  void RegisterStyles() override { RegisterStyleWidget(kListBoxRowWidgetType, kListBoxRowRsrcID, kLayoriaHostPluginID); }
  // Shows the text the list controller gives for the index, not the copy in the node, which dates
  // from when the node was made. Returns false, leaving the row as it was, if the node, the
  // controller or the row's name widget is missing.
  bool FillNodeWidget(const NodeID& node, IControlView* row) override {
    TreeNodePtr<StringListNodeID> item(node);
    InterfacePtr<IListBoxController> list(this, IID_ILISTBOXCONTROLLER);
    InterfacePtr<IPanelControlData> children(row, IID_IPANELCONTROLDATA);
    InterfacePtr<ITextControlData> text(children ? children->FindWidget(kTreeNodeNameWidgetID) : nullptr,
                                        IID_ITEXTCONTROLDATA);
    if (!item || !list || !text) return false;
    text->SetString(list->GetNthItemString(item->GetIndex()), true, false);
    return true;
  }
};
}  // namespace

LAYORIA_REGISTER_IMPL(StringListTreeAdapter, kStringListTreeAdapterImpl);
LAYORIA_REGISTER_IMPL(ListBoxWidgetMgr, kListBoxWidgetMgrImpl);

}  // namespace layoria
