// Moving through the problems of the Preflight panel: the next and previous
// arrows (enabled while they can move, stopping at the rows-per-error
// limit, with their tips), a click on a row's page cell (the pointing hand
// over it), both taking the document's layout view to the problem; the info
// box that follows the selection, and its disclosure button that grows and
// shrinks the panel.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/core/DebugAssert.h"
#include "host/core/ISubject.h"
#include "host/core/InterfacePtr.h"
#include "host/core/Utils.h"
#include "host/core/ZmString.h"
#include "host/doc/ILayoutUIUtils.h"
#include "host/doc/ILayoutView.h"
#include "host/doc/ISelectionManager.h"
#include "host/preflight/IPreflightResults.h"
#include "host/ui/ICursorProvider.h"
#include "host/ui/IPanelControlData.h"
#include "host/ui/ITextControlData.h"
#include "host/ui/IUIDriver.h"
#include "host/ui/panel/IPanelMgr.h"
#include "host/ui/tree/ITreeViewController.h"
#include "host/ui/tree/ITreeViewMgr.h"
#include "layoria/preflight/PreflightEngine.h"
#include "layoria/ui/UIScript.h"
#include "preflightui/source/panel/IPreflightUIPanelData.h"
#include "preflightui/source/panel/IPreflightUIPanelPrefs.h"
#include "preflightui/source/panel/PreflightUIPanelIDs.h"
#include "tests/panel/PanelFixture.h"
#include "tests/support/DocumentBuilder.h"

namespace paneltest {
namespace {

class PanelNavigationTest : public PanelTest {
protected:
  // Three pages, each with a text frame (IDs 1 to 3) in a font that is not
  // installed: three problems of the missing fonts rule, one per page.
  std::filesystem::path WriteThreePages() {
    testsupport::DocumentBuilder builder("pages");
    for (uint32 id = 1; id <= 3; ++id) {
      if (id > 1) builder.AddPage();
      builder.Text(id, "Hello").Font("MissingSans");
    }
    return builder.Save(fFolder.Path());
  }

  // Opens |file|, shows the panel with every row open, and returns the
  // problems of the missing fonts rule.
  std::vector<PreflightRecordID> OpenProblems(const std::filesystem::path& file) {
    EXPECT_TRUE(Open(file));
    ShowPanel();
    TreeMgr()->ExpandNode(TreeMgr()->GetRootNode(), true);
    PumpIdle();
    fResults.reset(Data()->QueryResults());
    fRule = FindRecord(fResults.get(), "LYPF_MissingFonts");
    std::vector<PreflightRecordID> problems;
    for (PreflightRecordID id = fResults->GetFirstChild(fRule); id; id = fResults->GetNextSibling(id))
      problems.push_back(id);
    return problems;
  }

  void Select(PreflightRecordID record) {
    Controller()->DeselectAll();
    if (record) Controller()->Select(Data()->GetNodeForRecordID(record));
    PumpIdle();
  }

  bool Enabled(WidgetID id) { return Widget(id)->IsEnabled(); }

  InterfacePtr<IUIDriver> Driver() const { return InterfacePtr<IUIDriver>(QueryUIDriver()); }

  // The front document window's view: its page and selected frames.
  int32 ViewPage() const {
    InterfacePtr<ILayoutView> view(Utils<ILayoutUIUtils>()->QueryFrontView());
    return view ? view->GetCurrentPageIndex() : -1;
  }
  std::vector<uint32> ViewSelection() const {
    InterfacePtr<ILayoutView> view(Utils<ILayoutUIUtils>()->QueryFrontView());
    InterfacePtr<ISelectionManager> selection(view, IID_ISELECTIONMANAGER);
    return selection ? selection->GetSelectedFrames() : std::vector<uint32>();
  }
  static int32 Navigations() { return layoria::preflight::PreflightEngine::Current()->GetLastNavigation().fCount; }

