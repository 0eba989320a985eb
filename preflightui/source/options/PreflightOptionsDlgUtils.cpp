/*
 * Reads and sets the controls of the preflight options dialogs by widget ID, through the panel
 * data on the same boss. Setters go through SetSelected or a bounds or equality check where
 * needed, and getters fall back to a fixed value when a control is missing. The profile drop-down
 * is the one part with state: BuildProfileList records whether the working profile is shown with a
 * suffix, and SelectProfile and GetSelectedProfileFromUI rely on that flag to turn names into
 * shown text and back. The list must therefore be built before a profile is selected.
 */
#include "preflightui/source/options/PreflightOptionsDlgUtils.h"

#include "host/core/DebugAssert.h"
#include "host/core/InterfacePtr.h"
#include "host/core/Utils.h"
#include "host/preflight/IPreflightOptions.h"
#include "host/preflight/IPreflightProfile.h"
#include "host/preflight/IPreflightProfileList.h"
#include "host/ui/IControlView.h"
#include "host/ui/IDropDownListController.h"
#include "host/ui/IPanelControlData.h"
#include "host/ui/IStringListControlData.h"
#include "host/ui/ITextControlData.h"
#include "host/ui/ITriStateControlData.h"
#include "plugin/ImplementationRegistry.h"
#include "plugin/PrelumenImplIDs.h"
#include "preflightui/source/utils/IPrivatePreflightUIUtils.h"
#include "preflightui/source/utils/PreflightUIDocumentUtils.h"

CREATE_ZMINTERFACE(PreflightOptionsDlgUtils, kPreflightOptionsDlgUtilsImpl)

namespace {
// Selects or deselects a tri-state control only when it is not so already,
// so that an observer hears of real changes only.
void SetSelected(ITriStateControlData* data, bool selected, bool notify) {
  if (!data) return;
  // The two tests are separate, so a control that is neither selected nor deselected is changed by
  // either request.
  if (selected && !data->IsSelected()) data->Select(true, notify);
  if (!selected && !data->IsDeselected()) data->Deselect(true, notify);
}

// A null database asks for the application's options instead of a document's. Without them the
// name is empty.
ZmString ApplicationWorkingProfileName() {
  InterfacePtr<IPreflightOptions> options(PreflightUIDocumentUtils::QueryOptions(nullptr));
  return options ? options->GetProfileName() : ZmString();
}
}  // namespace

PreflightOptionsDlgUtils::PreflightOptionsDlgUtils(IZmUnknown* boss) : CZmUnknown(boss) {}
PreflightOptionsDlgUtils::~PreflightOptionsDlgUtils() = default;

IControlView* PreflightOptionsDlgUtils::Widget(WidgetID widgetID) const {
  InterfacePtr<IPanelControlData> panel(GetBoss(), IID_IPANELCONTROLDATA);
  return panel ? panel->FindWidget(widgetID) : nullptr;
}

// The reference that QueryInterface returns passes to the caller, who holds it in an InterfacePtr.
ITriStateControlData* PreflightOptionsDlgUtils::QueryTriState(WidgetID widgetID) const {
  IControlView* view = Widget(widgetID);
  return view ? static_cast<ITriStateControlData*>(view->QueryInterface(IID_ITRISTATECONTROLDATA)) : nullptr;
}

// A missing control reads as not selected, without an assertion.
bool PreflightOptionsDlgUtils::IsSelected(WidgetID widgetID) const {
  InterfacePtr<ITriStateControlData> data(QueryTriState(widgetID));
  return data && data->IsSelected();
}

// The pair itself is set even while its group is disabled, so the disabled controls still show the
// right choice.
void PreflightOptionsDlgUtils::EnableChoicePair(bool entire, bool notify) {
  if (IControlView* group = Widget(kPreflightOptChoicePairGroupWID)) group->Enable(!entire);
  SetChoicePairUI(entire, notify);
}

void PreflightOptionsDlgUtils::SetChoicePairUI(bool entire, bool notify) {
  InterfacePtr<ITriStateControlData> all(QueryTriState(kPreflightOptChoicePairFirstWID));
  InterfacePtr<ITriStateControlData> selected(QueryTriState(kPreflightOptChoicePairSecondWID));
  // Both buttons must be there before either is touched, so the pair is not left half set.
  if (!all || !selected) {
    ZmAssertFail("Couldn't get an interface I needed. Safe to continue but UI won't be set up properly.");
    return;
  }
  SetSelected(all.get(), entire, notify);
  SetSelected(selected.get(), !entire, notify);
}

