// The Preflight panel's errors tree: the placeholder it shows while a check
// runs (never made out of the engine's published results), the rows it shows
// under a record at and just past the rows-per-error limit, and the tip of a
// row's page cell.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/core/ISession.h"
#include "host/core/UIDRef.h"
#include "host/core/Utils.h"
#include "host/core/ZmString.h"
#include "host/doc/IDocFileHandler.h"
#include "host/doc/IDocument.h"
#include "host/doc/ILayoutUIUtils.h"
#include "host/preflight/IPreflightProcess.h"
#include "host/preflight/IPreflightResults.h"
#include "host/ui/IPanelControlData.h"
#include "host/ui/IUIDriver.h"
#include "host/ui/tree/ITreeViewHierarchyAdapter.h"
#include "host/ui/tree/ITreeViewMgr.h"
#include "layoria/doc/objects/ModifyDocumentCmd.h"
#include "preflightui/source/panel/IPreflightUIPanelData.h"
#include "preflightui/source/panel/PreflightUIPanelIDs.h"
#include "tests/panel/PanelFixture.h"

namespace paneltest {
namespace {

// Every record of a tree, depth first: its key and its child count.
std::vector<std::string> Shape(const IPreflightResults* results) {
  std::vector<std::string> shape;
  std::vector<PreflightRecordID> pending{results->GetRootRecordID()};
  while (!pending.empty()) {
    const PreflightRecordID id = pending.back();
    pending.pop_back();
    const PreflightResultRecord* record = results->GetRecord(id);
    shape.push_back((record ? record->GetKey().GetUTF8String() : "?") + "/" + std::to_string(results->GetChildCount(id)));
    for (PreflightRecordID c = results->GetFirstChild(id); c; c = results->GetNextSibling(c)) pending.push_back(c);
  }
  return shape;
}

class PanelErrorTreeTest : public PanelTest {
protected:
  uint32 ProcessState() const {
    InterfacePtr<IPreflightProcess> process(Data()->QueryProcess());
    return process ? process->GetProcessingState() : 0;
  }
};

// However the check goes on after results were published (a new run in any
// of its unfinished states, or the document closed), the tree the engine
// published keeps every record: the placeholder is a tree of the panel's own.
TEST_F(PanelErrorTreeTest, APlaceholderNeverClearsTheResultsTheEngineHadPublished) {
  struct Case {
    const char* fName;
    uint32 fState;  // the state the new run is stopped in; 0: the document closes
    const char* fMessage;
  };
  const Case cases[] = {{"waiting", kPreflightWaiting, "kWaiting"},
                        {"waiting for composition", kPreflightWaitingForComposition, "kWaitingForComposition"},
                        {"expanding", kPreflightExpandingTree, "kExpandingTree"},
                        {"visiting", kPreflightVisitingTree, "kVisitingTree"},
                        {"document closed", kPreflightNothingToDo, "kNothingToDo"}};
  InterfacePtr<IUIDriver> driver(QueryUIDriver());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fName);
    StartHost();
    IDataBase* db = Open(WriteDocument("published", 3));
    ASSERT_TRUE(db);
    ShowPanel();
    InterfacePtr<IPreflightResults> published(Data()->QueryResults());
    ASSERT_TRUE(published && Data()->HasResults());
    const std::vector<std::string> shape = Shape(published.get());

    if (c.fState == kPreflightNothingToDo) {
      InterfacePtr<IDocFileHandler> files(GetExecutionContextSession(), IID_IDOCFILEHANDLER);
      ASSERT_EQ(files->Close(::GetUIDRef(Utils<ILayoutUIUtils>()->GetFrontDocument()), kSuppressUI, false, false), kSuccess);
    } else {
      ASSERT_EQ(layoria::doc::ModifyDocumentCmd::Process(db, ZmString("kEditCmd"),
                                                         [](doc::Document& model, std::string*) {
                                                           model.pages[0].frames.pop_back();
                                                           return true;
                                                         }),
                kSuccess);
      for (int pass = 0; pass < 10 && ProcessState() != c.fState; ++pass) driver->PumpIdle(1);
      ASSERT_EQ(ProcessState(), c.fState);
    }
    InterfacePtr<IPreflightResults> shown(Data()->QueryResults());
    ASSERT_TRUE(shown);
    EXPECT_FALSE(Data()->HasResults());
    EXPECT_NE(shown.get(), published.get());
    ASSERT_EQ(shown->GetChildCount(shown->GetRootRecordID()), 1);
    EXPECT_EQ(shown->GetRecord(shown->GetFirstChild(shown->GetRootRecordID()))->GetName().GetUTF8String(), c.fMessage);
    EXPECT_EQ(Shape(published.get()), shape);
  }
}

