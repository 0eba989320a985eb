// The Preflight panel in the host: it follows the front document's process,
// caps and restores the tree, keeps its layout and shows what a user reads.
#include <gtest/gtest.h>

#include "host/core/IApplication.h"
#include "host/core/IObserver.h"
#include "host/core/ISession.h"
#include "host/core/UIDRef.h"
#include "host/core/Utils.h"
#include "host/doc/IDocument.h"
#include "host/doc/ILayoutUIUtils.h"
#include "host/core/ZmString.h"
#include "host/preflight/IPreflightManager.h"
#include "host/preflight/IPreflightProcess.h"
#include "host/preflight/IPreflightResults.h"
#include "host/preflight/PreflightCmdUtils.h"
#include "host/ui/IBooleanControlData.h"
#include "host/ui/IPanelControlData.h"
#include "host/ui/IUIDriver.h"
#include "host/ui/UIIDs.h"
#include "host/ui/action/ActionIDs.h"
#include "host/ui/action/IActionManager.h"
#include "host/ui/tree/IColumnHeader.h"
#include "host/ui/tree/ITreeViewController.h"
#include "host/ui/tree/ITreeViewHierarchyAdapter.h"
#include "host/ui/tree/ITreeViewMgr.h"
#include "layoria/doc/objects/ModifyDocumentCmd.h"
#include "preflightui/source/panel/IPreflightUIErrorInfoProvider.h"
#include "preflightui/source/panel/IPreflightUIPanelData.h"
#include "preflightui/source/panel/IPreflightUIPanelPrefs.h"
#include "tests/panel/PanelFixture.h"