bool PreflightOptionsDlgUtils::GetChoicePairFromUI() const {
  InterfacePtr<ITriStateControlData> all(QueryTriState(kPreflightOptChoicePairFirstWID));
  if (!all) {
    ZmAssertFail("Couldn't get the interface I needed. Safe to continue.");
    // Without the control the answer is the whole book, not a selection.
    return true;
  }
  return all->IsSelected();
}

// Notifies the observer, unlike the setters that leave this to the caller. A missing box is passed
// over by SetSelected.
void PreflightOptionsDlgUtils::ClearExtraCheckBox() {
  InterfacePtr<ITriStateControlData> box(QueryTriState(kPreflightOptExtraCheckBoxWID));
  SetSelected(box.get(), false, true);
}

bool PreflightOptionsDlgUtils::GetExtraCheckBoxFromUI() const { return IsSelected(kPreflightOptExtraCheckBoxWID); }

// Sets the group's enabled state from the front document, then the radio pair and, for a page
// range, the text. The observer calls this both with and without notification, so steps that would
// change nothing must send nothing.
void PreflightOptionsDlgUtils::SetPreflightScopeUI(int32 scope, const ZmString& pageRange, bool notify) {
  const bool withDocument = PreflightUIDocumentUtils::GetFrontDocumentDataBase() != nullptr;
  IControlView* group = Widget(kPreflightOptScopeGroupWID);
  if (withDocument) {
    if (group) group->Enable(true);
  } else {
    // Without a document there are no pages to choose from, so all pages is the one scope
    // expected. The assertion does not stop the call; the buttons below are still set as asked.
    ZmAssert(scope == IPreflightOptions::kAllPages, "scope == IPreflightOptions::kAllPages");
    if (group) group->Enable(false);
  }
  InterfacePtr<ITriStateControlData> all(QueryTriState(kPreflightOptScopeAllPagesWID));
  InterfacePtr<ITriStateControlData> range(QueryTriState(kPreflightOptScopePageRangeWID));
  IControlView* edit = Widget(kPreflightOptScopePageRangeEditWID);
  if (scope == IPreflightOptions::kAllPages) {
    SetSelected(all.get(), true, notify);
    SetSelected(range.get(), false, notify);
  } else if (scope == IPreflightOptions::kPageRange) {
    // The other button is deselected before this one is selected, so a listener that reads the
    // pair on the selection message finds just one button on.
    SetSelected(all.get(), false, notify);
    SetSelected(range.get(), true, notify);
    InterfacePtr<ITextControlData> text(edit, IID_ITEXTCONTROLDATA);
    // Equal text is not written again. When the user types a range, the observer passes the box's
    // own text back with notification on, and rewriting it would send another text message.
    if (text && WideString(text->GetString()) != WideString(pageRange)) text->SetString(pageRange, true, notify);
  } else {
    ZmAssertFail("PreflightOptionsDlgUtils::SetPreflightScopeUI, Unexpected preflight scope.");
  }
}

bool PreflightOptionsDlgUtils::GetScopeFromUI() const {
  InterfacePtr<ITriStateControlData> iAllPagesData(QueryTriState(kPreflightOptScopeAllPagesWID));
  InterfacePtr<ITriStateControlData> iPageRangeData(QueryTriState(kPreflightOptScopePageRangeWID));
  // With either button missing the scope reads as all pages.
  if (!iAllPagesData || !iPageRangeData) return false;
  ZmAssert((iAllPagesData->IsSelected() && iPageRangeData->IsDeselected()) ||
               (iAllPagesData->IsDeselected() && iPageRangeData->IsSelected()),
           "iAllPagesData->IsSelected () && iPageRangeData->IsDeselected () || iAllPagesData->IsDeselected () && "
           "iPageRangeData->IsSelected ()");
  return iPageRangeData->IsSelected();
}

ZmString PreflightOptionsDlgUtils::GetPageRangeFromUI() const {
  IControlView* radio = Widget(kPreflightOptScopePageRangeWID);
  InterfacePtr<ITextControlData> text(Widget(kPreflightOptScopePageRangeEditWID), IID_ITEXTCONTROLDATA);
  // The test is whether the range button is enabled, not whether it is selected. Text typed
  // earlier is therefore returned at the moment the user picks the button, which the observer
  // needs to keep it.
  if (!radio || !text || !radio->IsEnabled()) return ZmString();
  return text->GetString();
}