  // The middle of a cell of |record|'s row, brought into view.
  ZmPoint CellPoint(PreflightRecordID record, WidgetID cell) {
    const NodeID node = Data()->GetNodeForRecordID(record);
    TreeMgr()->ScrollToNode(node, ITreeViewMgr::kScrollIntoView);
    PumpIdle();
    InterfacePtr<IPanelControlData> row(TreeMgr()->GetNodeWidget(node), IID_IPANELCONTROLDATA);
    IControlView* view = row ? row->FindWidget(cell, 1) : nullptr;
    EXPECT_TRUE(view);
    return view ? view->GetBBox().GetCenter() : ZmPoint();
  }

  std::string Tip(WidgetID button) {
    InterfacePtr<IUIDriver> driver = Driver();
    return driver->GetTipAt(Widget(button)->GetBBox().GetCenter()).GetUTF8String();
  }

  InterfacePtr<IPreflightResults> fResults;
  PreflightRecordID fRule = kInvalidPreflightRecordID;
};

std::string Translated(const char* key) { return ZmString::Translated(WideString(key)).GetUTF8String(); }

// From the first problem the next arrow walks to the last and the previous
// arrow back; each step selects the problem and shows its page in the
// layout with its frame selected. Each arrow is enabled only while it can
// move.
TEST_F(PanelNavigationTest, TheArrowsWalkTheSiblingsAndTakeTheLayoutToEachProblem) {
  const std::vector<PreflightRecordID> problems = OpenProblems(WriteThreePages());
  ASSERT_EQ(problems.size(), 3u);
  Select(problems[0]);
  EXPECT_FALSE(Enabled(kPreflightUIGotoPrevButtonWID));
  EXPECT_TRUE(Enabled(kPreflightUIGotoNextButtonWID));
  EXPECT_EQ(ViewPage(), 0);

  struct Step {
    WidgetID fButton;
    int fSelected;  // index of the problem selected after the press
    bool fPrevEnabled;
    bool fNextEnabled;
  };
  const Step steps[] = {{kPreflightUIGotoNextButtonWID, 1, true, true},
                        {kPreflightUIGotoNextButtonWID, 2, true, false},
                        {kPreflightUIGotoPrevButtonWID, 1, true, true},
                        {kPreflightUIGotoPrevButtonWID, 0, false, true}};
  InterfacePtr<IUIDriver> driver = Driver();
  DebugAssertions::Clear();
  for (const Step& step : steps) {
    SCOPED_TRACE(std::string(step.fButton == kPreflightUIGotoNextButtonWID ? "next" : "previous") + " to " +
                 std::to_string(step.fSelected));
    ASSERT_TRUE(driver->Click(step.fButton)) << driver->GetLastFailure();
    EXPECT_EQ(Data()->GetSelectedRecordID(), problems[step.fSelected]);
    EXPECT_EQ(ViewPage(), step.fSelected);
    EXPECT_EQ(ViewSelection(), std::vector<uint32>{static_cast<uint32>(step.fSelected + 1)});
    EXPECT_EQ(Enabled(kPreflightUIGotoPrevButtonWID), step.fPrevEnabled);
    EXPECT_EQ(Enabled(kPreflightUIGotoNextButtonWID), step.fNextEnabled);
  }
  // At either end the arrow stays where it is: no step out of the siblings.
  EXPECT_FALSE(DebugAssertions::WasRaised("childIndex >= 0 && childIndex < numResults"));
}

// The arrows follow every refresh of the panel, not only the tree's
// selection: a new rows-per-error limit announced by the panel can leave
// the next arrow nowhere to go.
TEST_F(PanelNavigationTest, TheArrowsFollowThePanelsRefresh) {
  const std::vector<PreflightRecordID> problems = OpenProblems(WriteDocument("many", 30, false));
  Select(problems[24]);
  ASSERT_TRUE(Enabled(kPreflightUIGotoNextButtonWID));
  IPreflightUIPanelPrefs* prefs = Prefs();
  ASSERT_TRUE(prefs);
  // Changed quietly, then announced as the panel announces its refreshes.
  InterfacePtr<ISubject> prefsSubject(prefs, IID_ISUBJECT);
  prefsSubject->Mute(true);
  prefs->SetMaxRowsPerError(25);
  prefsSubject->Mute(false);
  EXPECT_TRUE(Enabled(kPreflightUIGotoNextButtonWID));
  InterfacePtr<ISubject> panel(Panel(), IID_ISUBJECT);
  panel->Change(kPreflightUIPanelDataChangedMsg, IID_IPREFLIGHTUIPANELDATA, nullptr);
  EXPECT_FALSE(Enabled(kPreflightUIGotoNextButtonWID));
}

// Without a selection both arrows are disabled, and a press that arrives
// all the same selects nothing and goes nowhere.
TEST_F(PanelNavigationTest, WithoutASelectionTheArrowsAreDisabledAndDoNothing) {
  OpenProblems(WriteThreePages());
  Select(kInvalidPreflightRecordID);
  EXPECT_FALSE(Enabled(kPreflightUIGotoPrevButtonWID));
  EXPECT_FALSE(Enabled(kPreflightUIGotoNextButtonWID));
  const int32 before = Navigations();
  for (WidgetID button : {kPreflightUIGotoNextButtonWID, kPreflightUIGotoPrevButtonWID}) {
    InterfacePtr<ISubject> subject(Widget(button), IID_ISUBJECT);
    subject->Change(kButtonPressedMessage, IID_IBOOLEANCONTROLDATA, nullptr);
  }
  EXPECT_TRUE(Controller()->GetSelectedNodes().empty());
  EXPECT_EQ(Navigations(), before);
}

// A rule's row has nowhere to take the user: the arrows move among the
// rules without performing anything.
TEST_F(PanelNavigationTest, ARecordWithoutAPlaceMovesTheSelectionOnly) {
  OpenProblems(WriteDocument("rules", 1));  // missing fonts and overset text
  const PreflightRecordID category = fResults->GetParent(fRule);
  ASSERT_GE(fResults->GetChildCount(category), 2);
  const PreflightRecordID first = fResults->GetFirstChild(category);
  const PreflightRecordID second = fResults->GetNextSibling(first);
  Select(first);
  const int32 before = Navigations();
  InterfacePtr<IUIDriver> driver = Driver();
  ASSERT_TRUE(driver->Click(kPreflightUIGotoNextButtonWID)) << driver->GetLastFailure();
  EXPECT_EQ(Data()->GetSelectedRecordID(), second);
  EXPECT_EQ(Navigations(), before);
  EXPECT_EQ(ViewPage(), 0);
}

// With the rows per error at 25, the next arrow stops at the 25th problem,
// whose tip then says that the limit hides the rest; a selection past the
// shown rows moves back to the last one shown. Without a limit every
// problem can be reached.
TEST_F(PanelNavigationTest, TheNextArrowStopsAtTheRowsPerErrorLimitAndSaysWhy) {
  const std::vector<PreflightRecordID> problems = OpenProblems(WriteDocument("many", 30, false));
  ASSERT_EQ(problems.size(), 30u);
  const std::string nextTip = Translated("kPreflightUIGotoNextButtonWidgetTip");
  const std::string limitTip = Translated("kPrePlightUIExceedLimitNumberOfRowsPerErrorTip");
  struct Case {
    int32 fLimit;
    int fSelected;
    bool fNextEnabled;
    int fAfterNext;
    std::string fTip;
  };
  const Case cases[] = {{25, 23, true, 24, nextTip},
                        {25, 24, false, 24, limitTip},
                        {25, 27, true, 24, limitTip},
                        {30, 29, false, 29, nextTip},  // at the limit, but nothing is hidden
                        {kPreflightUIUnlimitedRowsPerError, 24, true, 25, nextTip},
                        {kPreflightUIUnlimitedRowsPerError, 29, false, 29, nextTip}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.fLimit) + " rows, problem " + std::to_string(c.fSelected));
    Data()->SetMaxRowsPerError(c.fLimit);
    PumpIdle();
    Select(problems[c.fSelected]);
    EXPECT_EQ(Enabled(kPreflightUIGotoNextButtonWID), c.fNextEnabled);
    EXPECT_EQ(Tip(kPreflightUIGotoNextButtonWID), c.fTip);
    EXPECT_EQ(Tip(kPreflightUIGotoPrevButtonWID), Translated("kPreflightUIGotoPrevButtonWidgetTip"));
    InterfacePtr<ISubject> subject(Widget(kPreflightUIGotoNextButtonWID), IID_ISUBJECT);
    subject->Change(kButtonPressedMessage, IID_IBOOLEANCONTROLDATA, nullptr);
    EXPECT_EQ(Data()->GetSelectedRecordID(), problems[c.fAfterNext]);
  }
}

