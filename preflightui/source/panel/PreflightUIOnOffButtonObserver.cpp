/*
 * Shows the live preflight state on the switch and toggles it on a click. The widget's own state
 * is not the source of truth: a click asks the utilities to toggle the front document, and the
 * result is then read back into the text, the button state and the profile drop-down. Lazy
 * notifications about the preflight options lead to the same update.
 */
#include "preflightui/source/panel/PreflightUIOnOffButtonObserver.h"

#include "host/core/Utils.h"
#include "host/preflight/PreflightIDs.h"
#include "host/ui/IControlView.h"
#include "host/ui/ITextControlData.h"
#include "host/ui/ITriStateControlData.h"
#include "host/ui/WidgetUtils.h"
#include "plugin/ImplementationRegistry.h"
#include "plugin/PrelumenImplIDs.h"
#include "preflightui/source/panel/PreflightUIPanelIDs.h"
#include "preflightui/source/utils/IPrivatePreflightUIUtils.h"
#include "preflightui/source/utils/PreflightUIDocumentUtils.h"

CREATE_ZMINTERFACE(PreflightUIOnOffButtonObserver, kPreflightUIOnOffButtonObserverImpl)

using namespace PreflightUIDocumentUtils;

PreflightUIOnOffButtonObserver::PreflightUIOnOffButtonObserver(IZmUnknown* boss)
    : PreflightUIControlObserver(boss, kOptionsLazily, kOptionsLazily) {}

PreflightUIOnOffButtonObserver::~PreflightUIOnOffButtonObserver() = default;

void PreflightUIOnOffButtonObserver::AttachToControls(bool attach) {
  AttachOrDetach(GetBoss(), IID_ITRISTATECONTROLDATA, attach);
}

void PreflightUIOnOffButtonObserver::Refresh() { UpdateOnOffButton(GetFrontDocumentDataBase()); }

void PreflightUIOnOffButtonObserver::HandleSelectionUpdate(ChangeID theChange, ISubject*, ProtocolID protocol, void*) {
  // The true and false messages are handled alike, because the click only requests a toggle and
  // the new value is read back from the document.
  if (protocol != IID_ITRISTATECONTROLDATA || (theChange != kTrueStateMessage && theChange != kFalseStateMessage))
    return;
  IDataBase* front = GetFrontDocumentDataBase();
  if (Utils<IPrivatePreflightUIUtils> utils; utils && front) utils->TogglePreflight(front);
  // Runs even when nothing was toggled, so a click without a document does not leave the button in
  // a state that the settings do not back.
  UpdateOnOffButton(front);
}

void PreflightUIOnOffButtonObserver::LazyUpdate(ISubject*, ProtocolID protocol, const LazyNotificationData*) {
  if (protocol == IID_IPREFLIGHTOPTIONS) Refresh();
}

void PreflightUIOnOffButtonObserver::UpdateOnOffButton(IDataBase* db) {
  Utils<IPrivatePreflightUIUtils> utils;
  // Missing utilities count as off.
  const bool on = utils && utils->IsPreflightOn(db);
  InterfacePtr<ITextControlData> text(GetBoss(), IID_ITEXTCONTROLDATA);
  if (text) text->SetString(ZmString(on ? "kPreflightButtonOn" : "kPreflightButtonOff"), true, false);
  InterfacePtr<ITriStateControlData> state(GetBoss(), IID_ITRISTATECONTROLDATA);
  // Set without notification, since a true or false message from here would come back to
  // HandleSelectionUpdate as another click and toggle the document again.
  if (state) state->SetState(on ? ITriStateControlData::kSelected : ITriStateControlData::kUnselected, true, false);
  InterfacePtr<IControlView> dropDown(
      static_cast<IControlView*>(WidgetUtils::QueryRelatedWidget(GetBoss(), kPreflightUIProfileDropDownWID)));
  // With no document the switch may read as on, but the drop-down stays disabled.
  if (dropDown) dropDown->Enable(on && db != nullptr);
  InterfacePtr<ITextControlData> note(static_cast<ITextControlData*>(
      WidgetUtils::QueryRelatedWidget(GetBoss(), kPreflightUIOnOffNoteWID, IID_ITEXTCONTROLDATA)));
  if (note) note->SetString(ZmString::Text(WideString()), true, false);
}