namespace paneltest {
namespace {

// Gives the text a string key reads as in the running host, so expectations compare with the key's
// translation and not with fixed English wording.
std::string Translated(const char* key) {
  ZmString text(key);
  text.Translate();
  return text.GetUTF8String();
}

// Removes the text frames with the given IDs from the document.
void RemoveFrames(IDataBase* db, std::vector<uint32> ids) {
  // ASSERT_EQ needs a void function and returns only from this helper: after a failed command the
  // calling test still runs on, with the failure recorded.
  ASSERT_EQ(layoria::doc::ModifyDocumentCmd::Process(db, ZmString("kDeleteFramesCmd"),
                                                     [&](doc::Document& model, std::string*) {
                                                       // Only the first page is searched, so an ID on a
                                                       // later page removes nothing.
                                                       auto& frames = model.pages[0].frames;
                                                       std::erase_if(frames, [&](const doc::Frame& f) {
                                                         return std::find(ids.begin(), ids.end(), f.id) != ids.end();
                                                       });
                                                       // True whatever was erased: an ID that matches no
                                                       // frame does not fail the edit here, and shows only
                                                       // in the counts a test compares afterwards.
                                                       return true;
                                                     }),
            kSuccess);
}

// Covers both states of the application's switch with no document open. The icon's enabled state
// and the text tell them apart: enabled with an empty text while preflight is on, disabled with
// the off text once it is switched off.
TEST_F(PanelTest, WithoutADocumentTheTreeIsEmptyAndTheStatusFollowsTheApplicationSwitch) {
  ShowPanel();
  ASSERT_TRUE(Data());
  EXPECT_EQ(Data()->GetProcessID(), 0u);
  EXPECT_TRUE(Widget(kPreflightUIErrorTreeWID)->IsEnabled());
  // No rows, although the tree is enabled: an empty tree is not greyed, unlike the tree of a
  // document that is being checked.
  EXPECT_TRUE(Rows().empty());
  EXPECT_EQ(Widget(kPreflightUIStatusIconWID)->GetRsrcID(), kPreflightUIOffIconRsrcID);
  EXPECT_TRUE(Widget(kPreflightUIStatusIconWID)->IsEnabled());
  EXPECT_EQ(ShownText(kPreflightUIStatusTextWID).GetUTF8String(), "");

  ASSERT_EQ(PreflightCmdUtils::SetPreflightOnForAll(false), kSuccess);
  PumpIdle();
  EXPECT_EQ(ShownText(kPreflightUIStatusTextWID).GetUTF8String(), Translated("kDocPreflightOff"));
  EXPECT_FALSE(Widget(kPreflightUIStatusIconWID)->IsEnabled());
}

TEST_F(PanelTest, ADocumentWithProblemsShowsItsCountAndItsCategories) {
  ASSERT_TRUE(Open(WriteDocument("problems", 3)));
  ShowPanel();
  InterfacePtr<IPreflightResults> results(Data()->QueryResults());
  // A non-null result is not enough. While a run is due QueryResults hands out a placeholder, and
  // only HasResults tells it from the outcome of a check.
  ASSERT_TRUE(results && Data()->HasResults());
  const int32 errors = results->CountErrors(results->GetRootRecordID());
  ASSERT_GE(errors, 4);  // three missing fonts and the overset text
  // The plural key fits because at least four errors were asserted above; counts of zero and one
  // have keys of their own.
  ZmString expected("kTotalErrorStatusText");
  expected.Translate();
  expected.ReplaceStringParameters(WideString::FromNumber(errors));
  EXPECT_EQ(ShownText(kPreflightUIStatusTextWID), WideString(expected));
  EXPECT_EQ(Widget(kPreflightUIStatusIconWID)->GetRsrcID(), kPreflightUIErrorsFoundIconRsrcID);

  // The top level is the categories, each with its problem count.
  const std::vector<std::string> rows = Rows();
  ASSERT_FALSE(rows.empty());
  // The first child of the root is the category that must fill the first row.
  const PreflightRecordID first = results->GetFirstChild(results->GetRootRecordID());
  ZmString name(results->GetRecord(first)->GetName());
  name.Translate();
  // The number is the problems counted below the category, not its direct children, which are
  // rules. The bar ends the error cell and nothing follows it, since a category has no page.
  EXPECT_EQ(rows.front(), name.GetUTF8String() + " (" + std::to_string(results->CountErrors(first)) + ")|");
}

// Follows one edit through both of its stages: the state between the edit and the next idle time,
// then the new results once the check has run.
TEST_F(PanelTest, AnEditOfTheDocumentIsCheckedAgainAndTheTreeFollows) {
  IDataBase* db = Open(WriteDocument("edited", 3));
  ASSERT_TRUE(db);
  ShowPanel();
  InterfacePtr<IPreflightResults> before(Data()->QueryResults());
  // The count is taken before the edit, as the base for the count expected after it.
  const int32 errors = before->CountErrors(before->GetRootRecordID());

  // Frame 1 carries one missing font, so exactly one problem must go. No idle time is pumped
  // before the next checks, because pumping would complete the run and the checking state could no
  // longer be seen.
  RemoveFrames(db, {1});
  // While the engine checks, the status says so and the tree is greyed.
  EXPECT_EQ(ShownText(kPreflightUIStatusTextWID).GetUTF8String(), Translated("kTotalErrorStatusText_Checking"));
  EXPECT_FALSE(Widget(kPreflightUIErrorTreeWID)->IsEnabled());
  PumpIdle();
  // Queried again after the check, since the object held in "before" is the one from before the
  // edit.
  InterfacePtr<IPreflightResults> after(Data()->QueryResults());
  EXPECT_EQ(after->CountErrors(after->GetRootRecordID()), errors - 1);
  EXPECT_TRUE(Widget(kPreflightUIErrorTreeWID)->IsEnabled());
  ZmString expected("kTotalErrorStatusText");
  expected.Translate();
  // Three fonts and the overset text make at least four problems before the edit, so at least
  // three remain and the plural text still applies.
  expected.ReplaceStringParameters(WideString::FromNumber(errors - 1));
  EXPECT_EQ(ShownText(kPreflightUIStatusTextWID), WideString(expected));
}

// A second update in an unchanged waiting state must keep the placeholder object and not build
// another one.
TEST_F(PanelTest, APlaceholderSurvivesTwoUpdatesInTheSameState) {
  ASSERT_TRUE(Open(WriteDocument("waiting", 1)));
  ShowPanel();
  IPreflightUIPanelData* data = Data();
  RemoveFrames(GetDataBase(Utils<ILayoutUIUtils>()->GetFrontDocument()), {1});  // a run is due: state 1
  // Holding this reference through the second update makes the pointer comparison below
  // meaningful: the first object stays alive, so a new one could not turn up at the same address.
  InterfacePtr<IPreflightResults> first(data->QueryResults());
  ASSERT_FALSE(data->HasResults());
  data->SetProcessStamp(data->GetProcessStamp() + 1);  // forces a second update in the same state
  InterfacePtr<IPreflightResults> second(data->QueryResults());
  EXPECT_EQ(first.get(), second.get());
  EXPECT_FALSE(data->HasResults());
  ASSERT_EQ(second->GetChildCount(second->GetRootRecordID()), 1);
  // The name is compared as the bare key, without translating it.
  EXPECT_EQ(second->GetRecord(second->GetFirstChild(second->GetRootRecordID()))->GetName().GetUTF8String(), "kWaiting");
  // The placeholder shows nothing in the tree.
  EXPECT_EQ(Adapter()->GetNumChildren(Adapter()->GetRootNode()), 0);
}

TEST_F(PanelTest, TheSelectionMovesToASiblingWhenItsRecordGoesAndClearsWhenTheParentGoes) {
  // The last argument leaves the overset text out, so the missing fonts are the document's only
  // problems and the rule vanishes once all three frames are gone.
  IDataBase* db = Open(WriteDocument("selection", 3, false));
  ASSERT_TRUE(db);
  ShowPanel();
  InterfacePtr<IPreflightResults> results(Data()->QueryResults());
  const PreflightRecordID rule = FindRecord(results.get(), "LYPF_MissingFonts");
  ASSERT_TRUE(rule);
  ASSERT_EQ(results->GetChildCount(rule), 3);
  TreeMgr()->ExpandNode(Data()->GetNodeForRecordID(rule), true);
  PreflightRecordID third = results->GetFirstChild(rule);
  // Two steps from the first child reach the third and last instance, the one whose frame is
  // removed first.
  third = results->GetNextSibling(results->GetNextSibling(third));
  Controller()->Select(Data()->GetNodeForRecordID(third));
  EXPECT_EQ(Data()->GetSelectedRecordID(), third);

  RemoveFrames(db, {3});  // the third instance goes: the last one left is selected
  PumpIdle();
  InterfacePtr<IPreflightResults> fewer(Data()->QueryResults());
  // The rule is looked up again by its key in the new results, so the test does not rely on a
  // record keeping its ID from one check to the next.
  const PreflightRecordID ruleNow = FindRecord(fewer.get(), "LYPF_MissingFonts");
  ASSERT_EQ(fewer->GetChildCount(ruleNow), 2);
  const PreflightRecordID last = fewer->GetNextSibling(fewer->GetFirstChild(ruleNow));
  EXPECT_EQ(Data()->GetSelectedRecordID(), last);

  RemoveFrames(db, {1, 2});  // the rule record goes with its instances
  PumpIdle();
  // Zero is the ID of no record. The panel's data and the tree's controller are both asked, as
  // both have to let go of the selection.
  EXPECT_EQ(Data()->GetSelectedRecordID(), 0u);
  EXPECT_TRUE(Controller()->GetSelectedNodes().empty());
}

// The cap belongs to the tree's adapter and not to the results: the rule keeps its 250 children in
// the results while the tree offers fewer.
TEST_F(PanelTest, RowsPerErrorCapsTheInstancesAndTheirCount) {
  ASSERT_TRUE(Open(WriteDocument("many", 250, false)));
  ShowPanel();
  InterfacePtr<IPreflightResults> results(Data()->QueryResults());
  const PreflightRecordID rule = FindRecord(results.get(), "LYPF_MissingFonts");
  ASSERT_EQ(results->GetChildCount(rule), 250);
  const NodeID ruleNode = Data()->GetNodeForRecordID(rule);
  // The node is identified by the record's own key, which no other record has taken here.
  EXPECT_EQ(KeyOf(ruleNode), results->GetRecord(rule)->GetKey().GetUTF8String());
  ZmString name(results->GetRecord(rule)->GetName());
  name.Translate();

  struct Case {
    int32 fMax;
    int32 fChildren;
    std::string fSuffix;
  };
  // The limit goes from 100 up to the largest int32 and down to 25, so the same tree has to grow
  // and shrink. The plus sign appears only when rows are hidden: 250 problems read "(100+)" at 100
  // and "(25+)" at 25, but "(250)" when all fit.
  for (const Case& c : {Case{100, 100, " (100+)"}, Case{0x7FFFFFFF, 250, " (250)"}, Case{25, 25, " (25+)"}}) {
    Data()->SetMaxRowsPerError(c.fMax);
    EXPECT_EQ(Data()->GetMaxRowsPerError(), static_cast<uint32>(c.fMax));
    EXPECT_EQ(Adapter()->GetNumChildren(ruleNode), c.fChildren) << c.fMax;
    // Opened again after each change of the limit, before the displayed rows are searched.
    TreeMgr()->ExpandNode(TreeMgr()->GetRootNode(), true);
    bool found = false;
    // The whole row is compared, so a count without its plus sign would not pass for one that has
    // it.
    for (const std::string& row : Rows()) found = found || row == name.GetUTF8String() + c.fSuffix + "|";
    EXPECT_TRUE(found) << c.fMax;
  }
  // An instance row is never suffixed.
  const PreflightRecordID instance = results->GetFirstChild(rule);
  ZmString instanceName(results->GetRecord(instance)->GetName());
  instanceName.Translate();
  for (const std::string& row : Rows())
    if (row.rfind(instanceName.GetUTF8String(), 0) == 0) {
      EXPECT_EQ(row.find(" ("), std::string::npos) << row;
    }
}

TEST_F(PanelTest, TheMenuChecksTheCurrentRowsPerErrorAndSetsAnother) {
  ShowPanel();
  InterfacePtr<IApplication> app(GetExecutionContextSession()->QueryApplication());
  InterfacePtr<IActionManager> actions(static_cast<IActionManager*>(app->QueryInterface(IID_IACTIONMANAGER)));
  ASSERT_TRUE(actions);
  // Each menu action with the limit it must set. The last is the largest int32, far above any
  // count here, and so shows every row.
  const struct {
    ActionID fAction;
    uint32 fRows;
  } items[] = {{kPreflightUIRows25ActionID, 25},
               {kPreflightUIRows50ActionID, 50},
               {kPreflightUIRows100ActionID, 100},
               {kPreflightUIRowsAllActionID, 0x7FFFFFFF}};
  for (const auto& chosen : items) {
    ASSERT_TRUE(actions->PerformAction(chosen.fAction, Panel())) << chosen.fRows;
    EXPECT_EQ(Data()->GetMaxRowsPerError(), chosen.fRows);
    // All four items are read after each choice, which proves that the new item is checked and
    // also that the one chosen before has lost its mark.
    for (const auto& item : items)
      EXPECT_EQ(actions->GetActionState(item.fAction, Panel()),
                item.fRows == chosen.fRows ? kEnabledAndChecked : kEnabledAction)
          << chosen.fRows << " " << item.fRows;
  }
  // A limit the menu does not offer checks none of its items.
  Data()->SetMaxRowsPerError(7);
  for (const auto& item : items) EXPECT_EQ(actions->GetActionState(item.fAction, Panel()), kEnabledAction);
}

TEST_F(PanelTest, FreshPreferencesAndColumnWidthsInBothDirections) {
  struct Case {
    const char* fLocale;
    std::vector<int32> fWidths;
    std::vector<std::string> fHeaders;
  };
  // Right to left reverses the columns themselves, so the widths and the header keys change places
  // together: 325 and 50 become 50 and 325, for the same panel width of 400.
  for (const Case& c : {Case{"en_US", {325, 50}, {"kErrorUIErrorHeader", "kErrorUIPageHeader"}},
                        Case{"he_IL", {50, 325}, {"kErrorUIPageHeader", "kErrorUIErrorHeader"}}}) {
    StartHost(c.fLocale);
    ShowPanel();
    IPreflightUIPanelPrefs* prefs = Prefs();
    ASSERT_TRUE(prefs) << c.fLocale;
    EXPECT_EQ(prefs->GetRowHeight(), 22);
    // The limit outlives a restart, so the second round finds 100 only because the first one left
    // it alone.
    EXPECT_EQ(prefs->GetMaxRowsPerError(), 100);
    EXPECT_EQ(prefs->GetColumnGap(), 12);
    EXPECT_EQ(prefs->GetLeftMargin(), 7);
    ASSERT_EQ(prefs->GetNumShowingInfoColumns(), 2);
    for (int32 i = 0; i < 2; ++i) {
      InterfacePtr<IPreflightUIErrorInfoProvider> provider(prefs->QueryNthShowingInfoColumns(i));
      EXPECT_EQ(provider->GetHeaderKey().GetUTF8String(), c.fHeaders[i]) << c.fLocale;
    }
    int32 width = 400;
    prefs->ResetColumnWidths(width);
    EXPECT_EQ(prefs->GetColumnWidths(), c.fWidths) << c.fLocale;
  }
}

TEST_F(PanelTest, RightToLeftRowsPutTheExpanderRightOfTheMirroredColumnsAndShowItsState) {
  StartHost("he_IL");
  ASSERT_TRUE(Open(WriteDocument("mirrored", 30)));
  ShowPanel();
  ITreeViewMgr* mgr = TreeMgr();
  ASSERT_GT(mgr->GetNumDisplayedNodes(), 0);
  const NodeID top = mgr->GetNthDisplayedNode(0);
  // Opening, closing and opening again makes the expander change both ways, so a state that was
  // merely left at its starting value would fail.
  for (bool expanded : {true, false, true}) {
    if (expanded) mgr->ExpandNode(top, false);
    else mgr->CollapseNode(top, false);
    // The widget is fetched anew in each round, because a row widget can be given to another node
    // when the tree opens or closes.
    InterfacePtr<IPanelControlData> row(mgr->GetNodeWidget(top), IID_IPANELCONTROLDATA);
    ASSERT_TRUE(row);
    IControlView* expander = row->FindWidget(kExpanderWidgetID, 1);
    IControlView* error = row->FindWidget(kPreflightUIErrorColumnWID, 1);
    IControlView* page = row->FindWidget(kPreflightUIPageColumnWID, 1);
    ASSERT_TRUE(expander && error && page);
    EXPECT_TRUE(expander->IsVisible());
    // From left to right the row reads page, error, expander, the mirror of the left-to-right
    // order. The expander may touch the error column, but the two columns must have a gap between
    // them.
    EXPECT_GE(expander->GetFrame().Left(), error->GetFrame().Right());
    EXPECT_GT(error->GetFrame().Left(), page->GetFrame().Right());
    InterfacePtr<IBooleanControlData> state(expander, IID_IBOOLEANCONTROLDATA);
    ASSERT_TRUE(state);
    EXPECT_EQ(state->GetBool(), expanded);
  }
  // Rows that are given to other nodes as the tree opens show their new node's state.
  for (int32 i = 0; i < mgr->GetNumDisplayedNodes(); ++i) mgr->ExpandNode(mgr->GetNthDisplayedNode(i), true);
  // Closing one node after opening them all leaves open and closed rows together, so a widget that
  // kept its former node's state can be noticed.
  mgr->CollapseNode(mgr->GetNthDisplayedNode(1), false);
  for (int32 i = 0; i < mgr->GetNumDisplayedNodes(); ++i) {
    const NodeID node = mgr->GetNthDisplayedNode(i);
    // Scrolling can hand row widgets on to other nodes, so each node is brought into view just
    // before its own widget is read.
    mgr->ScrollToNode(node, ITreeViewMgr::kScrollIntoView);
    InterfacePtr<IPanelControlData> row(mgr->GetNodeWidget(node), IID_IPANELCONTROLDATA);
    IControlView* expander = row ? row->FindWidget(kExpanderWidgetID, 1) : nullptr;
    InterfacePtr<IBooleanControlData> state(expander, IID_IBOOLEANCONTROLDATA);
    ASSERT_TRUE(state) << i;
    // The state is compared only where the expander is visible.
    if (expander->IsVisible()) {
      EXPECT_EQ(state->GetBool(), mgr->IsNodeExpanded(node)) << i;
    }
  }
}

// All three preferences are set to values a fresh panel does not have, so a kept value can be told
// from a default one after the restart.
TEST_F(PanelTest, OnlyTheRowsPerErrorSurviveARestart) {
  ShowPanel();
  Prefs()->SetMaxRowsPerError(25);
  Prefs()->SetFlag(true);
  Prefs()->SetColumnWidths({100, 100});
  StartHost();
  ShowPanel();
  EXPECT_EQ(Prefs()->GetMaxRowsPerError(), 25);
  EXPECT_FALSE(Prefs()->GetFlag());
  // Only inequality is checked, as the fresh widths are not fixed by this test.
  EXPECT_NE(Prefs()->GetColumnWidths(), (std::vector<int32>{100, 100}));
}

TEST_F(PanelTest, DraggingTheFirstDividerNarrowsTheNeighbourDownToTheMinimum) {
  ASSERT_TRUE(Open(WriteDocument("drag", 1)));
  ShowPanel();
  InterfacePtr<IColumnHeader> header(Widget(kPreflightUIErrorHeaderWID), IID_ICOLUMNHEADER);
  ASSERT_TRUE(header);
  // In this mode a divider moves width between its two neighbours, so their sum stays the same;
  // both expectations below rest on that.
  ASSERT_EQ(header->GetResizeMode(), IColumnHeader::kResizeNeighbour);
  InterfacePtr<IUIDriver> driver(QueryUIDriver());
  const std::vector<int32> start = Prefs()->GetColumnWidths();
  const ZmRect box = Widget(kPreflightUIErrorHeaderWID)->GetBBox();
  // The middle of the first divider in the header's coordinates: past the left offset and the
  // whole first column, then half the divider's own width.
  const ZmReal dividerX = box.Left() + header->GetLeftOffset() + start[0] + header->GetDividerWidth() / 2.0;
  const ZmReal y = box.Top() + box.Height() / 2;

  ASSERT_TRUE(driver->Drag(ZmPoint(dividerX, y), ZmPoint(dividerX + 20, y)));
  EXPECT_EQ(Prefs()->GetColumnWidths(), (std::vector<int32>{start[0] + 20, start[1] - 20}));
  const std::vector<int32> moved = Prefs()->GetColumnWidths();
  // Starts where the first drag left the divider and asks for 180 more, which the second column
  // cannot give.
  ASSERT_TRUE(driver->Drag(ZmPoint(dividerX + 20, y), ZmPoint(dividerX + 200, y)));
  const int32 minWidth = header->GetMinColumnWidth();
  // The second column stops at the minimum and the first takes the rest of the sum. Widths of 345
  // and 30 with a minimum of 20, for example, would end as 355 and 20.
  EXPECT_EQ(Prefs()->GetColumnWidths(), (std::vector<int32>{moved[0] + moved[1] - minWidth, minWidth}));
}

TEST_F(PanelTest, ThePanelKeepsItsMinimumSize) {
  ShowPanel();
  IControlView* panel = Panel();
  auto height = [&](WidgetID id) { return Widget(id)->GetFrame().Height(); };
  // The height taken by everything but the tree, read from the widgets as they are laid out, so
  // the test follows their real sizes.
  const ZmReal fixed = height(kPreflightUIUpperAreaWID) + height(kPreflightUIInfoBoxPanelWID) + 45 +
                       height(kPreflightUIErrorHeaderWID);
  const ZmPoint small = panel->ConstrainDimensions(ZmPoint(100, 100));
  EXPECT_EQ(small.X(), 325);
  // A lower bound: the tree must be left at least 110 beyond the fixed parts, and the panel may
  // ask for more.
  EXPECT_GE(small.Y(), fixed + 110);
  // A size above the minimum in both directions, whose width must come back unchanged.
  const ZmPoint large = panel->ConstrainDimensions(ZmPoint(500, fixed + 300));
  EXPECT_EQ(large.X(), 500);
}

}  // namespace
}  // namespace paneltest