// Under a record with N instances the tree shows min(N, limit) rows, and the
// record's row says how many there are: "(N)" up to the limit, "(limit+)"
// past it. Each limit the panel menu offers, at the limit and one past it.
TEST_F(PanelErrorTreeTest, TheRowsPerErrorLimitCapsTheRowsAndTheCountAtTheLimitAndOnePast) {
  struct Case {
    int32 fLimit;
    int fInstances;
    int32 fShown;
    std::string fSuffix;
  };
  const Case cases[] = {
      {25, 25, 25, " (25)"},     {25, 26, 25, " (25+)"},     {50, 50, 50, " (50)"},
      {50, 51, 50, " (50+)"},    {100, 100, 100, " (100)"},  {100, 101, 100, " (100+)"},
      {kPreflightUIUnlimitedRowsPerError, 100, 100, " (100)"}, {kPreflightUIUnlimitedRowsPerError, 101, 101, " (101)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.fLimit) + " rows, " + std::to_string(c.fInstances) + " instances");
    StartHost();
    ASSERT_TRUE(Open(WriteDocument("capped", c.fInstances, false)));
    ShowPanel();
    Data()->SetMaxRowsPerError(c.fLimit);
    InterfacePtr<IPreflightResults> results(Data()->QueryResults());
    const PreflightRecordID rule = FindRecord(results.get(), "LYPF_MissingFonts");
    ASSERT_EQ(results->GetChildCount(rule), c.fInstances);
    const NodeID ruleNode = Data()->GetNodeForRecordID(rule);
    EXPECT_EQ(Adapter()->GetNumChildren(ruleNode), c.fShown);

    ITreeViewMgr* mgr = TreeMgr();
    mgr->ExpandNode(mgr->GetRootNode(), true);
    int32 shown = 0;
    for (int32 i = 0; i < mgr->GetNumDisplayedNodes(); ++i)
      if (Adapter()->GetParentNode(mgr->GetNthDisplayedNode(i)) == ruleNode) ++shown;
    EXPECT_EQ(shown, c.fShown);
    ZmString name(results->GetRecord(rule)->GetName());
    name.Translate();
    const std::vector<std::string> rows = Rows();
    EXPECT_NE(std::find(rows.begin(), rows.end(), name.GetUTF8String() + c.fSuffix + "|"), rows.end());
  }
}

// Hovering a row's cell: a problem that leads somewhere explains its page
// cell by the cell's own tip and its error cell by the row's; a group's cells
// both count its problems.
TEST_F(PanelErrorTreeTest, ThePageCellOfAProblemExplainsThePageInEitherLanguage) {
  struct Case {
    const char* fLocale;
    bool fInstanceRow;  // else the rule's row
    WidgetID fCell;
    std::string fTip;
  };
  const Case cases[] = {
      {"en_US", true, kPreflightUIPageColumnWID, "The page the problem is on; click to go there"},
      {"he_IL", true, kPreflightUIPageColumnWID, "העמוד שבו נמצאת הבעיה; לחיצה מובילה אליו"},
      {"en_US", true, kPreflightUIErrorColumnWID, "Double-click to go to the problem"},
      {"en_US", false, kPreflightUIPageColumnWID, "3 problems in this group"},
      {"en_US", false, kPreflightUIErrorColumnWID, "3 problems in this group"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.fLocale) + (c.fInstanceRow ? " instance " : " rule ") + std::to_string(c.fCell));
    StartHost(c.fLocale);
    ASSERT_TRUE(Open(WriteDocument("tips", 3, false)));
    ShowPanel();
    InterfacePtr<IPreflightResults> results(Data()->QueryResults());
    const PreflightRecordID rule = FindRecord(results.get(), "LYPF_MissingFonts");
    const PreflightRecordID instance = results->GetFirstChild(rule);
    ASSERT_NE(results->GetRecord(instance)->GetActionKind(), kPreflightNoAction);
    ASSERT_FALSE(results->GetRecord(instance)->GetPageText().empty());

    ITreeViewMgr* mgr = TreeMgr();
    mgr->ExpandNode(mgr->GetRootNode(), true);
    const NodeID node = Data()->GetNodeForRecordID(c.fInstanceRow ? instance : rule);
    mgr->ScrollToNode(node, ITreeViewMgr::kScrollIntoView);
    InterfacePtr<IPanelControlData> row(mgr->GetNodeWidget(node), IID_IPANELCONTROLDATA);
    IControlView* cell = row ? row->FindWidget(c.fCell, 1) : nullptr;
    ASSERT_TRUE(cell);
    InterfacePtr<IUIDriver> driver(QueryUIDriver());
    EXPECT_EQ(driver->GetTipAt(cell->GetBBox().GetCenter()).GetUTF8String(), c.fTip);
  }
}

}  // namespace
}  // namespace paneltest
