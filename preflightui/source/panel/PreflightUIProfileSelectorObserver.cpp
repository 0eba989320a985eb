/*
 * Shows the front document's active profile in a drop-down, applies picks to that document and
 * keeps the embed button's state in line with the selected entry. HandleSelectionUpdate sorts the
 * direct notifications: picks go to HandlePick, options changes to HandleOptionsChange, which
 * rebuilds the list only if it no longer fits. LazyUpdate and Refresh rebuild it each time. The
 * paths share fMenu, whose indexes hold only for the list last built, so the button is updated
 * after the list. The front document is asked for anew in each step, not stored.
 */
#include "preflightui/source/panel/PreflightUIProfileSelectorObserver.h"

#include "host/core/DebugAssert.h"
#include "host/core/IDataBase.h"
#include "host/core/LazyNotificationData.h"
#include "host/core/UIDRef.h"
#include "host/core/Utils.h"
#include "host/preflight/IPreflightManager.h"
#include "host/preflight/IPreflightOptions.h"
#include "host/preflight/IPreflightProfile.h"
#include "host/preflight/IPreflightProfileList.h"
#include "host/ui/IControlView.h"
#include "host/ui/IDropDownListController.h"
#include "host/ui/WidgetUtils.h"
#include "plugin/ImplementationRegistry.h"
#include "plugin/PrelumenImplIDs.h"
#include "preflightui/source/panel/PreflightUIPanelIDs.h"
#include "preflightui/source/profiles/ProfileDlgIDs.h"
#include "preflightui/source/utils/IPrivatePreflightUIUtils.h"
#include "preflightui/source/utils/PreflightUIDocumentUtils.h"
#include "preflightui/source/utils/PrivatePreflightUIUtils.h"

CREATE_ZMINTERFACE(PreflightUIProfileSelectorObserver, kPreflightUIProfileSelectorObserverImpl)

using namespace PreflightUIDocumentUtils;

namespace {
constexpr const char* kOwner = "PreflightUIProfileSelectorObserver";
}  // namespace

PreflightUIProfileSelectorObserver::PreflightUIProfileSelectorObserver(IZmUnknown* boss)
    : PreflightUIControlObserver(boss, kOptions | kProfileLists, kOptionsLazily | kProfileLists) {}

PreflightUIProfileSelectorObserver::~PreflightUIProfileSelectorObserver() = default;

void PreflightUIProfileSelectorObserver::AttachToControls(bool attach) {
  // Attaching and detaching run through the same two protocols, so the two stay paired.
  for (ProtocolID protocol : {IID_ISTRINGLISTCONTROLDATA, IID_IPROFILEDLGUTILS}) AttachOrDetach(GetBoss(), protocol, attach);
}

IDataBase* PreflightUIProfileSelectorObserver::FrontDocument() const {
  IDataBase* front = GetFrontDocumentDataBase();
  // The two databases are compared only when there is both a front document and a followed
  // selection; either may be null.
  ZmAssert(!front || !fCurrentSelection || front == fCurrentSelection->GetDataBase(),
           "iFrontDoc->GetDocWorkSpace ().GetDataBase () == fCurrentSelection->GetDataBase ()");
  return front;
}

void PreflightUIProfileSelectorObserver::BuildProfileList(const IPreflightProfile* profileToSelect, bool notify) {
  InterfacePtr<IControlView> dropDown(GetBoss(), IID_ICONTROLVIEW);
  fMenu.Build(dropDown.get(), FrontDocument(), profileToSelect, notify, kOwner);
}

void PreflightUIProfileSelectorObserver::Rebuild(bool notify) {
  // The entry of the profile the engine checks with: an embedded profile
  // that the options misname is the document's first, as for the engine.
  InterfacePtr<IPreflightProfile> active(PrivatePreflightUIUtils::QueryActiveProfile(FrontDocument(), true));
  BuildProfileList(active.get(), notify);
}

void PreflightUIProfileSelectorObserver::Refresh() {
  const bool withDocument = FrontDocument() != nullptr;
  Rebuild(withDocument);
  InterfacePtr<IDropDownListController> controller(GetBoss(), IID_IDROPDOWNLISTCONTROLLER);
  // Read after the rebuild, which may have moved the entries. Without a controller, -1 stands for
  // no selection and disables the button.
  UpdateEmbedButton(controller ? controller->GetSelected() : -1);
}

