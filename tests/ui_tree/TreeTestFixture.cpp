/*
 * Gives the tree tests a tree made of plain numbers, rows to show it and a log of what its parts
 * announce. The adapter works out parents and children by arithmetic on the numbers and the counts
 * in TestTreeData, so a test changes the tree by changing those counts. The widget manager fills
 * each row and lines it up with the header, while observers turn changes into text that the tests
 * compare. Tree data, log, last scroll text and row counter are statics shared by all tests, so
 * SetUp resets them before the host's own setup. Observers are let go before the host stops.
 */
#include "tests/ui_tree/TreeTestFixture.h"

#include <sstream>

#include "host/core/IZmStream.h"
#include "host/ui/IPanelControlData.h"
#include "host/ui/ITextControlData.h"
#include "host/ui/RsrcSpec.h"
#include "host/ui/WidgetUtils.h"
#include "host/ui/WindowUtils.h"
#include "host/ui/tree/CTreeBasedListBoxController.h"
#include "host/ui/tree/IColumnHeader.h"
#include "host/ui/tree/IScrollBarData.h"
#include "host/ui/tree/ITreeNodeIDData.h"
#include "host/ui/tree/LMTreeWidgetControlView.h"
#include "layoria/core/ObjectModel.h"
#include "tests/support/Install.h"

