/*
 * Keeps one window's profile list in step with its document and hands the user's picks to the menu
 * object. AutoAttach finds the document, follows it and the application, listens to the drop-down
 * itself and builds the list; AutoDetach undoes this. In between, picks arrive in Update, while
 * profile and options changes arrive in LazyUpdate, which rebuilds the whole list. These steps
 * share fDocument, looked up once in AutoAttach and kept until AutoDetach.
 */
#include "preflightui/source/panel/PreflightUIProfileNameObserver.h"

#include "host/core/InterfacePtr.h"
#include "host/preflight/IPreflightProfile.h"
#include "host/preflight/IPreflightProfileList.h"
#include "host/ui/IControlView.h"
#include "host/ui/IDropDownListController.h"
#include "host/ui/IUIDRefData.h"
#include "host/ui/IWidgetParent.h"
#include "host/ui/panel/IDocumentWindow.h"
#include "plugin/ImplementationRegistry.h"
#include "plugin/PrelumenImplIDs.h"
#include "preflightui/source/utils/PreflightUIDocumentUtils.h"
#include "preflightui/source/utils/PrivatePreflightUIUtils.h"

CREATE_ZMINTERFACE(PreflightUIProfileNameObserver, kPreflightUIProfileNameObserverImpl)

using namespace PreflightUIDocumentUtils;

namespace {
constexpr const char* kOwner = "PreflightUIProfileNameObserver";
constexpr uint32 kFollowed = kOptionsLazily | kProfileLists;
}  // namespace

PreflightUIProfileNameObserver::PreflightUIProfileNameObserver(IZmUnknown* boss) : CObserver(boss) {}

PreflightUIProfileNameObserver::~PreflightUIProfileNameObserver() = default;

IDataBase* PreflightUIProfileNameObserver::WindowDocument() const {
  InterfacePtr<IWidgetParent> parent(GetBoss(), IID_IWIDGETPARENT);
  if (!parent) return nullptr;
  // The status widget names its document; a window of its own does as well.
  if (InterfacePtr<IUIDRefData> status(static_cast<IUIDRefData*>(parent->QueryParentFor(IID_IUIDREFDATA)));
      status && status->GetDataBase())
    return status->GetDataBase();
  // Reached when no parent offers IUIDRefData or the one found has no database.
  InterfacePtr<IDocumentWindow> window(static_cast<IDocumentWindow*>(parent->QueryParentFor(IID_IDOCUMENTWINDOW)));
  return window ? window->GetDocumentRef().GetDataBase() : nullptr;
}

void PreflightUIProfileNameObserver::AutoAttach() {
  fDocument = WindowDocument();
  // From here on, a database that is not a document's counts as no document.
  if (!IsDocumentDataBase(fDocument)) fDocument = nullptr;
  PreflightUIDocumentUtils::Follow(this, GetAttachID(), nullptr, kFollowed, true);
  if (fDocument) PreflightUIDocumentUtils::Follow(this, GetAttachID(), fDocument, kFollowed, true);
  AttachTo(GetBoss(), IID_ISTRINGLISTCONTROLDATA);
  Rebuild();
}

void PreflightUIProfileNameObserver::AutoDetach() {
  DetachFrom(GetBoss(), IID_ISTRINGLISTCONTROLDATA);
  // Uses the stored pointer, not a fresh lookup, so that the document let go is the one that was
  // followed; the reset to null therefore comes last.
  if (fDocument) PreflightUIDocumentUtils::Follow(this, GetAttachID(), fDocument, kFollowed, false);
  PreflightUIDocumentUtils::Follow(this, GetAttachID(), nullptr, kFollowed, false);
  fDocument = nullptr;
}

void PreflightUIProfileNameObserver::Rebuild() {
  InterfacePtr<IPreflightProfile> active(PrivatePreflightUIUtils::QueryActiveProfile(fDocument, true));
  InterfacePtr<IControlView> dropDown(GetBoss(), IID_ICONTROLVIEW);
  fMenu.Build(dropDown.get(), fDocument, active.get(), fDocument != nullptr, kOwner);
  if (dropDown && fDocument) dropDown->Enable();
}

void PreflightUIProfileNameObserver::Update(ChangeID theChange, ISubject*, ProtocolID protocol, void*) {
  if (protocol != IID_ISTRINGLISTCONTROLDATA ||
      (theChange != kListSelectionChangedMessage && theChange != kListReselectedMessage))
    return;
  InterfacePtr<IDropDownListController> controller(GetBoss(), IID_IDROPDOWNLISTCONTROLLER);
  // While the menu is selecting, the message stems from its own selection rather than the user's,
  // and must not be applied as a pick.
  if (controller && fDocument && !fMenu.IsSelecting()) fMenu.ApplyPick(controller->GetSelected(), fDocument);
}

void PreflightUIProfileNameObserver::LazyUpdate(ISubject*, ProtocolID protocol, const LazyNotificationData*) {
  if (protocol == IID_IPREFLIGHTPROFILELIST || protocol == IID_IPREFLIGHTPROFILE || protocol == IID_IPREFLIGHTOPTIONS)
    Rebuild();
}
