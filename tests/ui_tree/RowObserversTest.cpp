// A row's observers follow the row: attached while it is in the tree's
// view, detached when it scrolls out and is kept for reuse, and when the
// tree makes its rows anew.
#include <gtest/gtest.h>

#include <map>

#include "host/ui/IPanelControlData.h"
#include "host/ui/WindowUtils.h"
#include "host/ui/tree/IPanorama.h"
#include "layoria/core/ClassDefinition.h"
#include "layoria/core/ObjectModel.h"
#include "tests/support/Install.h"
#include "tests/ui_tree/TreeTestFixture.h"

namespace ui_tree_test {
namespace {

constexpr ImplementationID kAttachCounterImpl = 0x7E60;
constexpr ImplementationID kObservedRowsMgrImpl = 0x7E61;
constexpr ClassID kObservedRowBoss = 0x7E62;
constexpr ClassID kObservedRowsTreeBoss = 0x7E63;

// How often each row's observer is attached now (attachments less detachments).
std::map<const IZmUnknown*, int32>& Attached() {
  static std::map<const IZmUnknown*, int32> attached;
  return attached;
}

class AttachCounter final : public CObserver {
 public:
  explicit AttachCounter(IZmUnknown* boss) : CObserver(boss) {}
  ~AttachCounter() override { Attached().erase(GetBoss()); }
  void AutoAttach() override { ++Attached()[GetBoss()]; }
  void AutoDetach() override { --Attached()[GetBoss()]; }
};

// Rows of a class whose boss carries the counter.
class ObservedRowsMgr final : public CTreeViewWidgetMgr {
 public:
  explicit ObservedRowsMgr(IZmUnknown* boss) : CTreeViewWidgetMgr(boss) {}
  IControlView* CreateWidgetForNode(const NodeID&) const override {
    IControlView* row = CreateObject2<IControlView>(kObservedRowBoss, IID_ICONTROLVIEW);
    if (row) row->Init(kInvalidWidgetID, ZmRect(0, 0, 300, 20), 0);
    return row;
  }
  ZmReal GetNodeWidgetHeight(const NodeID&) const override { return 20.0; }
};

class RowObserversTest : public TreeTest {
 protected:
  void HostStarted() override {
    TreeTest::HostStarted();
    layoria::ObjectModel& model = App().GetObjectModel();
    testsupport::Install<AttachCounter>(model, kTestPluginID, kAttachCounterImpl);
    testsupport::Install<ObservedRowsMgr>(model, kTestPluginID, kObservedRowsMgrImpl);
    layoria::ClassDefinition row;
    row.fID = kObservedRowBoss;
    row.fName = "kObservedRowBoss";
    row.fParent = kTreeNodeWidgetBoss;
    row.fInterfaces = {{IID_IOBSERVER, kAttachCounterImpl}};
    layoria::ClassDefinition tree;
    tree.fID = kObservedRowsTreeBoss;
    tree.fName = "kObservedRowsTreeBoss";
    tree.fParent = 0x7E41;  // the test tree over the test adapter
    tree.fInterfaces = {{IID_ITREEVIEWWIDGETMGR, kObservedRowsMgrImpl}};
    std::string error;
    ASSERT_TRUE(model.GetClasses().Define(row, &error)) << error;
    ASSERT_TRUE(model.GetClasses().Define(tree, &error)) << error;
  }

  // Every row the tree holds (in view and kept) with how often it is attached.
  void ExpectOnlyRowsInViewAttached(ITreeViewMgr* mgr, IControlView* scroller) {
    InterfacePtr<IPanelControlData> inView(scroller, IID_IPANELCONTROLDATA);
    int32 attachedRows = 0;
    for (const auto& [row, count] : Attached()) {
      InterfacePtr<IControlView> view(row, IID_ICONTROLVIEW);
      const bool shown = inView->GetIndex(view.get()) >= 0;
      EXPECT_EQ(count, shown ? 1 : 0);
      attachedRows += count;
    }
    EXPECT_EQ(attachedRows, inView->Length());
    EXPECT_GT(inView->Length(), 0);
    EXPECT_GE(mgr->GetNodeWidgetCount(), inView->Length());
  }
};

TEST_F(RowObserversTest, ARowsObserversAreAttachedWhileItIsInView) {
  InterfacePtr<IControlView> tree(CreateObject2<IControlView>(kObservedRowsTreeBoss, IID_ICONTROLVIEW));
  ASSERT_TRUE(tree);
  tree->Init(kTreeWID, ZmRect(0, 0, 320, 240), 0);
  tree->DoPostCreate();
  InterfacePtr<IWindow> window(WindowUtils::CreateWindowForView(tree.get(), ZmString("Rows", ZmString::kNoTranslate)));
  window->Open();
  InterfacePtr<ITreeViewMgr> mgr(tree, IID_ITREEVIEWMGR);
  auto* view = dynamic_cast<LMTreeWidgetControlView*>(tree.get());
  ASSERT_TRUE(mgr && view);
  Attached().clear();

  mgr->ChangeRoot();
  ExpectOnlyRowsInViewAttached(mgr.get(), view->GetScroller());
  // Scrolled: rows that left are detached, the rows that came attached.
  view->GetPanorama()->ScrollTo_neg(ZmPoint(0, -400), true);
  ExpectOnlyRowsInViewAttached(mgr.get(), view->GetScroller());
  mgr->ScrollToNode(Node(50), ITreeViewMgr::kScrollToTop);
  ExpectOnlyRowsInViewAttached(mgr.get(), view->GetScroller());
  // Rows made anew: the old ones are detached before they go.
  mgr->ChangeRoot(true);
  ExpectOnlyRowsInViewAttached(mgr.get(), view->GetScroller());
  window->Close();
}

}  // namespace
}  // namespace ui_tree_test