namespace ui_tree_test {

// The cast is unchecked, so other must be a TestNodeID. The order is by number, not by place in
// the tree: 1000, the first child of node 1, sorts after node 2.
int32 TestNodeID::Compare(const NodeIDClass* other) const {
  const int32 theirs = static_cast<const TestNodeID*>(other)->fID;
  return fID < theirs ? -1 : fID > theirs ? 1 : 0;
}
void TestNodeID::Read(IZmStream* stream) { stream->XferInt32(fID); }
void TestNodeID::Write(IZmStream* stream) const {
  // XferInt32 takes a variable it may change, as Read uses it to set fID, so this const method
  // hands it a copy.
  int32 id = fID;
  stream->XferInt32(id);
}
// Children are counted from 1 in the text: 5 gives "Node 5", and 2003 gives "Node 2.4" with the
// default label.
WideString TestNodeID::GetDescription() const {
  const TestTreeData& data = TestTreeData::Get();
  if (fID < 1000) return WideString(data.fLabel + " " + std::to_string(fID));
  return WideString(data.fLabel + " " + std::to_string(fID / 1000) + "." + std::to_string(fID % 1000 + 1));
}

NodeID Node(int32 id) { return NodeID(new TestNodeID(id)); }
// A node that yields no TestNodeID gives -1000, which is neither a top-level number nor a child's,
// so the adapter finds no parent for it.
int32 IDOf(const NodeID& node) {
  TreeNodePtr<TestNodeID> test(node);
  return test ? test->GetID() : -1000;
}

TestTreeData& TestTreeData::Get() {
  static TestTreeData data;
  return data;
}

namespace {
bool IsTop(int32 id) { return id >= 1 && id <= TestTreeData::Get().fTopCount; }
// The number splits into parent and child index by 1000, so fTopCount must stay below 1000 and
// fChildCount must not pass 1000, or two nodes would share a number. HasChildren counts from 0,
// hence parent - 1. With the default data 1109 is a child and 1110 is not; 10005 is not either,
// since node 10 has index 9 and no children.
bool IsChild(int32 id) {
  const TestTreeData& data = TestTreeData::Get();
  const int32 parent = id / 1000;
  return id >= 1000 && IsTop(parent) && data.HasChildren(parent - 1) && id % 1000 < data.fChildCount;
}
}  // namespace

NodeID_rv TestAdapter::GetRootNode() const { return Node(TestTreeData::Get().fRootID); }

// The root and unknown numbers get an empty NodeID.
NodeID_rv TestAdapter::GetParentNode(const NodeID& node) const {
  const int32 id = IDOf(node);
  if (IsTop(id)) return GetRootNode();
  if (IsChild(id)) return Node(id / 1000);
  return NodeID();
}

int32 TestAdapter::GetNumChildren(const NodeID& node) const {
  const TestTreeData& data = TestTreeData::Get();
  const int32 id = IDOf(node);
  // The root is tested first, so it gets fTopCount even if a test gives it a number that IsTop
  // accepts.
  if (id == data.fRootID) return data.fTopCount;
  if (IsTop(id)) return data.HasChildren(id - 1) ? data.fChildCount : 0;
  return 0;
}

NodeID_rv TestAdapter::GetNthChild(const NodeID& parent, int32 nth) const {
  const int32 id = IDOf(parent);
  if (nth < 0 || nth >= GetNumChildren(parent)) return NodeID();
  // Top-level numbers start at 1, child indexes at 0: the root's child 0 is node 1, and child 3 of
  // node 2 is 2003.
  return Node(id == TestTreeData::Get().fRootID ? nth + 1 : id * 1000 + nth);
}

// The reverse of GetNthChild: 2003 under node 2 gives 3, and -1 under any other parent.
int32 TestAdapter::GetChildIndex(const NodeID& parent, const NodeID& child) const {
  const int32 id = IDOf(child);
  if (IDOf(parent) == TestTreeData::Get().fRootID) return IsTop(id) ? id - 1 : -1;
  return IsChild(id) && id / 1000 == IDOf(parent) ? id % 1000 : -1;
}

// The left-out child is still counted by GetNumChildren and keeps its index. The default fLeftOut
// of -1 matches no index from 0 up.
bool TestAdapter::ShouldAddNthChild(const NodeID& parent, int32 nth) const {
  return !(IDOf(parent) == TestTreeData::Get().fRootID && nth == TestTreeData::Get().fLeftOut);
}

int32& TestWidgetMgr::CreatedRows() {
  static int32 count = 0;
  return count;
}

void TestWidgetMgr::RegisterStyles() { RegisterStyleWidget(0x7E60, kTestRowRsrc, kTestPluginID); }

IControlView* TestWidgetMgr::CreateWidgetForNode(const NodeID& node) const {
  // Counted before the base is called, so a call that yields no widget counts too.
  ++CreatedRows();
  return CTreeViewWidgetMgr::CreateWidgetForNode(node);
}

bool TestWidgetMgr::FillNodeWidget(const NodeID& node, IControlView* widget) {
  CTreeViewWidgetMgr::FillNodeWidget(node, widget);
  InterfacePtr<IPanelControlData> children(widget, IID_IPANELCONTROLDATA);
  InterfacePtr<ITextControlData> count(children ? children->FindWidget(kCountTextWID) : nullptr, IID_ITEXTCONTROLDATA);
  InterfacePtr<ITreeViewHierarchyAdapter> adapter(this, IID_ITREEVIEWHIERARCHYADAPTER);
  // A row without the count text, or a tree without an adapter, reports false although the base
  // has already filled its part.
  if (!count || !adapter) return false;
  const int32 n = adapter->GetNumChildren(node);
  // A node without children shows an empty text, not 0.
  count->SetString(ZmString(n > 0 ? std::to_string(n) : std::string(), ZmString::kNoTranslate), true, false);
  return true;
}

// The base places and indents the row; then its two texts are lined up with
// the header's columns, as a plug-in's rows are.
bool TestWidgetMgr::ApplyNodeIDToWidget(const NodeID& node, IControlView* widget, int32 message) {
  // Must come first: the frames read below are those the base has given the row.
  const bool filled = CTreeViewWidgetMgr::ApplyNodeIDToWidget(node, widget, message);
  InterfacePtr<IControlView> self(this, IID_ICONTROLVIEW);
  InterfacePtr<IColumnHeader> header(
      static_cast<IColumnHeader*>(WidgetUtils::QueryRelatedWidget(self.get(), kHeaderWID, IID_ICOLUMNHEADER)));
  InterfacePtr<IPanelControlData> children(widget, IID_IPANELCONTROLDATA);
  // Without a header of at least two columns the row keeps the base's layout.
  if (!header || !children || header->GetNumColumns() < 2) return filled;
  auto* tree = dynamic_cast<LMTreeWidgetControlView*>(self.get());
  // Header coordinates to row coordinates: the scroller's place in the tree
  // and the row's in the scroller.
  const ZmReal shift = (tree && tree->GetScroller() ? tree->GetScroller()->GetFrame().Left() : 0.0) + widget->GetFrame().Left();
  IControlView* name = children->FindWidget(kTreeNodeNameWidgetID);
  IControlView* count = children->FindWidget(kCountTextWID);
  const ZmReal h = widget->GetFrame().Height();
  // An indented row starts further right, so shift grows and the name's width shrinks by the same
  // amount, keeping its right edge on the column's. A column ending at 150 with a shift of 20
  // gives 130.
  const ZmReal nameRight = header->GetColumnLeft(0) + header->GetNthColumnWidth(0) - shift;
  // The max keeps the rect from turning inside out when the column ends left of where the name
  // starts.
  if (name) name->SetFrame(ZmRect(name->GetFrame().Left(), 0.0, std::max(name->GetFrame().Left(), nameRight), h), false);
  const ZmReal countLeft = header->GetColumnLeft(1) - shift;
  // The 6 points leave a gap before the column's right edge.
  if (count) count->SetFrame(ZmRect(countLeft, 0.0, countLeft + header->GetNthColumnWidth(1) - 6.0, h), false);
  return filled;
}

namespace {
constexpr ImplementationID kTestAdapterImpl = 0x7E51;
constexpr ImplementationID kTestWidgetMgrImpl = 0x7E52;
constexpr ImplementationID kTestListControllerImpl = 0x7E53;
constexpr ImplementationID kTestObserverImpl = 0x7E54;
constexpr ImplementationID kTestTreeViewImpl = 0x7E55;
constexpr ImplementationID kTestScrollerViewImpl = 0x7E56;

// A plug-in's list box controller: it names each item itself.
class TestListController final : public CTreeBasedListBoxController {
public:
  explicit TestListController(IZmUnknown* boss) : CTreeBasedListBoxController(boss) {}
  // Wraps the base's text and counts from 1: index 2 becomes "Item 3 (...)".
  ZmString GetNthItemString(int32 index) const override {
    ZmString item = CTreeBasedListBoxController::GetNthItemString(index);
    return ZmString("Item " + std::to_string(index + 1) + " (" + item.GetUTF8String() + ")", ZmString::kNoTranslate);
  }
};

}  // namespace

std::vector<std::string>& Log() {
  static std::vector<std::string> log;
  return log;
}

std::string& LastScrollData() {
  static std::string data;
  return data;
}

// The protocol is written in hexadecimal and the stream then set back to decimal, or widget 11
// would be logged as B. A subject without a view is logged as widget 0.
void TestObserver::Update(ChangeID change, ISubject* subject, ProtocolID protocol, void* changedBy) {
  InterfacePtr<IControlView> view(subject, IID_ICONTROLVIEW);
  std::ostringstream entry;
  entry << "change " << change << " on 0x" << std::hex << std::uppercase << protocol << std::dec << " from "
        << (view ? view->GetWidgetID() : 0);
  Log().push_back(entry.str());
  // changedBy has no type of its own, so it is cast for this one message. Its values are copied
  // into text at once and no pointer to it is kept.
  if (change == kScrollBarValueChangedMessage && changedBy) {
    const auto* data = static_cast<const ScrollBarChangeData*>(changedBy);
    LastScrollData() = std::to_string(data->fOldValue) + "->" + std::to_string(data->fNewValue) +
                       (data->fVertical ? " v" : " h");
  }
}

void TreeTest::SetUp() {
  Log().clear();
  LastScrollData().clear();
  // Replaces the whole struct, so whatever an earlier test changed goes back to its default.
  TestTreeData::Get() = TestTreeData();
  TestWidgetMgr::CreatedRows() = 0;
  HostTest::SetUp();
}

void TreeTest::HostStarted() {
  // The implementations are put into the object model before the base's HostStarted runs.
  layoria::ObjectModel& model = App().GetObjectModel();
  testsupport::Install<TestAdapter>(model, kTestPluginID, kTestAdapterImpl);
  testsupport::Install<TestWidgetMgr>(model, kTestPluginID, kTestWidgetMgrImpl);
  testsupport::Install<TestListController>(model, kTestPluginID, kTestListControllerImpl);
  testsupport::Install<TestObserver>(model, kTestPluginID, kTestObserverImpl);
  testsupport::Install<TestTreeView>(model, kTestPluginID, kTestTreeViewImpl);
  testsupport::Install<TestScrollerView>(model, kTestPluginID, kTestScrollerViewImpl);
  ViewsTest::HostStarted();
}

void TreeTest::HostStopping() {
  // Otherwise the fixture would hold the observers until it is destroyed, after the host has
  // stopped.
  fObservers.clear();
  ViewsTest::HostStopping();
}

// The widget must already be in an open window. A failed ASSERT here ends this method but not the
// test that called it.
void TreeTest::Observe(WidgetID id, ProtocolID protocol) {
  InterfacePtr<IZmUnknown> observer(::CreateObject(kTestObserverBoss, IID_IUNKNOWN));
  InterfacePtr<IObserver> part(observer, IID_IOBSERVER);
  ASSERT_TRUE(part);
  static_cast<TestObserver*>(part.get())->Attach(Widget(id), protocol);
  // Keeps the observer alive after the local pointers are gone.
  fObservers.push_back(observer);
}

std::vector<std::string> TreeTest::TakeLog() {
  std::vector<std::string> log = std::move(Log());
  // A moved-from vector may still hold something, so it is emptied explicitly.
  Log().clear();
  return log;
}

InterfacePtr<ITreeViewMgr> TreeTest::TreeMgr() const {
  return InterfacePtr<ITreeViewMgr>(Widget(kTreeWID), IID_ITREEVIEWMGR);
}

InterfacePtr<ITreeViewController> TreeTest::TreeController() const {
  return InterfacePtr<ITreeViewController>(Widget(kTreeWID), IID_ITREEVIEWCONTROLLER);
}

std::vector<int32> TreeTest::SelectedIDs() const {
  std::vector<int32> ids;
  for (const NodeID& node : TreeController()->GetSelectedNodes()) ids.push_back(IDOf(node));
  return ids;
}

std::string TreeTest::RowText(int32 id) const {
  IControlView* row = TreeMgr()->GetNodeWidget(Node(id));
  InterfacePtr<IPanelControlData> children(row, IID_IPANELCONTROLDATA);
  InterfacePtr<ITextControlData> text(children ? children->FindWidget(kTreeNodeNameWidgetID) : nullptr,
                                      IID_ITEXTCONTROLDATA);
  return text ? text->GetString().GetUTF8String() : std::string();
}

ZmPoint TreeTest::RowPoint(int32 id) const {
  IControlView* row = TreeMgr()->GetNodeWidget(Node(id));
  // A node without a row gives a point outside the window's content. Otherwise the point is 120
  // points from the left of the row's visible box, at half its height, in whole points.
  if (!row) return ZmPoint(-1, -1);
  const ZmRect box = WidgetUtils::GetVisibleBBox(row);
  return ZmPoint(std::floor(box.Left() + 120.0), std::floor(box.CenterY()));
}

int32 TreeTest::RowsInScroller() const {
  auto* tree = dynamic_cast<LMTreeWidgetControlView*>(Widget(kTreeWID));
  InterfacePtr<IPanelControlData> rows(tree ? tree->GetScroller() : nullptr, IID_IPANELCONTROLDATA);
  // -1 means no tree or scroller was found, as opposed to a scroller with 0 rows.
  return rows ? rows->Length() : -1;
}

}  // namespace ui_tree_test
