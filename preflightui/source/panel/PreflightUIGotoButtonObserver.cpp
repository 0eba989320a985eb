/*
 * Drives the next and previous arrows of the errors tree. AutoAttach subscribes to the panel data,
 * the tree's controller and the button's own control data, and sets the first enabled state.
 * Update then sends a press to Go and a change of selection or panel data to UpdateEnabledState.
 * Both get their target from the same FindNeighbour call, so the arrow's state and its action
 * follow one rule.
 */
#include "preflightui/source/panel/PreflightUIGotoButtonObserver.h"

#include "host/core/DebugAssert.h"
#include "host/core/InterfacePtr.h"
#include "host/preflight/IPreflightResults.h"
#include "host/ui/IControlView.h"
#include "host/ui/WidgetUtils.h"
#include "host/ui/tree/ITreeViewController.h"
#include "host/ui/tree/ITreeViewMgr.h"
#include "host/ui/tree/TreeIDs.h"
#include "plugin/ImplementationRegistry.h"
#include "plugin/PrelumenImplIDs.h"
#include "preflightui/source/panel/IPreflightUIPanelData.h"
#include "preflightui/source/panel/PreflightUIErrorNavigation.h"
#include "preflightui/source/panel/PreflightUIErrorTree.h"
#include "preflightui/source/panel/PreflightUIPanelLocator.h"

CREATE_ZMINTERFACE(PreflightUIGotoButtonObserver, kPreflightUIGotoButtonObserverImpl)

PreflightUIGotoButtonObserver::PreflightUIGotoButtonObserver(IZmUnknown* boss) : CObserver(boss) {}

// One class serves both arrows, told apart by widget ID. Without a view the answer is false, the
// same as for the previous arrow.
bool PreflightUIGotoButtonObserver::IsNextButton() const {
  InterfacePtr<IControlView> button(GetBoss(), IID_ICONTROLVIEW);
  return button && button->GetWidgetID() == kPreflightUIGotoNextButtonWID;
}

// Attaching and detaching share this list, so a subject added here is also let go again.
void PreflightUIGotoButtonObserver::FollowSubjects(bool attach) {
  InterfacePtr<IZmUnknown> panel(WidgetUtils::QueryRelatedWidget(GetBoss(), kPreflightUIPanelWID));
  AttachOrDetach(panel.get(), IID_IPREFLIGHTUIPANELDATA, attach);
  InterfacePtr<IControlView> tree(PreflightUIErrorTree::QueryTreeView(GetBoss()));
  AttachOrDetach(tree.get(), IID_ITREEVIEWCONTROLLER, attach);
  AttachOrDetach(GetBoss(), IID_IBOOLEANCONTROLDATA, attach);
}

void PreflightUIGotoButtonObserver::AutoAttach() {
  FollowSubjects(true);
  InterfacePtr<IPreflightUIPanelData> data(PreflightUIPanelLocator::QueryPanelData(GetBoss()));
  ZmAssert(data != nullptr, "iPreflightUIData");
  // Update runs only when a subject changes, so the state at the start has to be set here.
  UpdateEnabledState(data.get());
}

void PreflightUIGotoButtonObserver::AutoDetach() { FollowSubjects(false); }

void PreflightUIGotoButtonObserver::Update(ChangeID theChange, ISubject*, ProtocolID protocol, void*) {
  const bool pressed = protocol == IID_IBOOLEANCONTROLDATA && theChange == kButtonPressedMessage;
  const bool selectionChanged = protocol == IID_ITREEVIEWCONTROLLER && theChange == kTreeSelectionChangedMessage;
  // Every change of the panel data counts, whatever its ID; the other two protocols count only
  // with their one message.
  if (!pressed && !selectionChanged && protocol != IID_IPREFLIGHTUIPANELDATA) return;
  InterfacePtr<IPreflightUIPanelData> data(PreflightUIPanelLocator::QueryPanelData(GetBoss()));
  if (pressed) Go(data.get());
  else UpdateEnabledState(data.get());
}

void PreflightUIGotoButtonObserver::UpdateEnabledState(IPreflightUIPanelData* data) {
  InterfacePtr<IControlView> button(GetBoss(), IID_ICONTROLVIEW);
  if (!button) return;
  const PreflightRecordID selected = data ? data->GetSelectedRecordID() : kInvalidPreflightRecordID;
  const PreflightRecordID neighbour =
      data ? PreflightUIErrorNavigation::FindNeighbour(data, GetBoss(), IsNextButton()) : kInvalidPreflightRecordID;
  // A neighbour equal to the selected record would move nothing, so the arrow is disabled then
  // too.
  button->Enable(neighbour != kInvalidPreflightRecordID && neighbour != selected, true);
}

void PreflightUIGotoButtonObserver::Go(IPreflightUIPanelData* data) {
  InterfacePtr<IControlView> button(GetBoss(), IID_ICONTROLVIEW);
  const WidgetID widgetID = button ? button->GetWidgetID() : kInvalidWidgetID;
  ZmAssert(widgetID == kPreflightUIGotoNextButtonWID || widgetID == kPreflightUIGotoPrevButtonWID,
           "widgetID == kPreflightUIGotoNextButtonWID || widgetID == kPreflightUIGotoPrevButtonWID");
  InterfacePtr<IPreflightResults> results(data ? data->QueryResults() : nullptr);
  if (!results) return;
  // Read before the selection is changed, because Deselect below needs the node that was selected
  // at the time of the press.
  const PreflightRecordID selected = data->GetSelectedRecordID();
  const PreflightRecordID neighbour = PreflightUIErrorNavigation::FindNeighbour(data, GetBoss(), IsNextButton());
  // Nothing selected: nothing to move from, nothing to perform.
  if (neighbour == kInvalidPreflightRecordID) return;
  // When the neighbour is the selected record itself, the tree is left alone but the action below
  // can still run.
  if (neighbour != selected) {
    InterfacePtr<ITreeViewMgr> treeMgr(PreflightUIErrorTree::QueryTreeViewMgr(GetBoss()));
    InterfacePtr<ITreeViewController> controller(PreflightUIErrorTree::QueryController(GetBoss()));
    // Without the tree the selection cannot follow, so the action is not performed either.
    if (!treeMgr || !controller) return;
    const NodeID from = data->GetNodeForRecordID(selected);
    const NodeID to = data->GetNodeForRecordID(neighbour);
    treeMgr->ScrollToNode(to, ITreeViewMgr::kScrollIntoView);
    // The old node is deselected first, so that the two are not selected together.
    controller->Deselect(from, true, true);
    controller->Select(to, true, true);
  }
  if (PreflightUIErrorNavigation::TakesTheUserThere(results->GetRecord(neighbour))) results->PerformAction(neighbour);
}