void PreflightUIProfileSelectorObserver::HandleSelectionUpdate(ChangeID theChange, ISubject* theSubject,
                                                               ProtocolID protocol, void* changedBy) {
  switch (protocol) {
    case IID_ISTRINGLISTCONTROLDATA:
      // Choosing the entry already shown counts as a pick too, and is applied again.
      if (theChange == kListSelectionChangedMessage || theChange == kListReselectedMessage) {
        InterfacePtr<IDropDownListController> controller(GetBoss(), IID_IDROPDOWNLISTCONTROLLER);
        // Selections that the menu makes itself, as in HandleOptionsChange, are kept from being
        // written back as the user's picks.
        if (controller && !fMenu.IsSelecting()) HandlePick(controller->GetSelected());
      }
      break;
    case IID_IPREFLIGHTOPTIONS:
      // The cast relies on the sender of this protocol passing its options as changedBy; null is
      // tolerated, as HandleOptionsChange tests for it.
      HandleOptionsChange(static_cast<IPreflightOptions*>(changedBy));
      break;
    case IID_IPROFILEDLGUTILS:
      // The profiles dialog closed: its changes came as list and options
      // changes already; the list is built once more all the same.
      Rebuild(FrontDocument() != nullptr);
      break;
    default:
      break;
  }
}

void PreflightUIProfileSelectorObserver::LazyUpdate(ISubject*, ProtocolID protocol,
                                                    const LazyNotificationData*) {
  const bool withDocument = FrontDocument() != nullptr;
  if (protocol != IID_IPREFLIGHTPROFILELIST && protocol != IID_IPREFLIGHTPROFILE && protocol != IID_IPREFLIGHTOPTIONS)
    return;
  Rebuild(withDocument);
  InterfacePtr<IDropDownListController> controller(GetBoss(), IID_IDROPDOWNLISTCONTROLLER);
  UpdateEmbedButton(controller ? controller->GetSelected() : -1);
}

void PreflightUIProfileSelectorObserver::HandlePick(int32 selIndex) {
  ZmAssert(selIndex >= 0, "selIndex >= 0");
  // The assertion only reports a negative index; this return is what keeps it from ApplyPick.
  if (selIndex < 0) return;
  IDataBase* document = FrontDocument();
  if (!document) return;
  fMenu.ApplyPick(selIndex, document);
  UpdateEmbedButton(selIndex);
}

void PreflightUIProfileSelectorObserver::HandleOptionsChange(const IPreflightOptions* options) {
  InterfacePtr<IPreflightOptions> appOptions(QueryOptions(nullptr));
  IDataBase* document = FrontDocument();
  // A list built for another working profile, or for embedded profiles the
  // document no longer has, would place the choice wrongly.
  if ((appOptions && WideString(appOptions->GetProfileName()) != WideString(fMenu.fWorkingProfileName)) ||
      fMenu.IsStale(document)) {
    // Must come before the index lookup below, which would otherwise search the outdated list.
    Rebuild(false);
  }
  // With preflight off, no document or no options given, the selection is left as it is.
  if (document && options && !options->GetPreflightOff()) {
    InterfacePtr<IPreflightProfile> active(PrivatePreflightUIUtils::QueryActiveProfile(document, true));
    const int32 index = fMenu.IndexOfProfile(active.get(), document);
    InterfacePtr<IControlView> dropDown(GetBoss(), IID_ICONTROLVIEW);
    // A negative index means that the active profile has no entry in the list, so the selection
    // stays.
    if (index >= 0) fMenu.Select(dropDown.get(), index, true);
  }
  InterfacePtr<IDropDownListController> controller(GetBoss(), IID_IDROPDOWNLISTCONTROLLER);
  // Runs even when nothing was selected above, since the button also depends on whether preflight
  // is on, which an options change can alter.
  UpdateEmbedButton(controller ? controller->GetSelected() : -1);
}

void PreflightUIProfileSelectorObserver::UpdateEmbedButton(int32 selIndex) {
  InterfacePtr<IControlView> button(
      static_cast<IControlView*>(WidgetUtils::QueryRelatedWidget(GetBoss(), kPreflightUIEmbedButtonWID)));
  if (!button) return;
  IDataBase* document = FrontDocument();
  Utils<IPrivatePreflightUIUtils> utils;
  // The button needs a document with preflight on and a selected entry that is neither the default
  // profile nor one already embedded. With fDefaultProfileIndex 1, for example, indexes -1 and 1
  // disable it, while 4 enables it if it lies outside the embedded block.
  const bool enable = document && utils && utils->IsPreflightOn(document) && selIndex >= 0 &&
                      selIndex != fMenu.fDefaultProfileIndex && !fMenu.IsInEmbeddedBlock(selIndex);
  button->Enable(enable);
}
