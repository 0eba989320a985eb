/*
 * Embeds the application profile named in the front document's options into that document when a
 * button is pressed, and keeps that button's enabled state current. A press is handled in
 * HandleSelectionUpdate, while changes to options or profile lists come through LazyUpdate. Both
 * end in Refresh, which works the state out afresh from the document, the related drop-down and
 * the profile lists, so no state is cached here.
 */
#include "preflightui/source/panel/PreflightUIEmbedButtonObserver.h"

#include "host/core/AutoUndoSequencePtr.h"
#include "host/core/Utils.h"
#include "host/preflight/IPreflightManager.h"
#include "host/preflight/IPreflightOptions.h"
#include "host/preflight/IPreflightProfile.h"
#include "host/preflight/IPreflightProfileList.h"
#include "host/ui/IControlView.h"
#include "host/ui/IDropDownListController.h"
#include "host/ui/IStringListControlData.h"
#include "host/ui/WidgetUtils.h"
#include "plugin/ImplementationRegistry.h"
#include "plugin/PrelumenImplIDs.h"
#include "preflightui/source/panel/PreflightUIPanelIDs.h"
#include "preflightui/source/utils/IPrivatePreflightUIUtils.h"
#include "preflightui/source/utils/PreflightUIDocumentUtils.h"

CREATE_ZMINTERFACE(PreflightUIEmbedButtonObserver, kPreflightUIEmbedButtonObserverImpl)

using namespace PreflightUIDocumentUtils;

PreflightUIEmbedButtonObserver::PreflightUIEmbedButtonObserver(IZmUnknown* boss)
    : PreflightUIControlObserver(boss, kOptionsLazily | kProfileLists, kProfileLists) {}

PreflightUIEmbedButtonObserver::~PreflightUIEmbedButtonObserver() = default;

void PreflightUIEmbedButtonObserver::AttachToControls(bool attach) {
  AttachOrDetach(GetBoss(), IID_IBOOLEANCONTROLDATA, attach);
}

void PreflightUIEmbedButtonObserver::HandleSelectionUpdate(ChangeID theChange, ISubject*, ProtocolID protocol, void*) {
  if (protocol != IID_IBOOLEANCONTROLDATA || theChange != kButtonPressedMessage) return;
  EmbedProfile(GetFrontDocumentDataBase());
  Refresh();
}

void PreflightUIEmbedButtonObserver::LazyUpdate(ISubject*, ProtocolID protocol, const LazyNotificationData*) {
  if (protocol == IID_IPREFLIGHTOPTIONS || protocol == IID_IPREFLIGHTPROFILELIST) Refresh();
}

bool PreflightUIEmbedButtonObserver::IsEmbedDisabled(IDataBase* db) const {
  Utils<IPrivatePreflightUIUtils> utils;
  if (!db || !utils || !utils->IsPreflightOn(db)) return true;
  InterfacePtr<IControlView> dropDown(
      static_cast<IControlView*>(WidgetUtils::QueryRelatedWidget(GetBoss(), kPreflightUIProfileDropDownWID)));
  InterfacePtr<IDropDownListController> controller(dropDown, IID_IDROPDOWNLISTCONTROLLER);
  InterfacePtr<IStringListControlData> items(dropDown, IID_ISTRINGLISTCONTROLDATA);
  const int32 selected = controller ? controller->GetSelected() : -1;
  InterfacePtr<IPreflightManager> engine(QueryEngine());
  InterfacePtr<IPreflightProfileList> embedded(QueryProfileList(db));
  // Embedded profiles are taken to fill the drop-down's entries from 1 on: with one embedded,
  // entry 1 disables the button, while 0 and 2 go on to the name test.
  const int32 embeddedCount = embedded ? embedded->GetProfileCount() : 0;
  // The embedded profile's entry is chosen already.
  if (engine && engine->HasPreflightData(db) && selected > 0 && selected <= embeddedCount) return true;
  ZmString name;
  // The suffix is cut first because the built-in test needs the profile's name, not the text the
  // drop-down shows. With nothing selected (-1), the test starts from an empty string.
  utils->StripWorkingSuffix(items && selected >= 0 ? items->GetString(selected) : ZmString(), name);
  InterfacePtr<IPreflightProfileList> profiles(QueryProfileList(nullptr));
  return utils->IsBuiltInProfile(profiles.get(), name);
}

void PreflightUIEmbedButtonObserver::EmbedProfile(IDataBase* db) {
  if (!IsDocumentDataBase(db)) return;
  // The profile is found by the name in the document's options, not by the drop-down's selection;
  // without a profile for it nothing is changed.
  InterfacePtr<IPreflightOptions> options(QueryOptions(db));
  InterfacePtr<IPreflightProfile> profile(options ? QueryApplicationProfile(options->GetProfileName()) : nullptr);
  InterfacePtr<IPreflightProfileList> embedded(QueryProfileList(db));
  Utils<IPrivatePreflightUIUtils> utils;
  if (!profile || !embedded || !utils) return;
  // Embedding replaces the document's embedded profile: the user is asked
  // first when that one exists nowhere else. The document is then checked
  // with the copy, and the drop-down shows its entry.
  AutoUndoSequencePtr sequence(db);
  // Stopping here leaves the options untouched, so they are not switched to an embedded copy that
  // was not made.
  if (utils->EmbedProfileInDocument(embedded.get(), profile.get()) != kSuccess) return;
  const ZmString name = profile->GetName();
  ChangeDocumentOptions(db, [&](IPreflightOptions* copy) {
    copy->SetUseEmbeddedProfile(true);
    copy->SetProfileName(name);
    return true;
  });
}

void PreflightUIEmbedButtonObserver::Refresh() {
  InterfacePtr<IControlView> button(GetBoss(), IID_ICONTROLVIEW);
  if (button) button->Enable(!IsEmbedDisabled(GetFrontDocumentDataBase()));
}