// A click on a problem's page cell selects its row and takes the layout to
// it; the hand shows that it will. A cell without a page, or the error
// cell, keeps the arrow, and a click there is the row's own.
TEST_F(PanelNavigationTest, AClickOnAPageCellSelectsTheRowAndShowsTheProblem) {
  const std::vector<PreflightRecordID> problems = OpenProblems(WriteThreePages());
  InterfacePtr<IUIDriver> driver = Driver();
  const ZmPoint page = CellPoint(problems[2], kPreflightUIPageColumnWID);
  EXPECT_EQ(driver->GetCursorAt(page).fCursorID, kPointingHandCursorID);
  EXPECT_EQ(driver->GetCursorAt(page).fPluginID, kHostCursorPluginID);
  EXPECT_EQ(driver->GetCursorAt(CellPoint(problems[2], kPreflightUIErrorColumnWID)).fCursorID, kArrowCursorID);
  ASSERT_TRUE(driver->ClickAt(CellPoint(problems[2], kPreflightUIPageColumnWID))) << driver->GetLastFailure();
  EXPECT_EQ(Data()->GetSelectedRecordID(), problems[2]);
  EXPECT_EQ(ViewPage(), 2);
  EXPECT_EQ(ViewSelection(), std::vector<uint32>{3});

  // The rule's row has no page: the click selects the row, and goes nowhere.
  const int32 before = Navigations();
  const ZmPoint empty = CellPoint(fRule, kPreflightUIPageColumnWID);
  EXPECT_EQ(driver->GetCursorAt(empty).fCursorID, kArrowCursorID);
  ASSERT_TRUE(driver->ClickAt(empty)) << driver->GetLastFailure();
  EXPECT_EQ(Data()->GetSelectedRecordID(), fRule);
  EXPECT_TRUE(driver->ReadWidget(kPreflightUIErrorTreeWID).fHasKeyFocus);
  EXPECT_EQ(Navigations(), before);
  EXPECT_EQ(ViewPage(), 2);
}

