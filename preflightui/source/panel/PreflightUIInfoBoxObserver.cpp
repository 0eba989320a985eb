/*
 * Rebuilds the info box's text from the panel's current state on every notification it accepts,
 * without tracking what changed. Attaching, a new active selection and the filtered updates end in
 * the same Refresh, which goes from the panel data to its results, then to the selected record,
 * and writes that record's description into the nested text widget. The class has no fields of its
 * own, so a repeated refresh costs only time.
 */
#include "preflightui/source/panel/PreflightUIInfoBoxObserver.h"

#include "host/core/InterfacePtr.h"
#include "host/preflight/IPreflightResults.h"
#include "host/ui/IControlView.h"
#include "host/ui/ITextControlData.h"
#include "host/ui/WidgetUtils.h"
#include "host/ui/tree/TreeIDs.h"
#include "plugin/ImplementationRegistry.h"
#include "plugin/PrelumenImplIDs.h"
#include "preflightui/source/panel/IPreflightUIPanelData.h"
#include "preflightui/source/panel/PreflightUIErrorTree.h"
#include "preflightui/source/panel/PreflightUIPanelLocator.h"

CREATE_ZMINTERFACE(PreflightUIInfoBoxObserver, kPreflightUIInfoBoxObserverImpl)

PreflightUIInfoBoxObserver::PreflightUIInfoBoxObserver(IZmUnknown* boss) : ActiveSelectionObserver(boss) {}

void PreflightUIInfoBoxObserver::AutoAttach() {
  ActiveSelectionObserver::AutoAttach();
  AttachToPanel(true);
  // Subjects announce only later changes, so the text for the current selection is fetched once
  // here.
  Refresh();
}

void PreflightUIInfoBoxObserver::AutoDetach() {
  AttachToPanel(false);
  ActiveSelectionObserver::AutoDetach();
}

// Attaching and detaching share one list, so a subject added here is also released. The widgets
// are looked up afresh both times and must still be reachable when AutoDetach runs.
void PreflightUIInfoBoxObserver::AttachToPanel(bool attach) {
  InterfacePtr<IZmUnknown> profiles(WidgetUtils::QueryRelatedWidget(GetBoss(), kPreflightUIProfileDropDownWID));
  AttachOrDetach(profiles.get(), IID_ISTRINGLISTCONTROLDATA, attach);
  InterfacePtr<IControlView> tree(PreflightUIErrorTree::QueryTreeView(GetBoss()));
  AttachOrDetach(tree.get(), IID_ITREEVIEWCONTROLLER, attach);
  InterfacePtr<IPreflightUIPanelData> panel(PreflightUIPanelLocator::QueryPanelData(GetBoss()));
  AttachOrDetach(panel.get(), IID_IPREFLIGHTUIPANELDATA, attach);
}

void PreflightUIInfoBoxObserver::HandleActiveSelectionChanged() { Refresh(); }

void PreflightUIInfoBoxObserver::AttachToSelectionSubject(ISelectionManager* selection) {
  if (selection) AttachTo(selection, IID_ISELECTIONMANAGER);
}

void PreflightUIInfoBoxObserver::DetachFromSelectionSubject(ISelectionManager* selection) {
  if (selection) DetachFrom(selection, IID_ISELECTIONMANAGER);
}

void PreflightUIInfoBoxObserver::HandleSelectionUpdate(ChangeID theChange, ISubject*, ProtocolID protocol, void*) {
  // The tree controller's other messages leave the selected record alone and are dropped; the
  // remaining protocols refresh on any change.
  if (protocol == IID_ITREEVIEWCONTROLLER && theChange != kTreeSelectionChangedMessage) return;
  if (protocol == IID_ITREEVIEWCONTROLLER || protocol == IID_ISTRINGLISTCONTROLDATA ||
      protocol == IID_IPREFLIGHTUIPANELDATA || protocol == IID_ISELECTIONMANAGER)
    Refresh();
}

void PreflightUIInfoBoxObserver::Refresh() {
  InterfacePtr<IPreflightUIPanelData> data(PreflightUIPanelLocator::QueryPanelData(GetBoss()));
  InterfacePtr<IPreflightResults> results(data ? data->QueryResults() : nullptr);
  // The record is a bare pointer obtained from results, which therefore has to stay in scope until
  // the text is set. Without panel data results is null too, so data is not dereferenced.
  const PreflightResultRecord* record = results ? results->GetRecord(data->GetSelectedRecordID()) : nullptr;
  InterfacePtr<ITextControlData> text(
      static_cast<ITextControlData*>(WidgetUtils::QueryNestedWidget(GetBoss(), kPreflightUIInfoBoxTextWID, IID_ITEXTCONTROLDATA)));
  if (!text) return;
  text->SetString(record ? record->GetDescription() : ZmString(WideString(), ZmString::kNoTranslate));
}
