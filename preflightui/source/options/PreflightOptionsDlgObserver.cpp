/*
 * Moves what the user sets in the preflight options dialog into the dialog's own options object.
 * AttachAll follows a fixed set of widgets, and Update sorts their messages by protocol and widget
 * ID and hands them to the matching handler. The radio and profile handlers also have the dialog's
 * utilities bring the related controls in line. A typed page range takes a longer way: it sets the
 * scope controls with notification on, and the radio button's message then comes back through
 * Update to set the scope.
 */
#include "preflightui/source/options/PreflightOptionsDlgObserver.h"

#include "host/core/DebugAssert.h"
#include "host/core/ISubject.h"
#include "host/preflight/IPreflightOptions.h"
#include "host/ui/IControlView.h"
#include "host/ui/IDropDownListController.h"
#include "host/ui/ITextControlData.h"
#include "host/ui/ITriStateControlData.h"
#include "plugin/ImplementationRegistry.h"
#include "plugin/PrelumenImplIDs.h"
#include "preflightui/source/options/IPreflightOptionsDlgUtils.h"

CREATE_ZMINTERFACE(PreflightOptionsDlgObserver, kPreflightOptionsDlgObserverImpl)

namespace {
// These lists decide both what is attached and how Update routes a tri-state message. An ID added
// to the check boxes or radios also needs a case in its handler, or the handler asserts; a
// drop-down without a branch is ignored.
constexpr WidgetID kCheckBoxes[] = {kPreflightOptPasteboardWID, kPreflightOptNonPrintingWID,
                                    kPreflightOptEmbedInNewDocsWID};
constexpr WidgetID kRadios[] = {kPreflightOptScopeAllPagesWID, kPreflightOptScopePageRangeWID,
                                kPreflightOptUseEmbeddedWID, kPreflightOptUseWorkingWID};
constexpr WidgetID kDropDowns[] = {kPreflightOptLayersWID, kPreflightOptProfileWID};

bool IsOneOf(WidgetID id, const WidgetID* begin, const WidgetID* end) {
  for (const WidgetID* it = begin; it != end; ++it)
    if (*it == id) return true;
  return false;
}
}  // namespace

PreflightOptionsDlgObserver::PreflightOptionsDlgObserver(IZmUnknown* boss) : CDialogObserver(boss) {}
PreflightOptionsDlgObserver::~PreflightOptionsDlgObserver() = default;

IPreflightOptions* PreflightOptionsDlgObserver::QueryDialogOptions() const {
  return static_cast<IPreflightOptions*>(GetBoss()->QueryInterface(IID_IPREFLIGHTOPTIONS));
}

// The handlers keep the results of both queries in an InterfacePtr and do nothing when one they
// need is null.
IPreflightOptionsDlgUtils* PreflightOptionsDlgObserver::QueryDialogUtils() const {
  return static_cast<IPreflightOptionsDlgUtils*>(GetBoss()->QueryInterface(IID_IPREFLIGHTOPTIONSDLGUTILS));
}

void PreflightOptionsDlgObserver::AutoAttach() {
  CDialogObserver::AutoAttach();
  AttachAll(true);
}

// Undoes AutoAttach in reverse order: the dialog's own widgets first, then the base class.
void PreflightOptionsDlgObserver::AutoDetach() {
  AttachAll(false);
  CDialogObserver::AutoDetach();
}

// One routine serves both directions, so the widgets and protocols detached are exactly those
// attached.
void PreflightOptionsDlgObserver::AttachAll(bool attach) {
  auto follow = [&](WidgetID widget, ProtocolID protocol) {
    if (attach)
      AttachToWidget(widget, protocol);
    else
      DetachFromWidget(widget, protocol);
  };
  follow(kPreflightOptScopePageRangeEditWID, IID_ITEXTCONTROLDATA);
  // A drop-down's selection message is awaited under its string list's protocol, which is also the
  // one Update tests for.
  for (WidgetID widget : kDropDowns) follow(widget, IID_ISTRINGLISTCONTROLDATA);
  for (WidgetID widget : kRadios) follow(widget, IID_ITRISTATECONTROLDATA);
  for (WidgetID widget : kCheckBoxes) follow(widget, IID_ITRISTATECONTROLDATA);
}

void PreflightOptionsDlgObserver::Update(ChangeID theChange, ISubject* theSubject, ProtocolID protocol,
                                         void* changedBy) {
  const WidgetID widgetID = WidgetIDOf(theSubject);
  const auto checkBoxesEnd = kCheckBoxes + std::size(kCheckBoxes);
  const auto radiosEnd = kRadios + std::size(kRadios);
  if (protocol == IID_ITRISTATECONTROLDATA && IsOneOf(widgetID, kCheckBoxes, checkBoxesEnd)) {
    // Both states count for a check box, because clearing it is a value of its own.
    if (theChange == kTrueStateMessage || theChange == kFalseStateMessage)
      HandleCheckboxUpdate(widgetID, theChange == kTrueStateMessage);
  } else if (protocol == IID_ITRISTATECONTROLDATA && IsOneOf(widgetID, kRadios, radiosEnd)) {
    // A radio button that is deselected is answered by the one selected.
    if (theChange == kTrueStateMessage) HandleTriStateDataUpdate(widgetID);
  } else if (protocol == IID_ITEXTCONTROLDATA) {
    if (theChange == kTextChangedMessage || theChange == kTextCommittedMessage) HandlePageRangeUpdate(theSubject);
  } else if (protocol == IID_ISTRINGLISTCONTROLDATA) {
    if (theChange == kListSelectionChangedMessage) HandleDropDownUpdate(widgetID);
  }
  // The base class gets every message, also those handled above.
  CDialogObserver::Update(theChange, theSubject, protocol, changedBy);
}