// UI scripts read the front document window's page (by its name) and the
// frames selected in it.
TEST_F(PanelNavigationTest, AScriptReadsThePageAndTheSelectionOfTheLayout) {
  const std::vector<PreflightRecordID> problems = OpenProblems(WriteThreePages());
  InterfacePtr<IUIDriver> driver = Driver();
  ASSERT_TRUE(driver->ClickAt(CellPoint(problems[2], kPreflightUIPageColumnWID)));
  struct Case {
    const char* fScript;
    std::string fError;
  };
  const Case cases[] = {
      {"expect page 3\nexpect selection 3\n", ""},
      {"expect page 1\n", "layout.script:1: expect page 1: page \"3\" is in view"},
      {"expect selection\n", "layout.script:1: expect selection: the selected frames are 3"},
      {"expect selection 3 1\n", "layout.script:1: expect selection 3 1: the selected frames are 3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fScript);
    std::string error;
    auto script = layoria::UIScript::Parse(c.fScript, "layout.script", &error);
    ASSERT_TRUE(script) << error;
    EXPECT_EQ(script->Run(layoria::UIScriptContext{kPrelumenPluginID, fFolder.Path().string()}, &error),
              c.fError.empty());
    EXPECT_EQ(error, c.fError);
  }
}

// The info box shows the selected record's description and its details,
// and follows the selection as the arrows move it.
TEST_F(PanelNavigationTest, TheInfoBoxFollowsTheSelection) {
  const std::vector<PreflightRecordID> problems = OpenProblems(WriteThreePages());
  auto shown = [&] {
    InterfacePtr<ITextControlData> text(Widget(kPreflightUIInfoBoxTextWID), IID_ITEXTCONTROLDATA);
    ZmString string = text->GetString();
    string.Translate();
    return string.GetUTF8String();
  };
  auto description = [&](PreflightRecordID id) {
    ZmString string = fResults->GetRecord(id)->GetDescription();
    string.Translate();
    return string.GetUTF8String();
  };
  Select(kInvalidPreflightRecordID);
  EXPECT_EQ(shown(), "");
  Select(fRule);
  EXPECT_EQ(shown(), description(fRule));
  Select(problems[0]);
  EXPECT_EQ(shown(), description(problems[0]));
  InterfacePtr<IUIDriver> driver = Driver();
  ASSERT_TRUE(driver->Click(kPreflightUIGotoNextButtonWID));
  EXPECT_EQ(shown(), description(problems[1]));
}

// The disclosure button hides the box and the panel loses the box's
// height, the footer moving up under it; a second click brings both back.
// The tree keeps its size throughout. Right to left, the closed box shows
// the arrow pointing left.
TEST_F(PanelNavigationTest, TheDisclosureButtonHidesAndShowsTheBoxAndResizesThePanel) {
  struct Case {
    const char* fLocale;
    RsrcID fCollapsedIcon;
  };
  for (const Case& c : {Case{"en_US", 259}, Case{"he_IL", 308}}) {
    SCOPED_TRACE(c.fLocale);
    StartHost(c.fLocale);
    OpenProblems(WriteThreePages());
    const ZmReal height = Panel()->GetFrame().Height();
    const ZmReal tree = Widget(kPreflightUIErrorTreeFrameWID)->GetFrame().Height();
    IControlView* footer = Widget(kPreflightUIFooterWID);
    const ZmReal footerTop = footer->GetFrame().Top();
    // The footer goes under the box wherever it was.
    footer->MoveTo(ZmPoint(footer->GetFrame().Left(), footerTop + 3));
    IControlView* expander = Widget(kPreflightUIInfoExpanderWID);
    EXPECT_EQ(expander->GetRsrcID(), 260);
    InterfacePtr<IUIDriver> driver = Driver();

    ASSERT_TRUE(driver->Click(kPreflightUIInfoExpanderWID)) << driver->GetLastFailure();
    EXPECT_EQ(expander->GetRsrcID(), c.fCollapsedIcon);
    EXPECT_FALSE(Widget(kPreflightUIInfoBoxTextWID)->IsVisible());
    EXPECT_DOUBLE_EQ(Panel()->GetFrame().Height(), height - 84);
    EXPECT_DOUBLE_EQ(Widget(kPreflightUIFooterWID)->GetFrame().Top(),
                     Widget(kPreflightUIInfoBoxPanelWID)->GetFrame().Bottom());
    EXPECT_DOUBLE_EQ(Widget(kPreflightUIErrorTreeFrameWID)->GetFrame().Height(), tree);

    ASSERT_TRUE(driver->Click(kPreflightUIInfoExpanderWID)) << driver->GetLastFailure();
    EXPECT_EQ(expander->GetRsrcID(), 260);
    EXPECT_TRUE(Widget(kPreflightUIInfoBoxTextWID)->IsVisible());
    EXPECT_DOUBLE_EQ(Panel()->GetFrame().Height(), height);
    EXPECT_DOUBLE_EQ(Widget(kPreflightUIFooterWID)->GetFrame().Top(), footerTop);
    EXPECT_DOUBLE_EQ(Widget(kPreflightUIErrorTreeFrameWID)->GetFrame().Height(), tree);
  }
}

// When the panel is shown again, the box follows the button's picture.
TEST_F(PanelNavigationTest, AShownPanelHidesTheBoxWhenTheButtonSaysItIsClosed) {
  OpenProblems(WriteThreePages());
  const ZmReal height = Panel()->GetFrame().Height();
  InterfacePtr<IPanelMgr> panels(PanelUtils::QueryPanelMgr());
  panels->HidePanelByWidgetID(kPreflightUIPanelWID);
  Widget(kPreflightUIInfoExpanderWID)->SetRsrcID(259);
  ShowPanel();
  EXPECT_FALSE(Widget(kPreflightUIInfoBoxTextWID)->IsVisible());
  EXPECT_DOUBLE_EQ(Panel()->GetFrame().Height(), height - 84);
}

}  // namespace
}  // namespace paneltest