// Valid indices run from 0 to Length() - 1: with three entries, 2 is selected, while 3 or -1
// leaves the selection as it was.
void PreflightOptionsDlgUtils::SetDocumentChoiceUI(int32 index, bool notify) {
  InterfacePtr<IDropDownListController> choice(Widget(kPreflightOptLayersWID), IID_IDROPDOWNLISTCONTROLLER);
  InterfacePtr<IStringListControlData> items(choice, IID_ISTRINGLISTCONTROLDATA);
  if (!choice || !items) {
    ZmAssertFail("Couldn't get an interface I needed. Safe to continue but UI won't be set up properly.");
    return;
  }
  // A stored choice this list does not offer is not selected.
  if (index >= 0 && index < items->Length()) choice->Select(index, true, notify);
}

// Without the drop-down the first entry, index 0, is reported.
int32 PreflightOptionsDlgUtils::GetDocumentChoiceFromUI() const {
  InterfacePtr<IDropDownListController> choice(Widget(kPreflightOptLayersWID), IID_IDROPDOWNLISTCONTROLLER);
  return choice ? choice->GetSelected() : 0;
}

void PreflightOptionsDlgUtils::SetCheckBoxUI(bool selected, WidgetID checkBox, bool notify) {
  InterfacePtr<ITriStateControlData> box(QueryTriState(checkBox));
  if (!box) {
    ZmAssertFail("Couldn't get an interface I needed. Safe to continue but UI won't be set up properly.");
    return;
  }
  SetSelected(box.get(), selected, notify);
}

bool PreflightOptionsDlgUtils::GetFirstSwitchFromUI() const { return IsSelected(kPreflightOptPasteboardWID); }
bool PreflightOptionsDlgUtils::GetSecondSwitchFromUI() const { return IsSelected(kPreflightOptNonPrintingWID); }

void PreflightOptionsDlgUtils::BuildProfileList(bool decorate) {
  // Kept for SelectProfile and GetSelectedProfileFromUI, which must add or strip the suffix
  // exactly when this list shows it.
  fDecorate = decorate;
  IControlView* dropDown = Widget(kPreflightOptProfileWID);
  InterfacePtr<IStringListControlData> items(dropDown, IID_ISTRINGLISTCONTROLDATA);
  if (!dropDown || !items) {
    ZmAssertFail("Couldn't get an interface I needed. Safe to continue but UI won't be set up properly.");
    return;
  }
  // Building enables the drop-down whatever the policy is, so a caller that wants it disabled for
  // the embedded policy must do that afterwards, as SelectProfileWithPolicy does.
  dropDown->Enable(true);
  items->Clear(false, false);
  InterfacePtr<IPreflightProfileList> profiles(PreflightUIDocumentUtils::QueryProfileList(nullptr));
  Utils<IPrivatePreflightUIUtils> utils;
  for (int32 i = 0; profiles && i < profiles->GetProfileCount(); ++i) {
    InterfacePtr<IPreflightProfile> profile(profiles->QueryNthProfile(i));
    // A skipped profile leaves no gap: if the second of three is null, the third is shown at index
    // 1. A list index is thus no profile index, and profiles are looked up by their text.
    if (!profile) continue;
    ZmString shown = profile->GetName();
    // Tested on the stored name, before the suffix is added, since the suffixed text would no
    // longer match.
    if (decorate && utils && IsWorkingProfileName(shown)) {
      ZmString decorated;
      utils->AppendWorkingSuffix(shown, decorated);
      shown = decorated;
    }
    items->AddString(shown, IStringListControlData::kEnd, false, false);
  }
  // One redraw once all entries are in.
  dropDown->Invalidate();
}

void PreflightOptionsDlgUtils::SelectProfileWithPolicy(int32 policy, const ZmString& name, bool notify) {
  SelectProfile(name, notify);
  SetPolicyUI(policy, notify);
  const bool useEmbedded = policy == IPreflightOptions::kUseEmbeddedProfile;
  // The drop-down and the info text are enabled in turn: one is usable exactly when the other is
  // not. GetPolicyFromUI asserts that the drop-down's state agrees with the radios.
  if (IControlView* dropDown = Widget(kPreflightOptProfileWID)) dropDown->Enable(!useEmbedded);
  if (IControlView* info = Widget(kPreflightOptWorkingInfoWID)) info->Enable(useEmbedded);
}