void PreflightOptionsDlgObserver::HandleCheckboxUpdate(WidgetID widgetID, bool selected) {
  InterfacePtr<IPreflightOptions> options(QueryDialogOptions());
  if (!options) return;
  switch (widgetID) {
    case kPreflightOptPasteboardWID:
      options->SetIncludePasteboard(selected);
      break;
    case kPreflightOptNonPrintingWID:
      options->SetIncludeNonPrinting(selected);
      break;
    case kPreflightOptEmbedInNewDocsWID:
      options->SetEmbedWorkingProfileInNewDocuments(selected);
      break;
    default:
      ZmAssertFail("PreflightOptionsDlgObserver::HandleCheckboxUpdate, Unknown checkbox widget ID.");
      break;
  }
}

// Stores the choice first, then lets the utilities set both buttons of the pair. Notification is
// off because the options already hold the new value.
void PreflightOptionsDlgObserver::HandleTriStateDataUpdate(WidgetID widgetID) {
  InterfacePtr<IPreflightOptions> options(QueryDialogOptions());
  InterfacePtr<IPreflightOptionsDlgUtils> utils(QueryDialogUtils());
  if (!options || !utils) return;
  switch (widgetID) {
    case kPreflightOptScopeAllPagesWID:
      options->SetScope(IPreflightOptions::kAllPages);
      // For all pages the utilities leave the range's text alone, so a typed range is still there
      // when the user switches back.
      utils->SetPreflightScopeUI(IPreflightOptions::kAllPages, options->GetPageRange(), false);
      break;
    case kPreflightOptScopePageRangeWID: {
      options->SetScope(IPreflightOptions::kPageRange);
      // Text in the box goes before the stored range: with "2-4" typed and "1" stored, "2-4"
      // stays. Only an empty result takes the stored "1".
      ZmString range = utils->GetPageRangeFromUI();
      if (range.empty()) range = options->GetPageRange();
      utils->SetPreflightScopeUI(IPreflightOptions::kPageRange, range, false);
      break;
    }
    case kPreflightOptUseEmbeddedWID:
    case kPreflightOptUseWorkingWID: {
      const int32 policy = widgetID == kPreflightOptUseEmbeddedWID ? IPreflightOptions::kUseEmbeddedProfile
                                                                   : IPreflightOptions::kUseWorkingProfile;
      options->SetEmbeddedProfilePolicy(policy);
      utils->SetPolicyUI(policy, false);
      break;
    }
    default:
      ZmAssertFail("PreflightOptionsDlgObserver::HandleTriStateDataUpdate, Unknown TriState widget.");
      break;
  }
}

// Example: all pages is selected and the user types "3-5". All pages is deselected, which Update
// ignores, and the range button is selected, which leads to HandleTriStateDataUpdate and
// SetScope(kPageRange). The box already holds "3-5", so its text is not set again and no further
// text message follows from it.
void PreflightOptionsDlgObserver::HandlePageRangeUpdate(ISubject* theSubject) {
  InterfacePtr<IControlView> iWidgetView(theSubject, IID_ICONTROLVIEW);
  ZmAssert(iWidgetView && iWidgetView->GetWidgetID() == kPreflightOptScopePageRangeEditWID,
           "iWidgetView->GetWidgetID () == kPreflightOptScopePageRangeEditWID");
  InterfacePtr<ITextControlData> text(theSubject, IID_ITEXTCONTROLDATA);
  InterfacePtr<IPreflightOptionsDlgUtils> utils(QueryDialogUtils());
  // Update passes text messages on without looking at the widget, so the ID is checked here.
  if (!iWidgetView || iWidgetView->GetWidgetID() != kPreflightOptScopePageRangeEditWID || !text || !utils) return;
  // Typing a range chooses the range; the radio button's observer follows.
  utils->SetPreflightScopeUI(IPreflightOptions::kPageRange, text->GetString(), true);
}

void PreflightOptionsDlgObserver::HandleDropDownUpdate(WidgetID widgetID) {
  InterfacePtr<IPreflightOptions> options(QueryDialogOptions());
  InterfacePtr<IPreflightOptionsDlgUtils> utils(QueryDialogUtils());
  if (!options || !utils) return;
  if (widgetID == kPreflightOptLayersWID) {
    // The drop-down's index is itself the stored layer choice, so the order of its entries must
    // match the meaning of the stored values.
    options->SetLayerChoice(utils->GetDocumentChoiceFromUI());
  } else if (widgetID == kPreflightOptProfileWID) {
    // This is the name without the suffix, so the options never receive the decorated text from
    // here.
    const ZmString name = utils->GetSelectedProfileFromUI();
    utils->SelectProfile(name, false);
    options->SetProfileName(name);
  }
}