int32 PreflightOptionsDlgUtils::GetPolicyFromUI() const {
  InterfacePtr<ITriStateControlData> iUseEmbeddedData(QueryTriState(kPreflightOptUseEmbeddedWID));
  InterfacePtr<ITriStateControlData> iUseProfileData(QueryTriState(kPreflightOptUseWorkingWID));
  IControlView* iProfileSelectorView = Widget(kPreflightOptProfileWID);
  // The embedded policy is tested first, so it wins should both buttons be selected.
  if (iUseEmbeddedData && iUseEmbeddedData->IsSelected()) {
    ZmAssert((!iUseProfileData || iUseProfileData->IsDeselected()) &&
                 (iProfileSelectorView == nullptr || !iProfileSelectorView->IsEnabled()),
             "iUseProfileData->IsDeselected () && (iProfileSelectorView == nil ||!iProfileSelectorView->IsEnabled ())");
    return IPreflightOptions::kUseEmbeddedProfile;
  }
  if (iUseProfileData && iUseProfileData->IsSelected()) {
    ZmAssert(
        (!iUseEmbeddedData || iUseEmbeddedData->IsDeselected()) &&
            (iProfileSelectorView == nullptr || iProfileSelectorView->IsEnabled()),
        "iUseEmbeddedData->IsDeselected () && (iProfileSelectorView == nil || iProfileSelectorView->IsEnabled ())");
    return IPreflightOptions::kUseWorkingProfile;
  }
  ZmAssertFail("PreflightOptionsDlgUtils::GetPolicyFromUI, One of the policy radio buttons must be selected.");
  // With neither button selected the embedded policy is returned after the assertion, so the
  // caller still gets a valid value.
  return IPreflightOptions::kUseEmbeddedProfile;
}

ZmString PreflightOptionsDlgUtils::GetSelectedProfileFromUI() const {
  InterfacePtr<IDropDownListController> dropDown(Widget(kPreflightOptProfileWID), IID_IDROPDOWNLISTCONTROLLER);
  InterfacePtr<IStringListControlData> items(dropDown, IID_ISTRINGLISTCONTROLDATA);
  if (!dropDown || !items) return ZmString();
  const int32 index = dropDown->GetSelected();
  // Covers a drop-down with nothing selected as well as an index beyond the list; both give an
  // empty name.
  if (index < 0 || index >= items->Length()) return ZmString();
  ZmString name = items->GetString(index);
  // The suffix is stripped from whichever entry is selected, without asking whether it is the
  // working profile.
  if (fDecorate) {
    Utils<IPrivatePreflightUIUtils> utils;
    if (utils) {
      ZmString stripped;
      utils->StripWorkingSuffix(name, stripped);
      name = stripped;
    }
  }
  return name;
}

// Takes the stored name and finds the entry by its shown text. The suffix depends on the
// application's working profile at this moment, so a decorated list has to be rebuilt after that
// profile changes, or the text may not be found.
void PreflightOptionsDlgUtils::SelectProfile(const ZmString& name, bool notify) {
  InterfacePtr<IDropDownListController> dropDown(Widget(kPreflightOptProfileWID), IID_IDROPDOWNLISTCONTROLLER);
  InterfacePtr<IStringListControlData> items(dropDown, IID_ISTRINGLISTCONTROLDATA);
  if (!dropDown || !items) return;
  ZmString shown = name;
  if (fDecorate && IsWorkingProfileName(name)) {
    if (Utils<IPrivatePreflightUIUtils> utils; utils) {
      ZmString decorated;
      utils->AppendWorkingSuffix(name, decorated);
      shown = decorated;
    }
  }
  const int32 index = items->GetIndex(shown);
  // An unknown name leaves the previous selection in place.
  if (index < 0) {
    ZmAssertFail("IPreflightOptionsDlgUtils::SelectProfile, can't find the profile in the list.");
    return;
  }
  dropDown->Select(index, true, notify);
}

void PreflightOptionsDlgUtils::SetAppSwitchUI(bool selected, bool notify) {
  SetCheckBoxUI(selected, kPreflightOptEmbedInNewDocsWID, notify);
}

bool PreflightOptionsDlgUtils::GetAppSwitchFromUI() const { return IsSelected(kPreflightOptEmbedInNewDocsWID); }

// Sets only the two radios. The enabled state of the drop-down and the info text belongs to
// SelectProfileWithPolicy.
void PreflightOptionsDlgUtils::SetPolicyUI(int32 policy, bool notify) {
  if (policy != IPreflightOptions::kUseEmbeddedProfile && policy != IPreflightOptions::kUseWorkingProfile) return;
  InterfacePtr<ITriStateControlData> useEmbedded(QueryTriState(kPreflightOptUseEmbeddedWID));
  InterfacePtr<ITriStateControlData> useWorking(QueryTriState(kPreflightOptUseWorkingWID));
  const bool embedded = policy == IPreflightOptions::kUseEmbeddedProfile;
  SetSelected(useEmbedded.get(), embedded, notify);
  SetSelected(useWorking.get(), !embedded, notify);
}

// Without application options the working name is empty, so then only an empty name matches.
bool PreflightOptionsDlgUtils::IsWorkingProfileName(const ZmString& name) const {
  return WideString(ApplicationWorkingProfileName()) == WideString(name);
}
