/*
 * Keeps the profiles dialog's list, edit profile and buttons in step. AutoAttach subscribes to the
 * widgets, to the dialog's own messages and to the front document. Update then sorts what arrives
 * by protocol and hands it to a handler. Edits set the dirty flag and enable Save and Cancel. A
 * successful save broadcasts a message that comes back through Update and undoes both.
 */
#include "preflightui/source/profiles/ProfileDlgObserver.h"

#include "host/core/DebugAssert.h"
#include "host/core/ISubject.h"
#include "host/core/Utils.h"
#include "host/doc/IDocument.h"
#include "host/doc/ILayoutUIUtils.h"
#include "host/preflight/IPreflightProfile.h"
#include "host/preflight/IPreflightProfileList.h"
#include "host/preflight/IPreflightRuleData.h"
#include "host/preflight/IPreflightRuleInfo.h"
#include "host/preflight/PreflightIDs.h"
#include "host/preflight/ui/IPreflightRuleUI.h"
#include "host/ui/IControlView.h"
#include "host/ui/IPanelControlData.h"
#include "host/ui/IStringListControlData.h"
#include "host/ui/ITextControlData.h"
#include "host/ui/IWidgetParent.h"
#include "host/ui/WidgetUtils.h"
#include "host/ui/dialog/CAlert.h"
#include "host/ui/dialog/IDialog.h"
#include "host/ui/tree/IListBoxController.h"
#include "plugin/ImplementationRegistry.h"
#include "plugin/PrelumenImplIDs.h"
#include "preflightui/source/profiles/IPreflightDlgProfileManager.h"
#include "preflightui/source/profiles/IProfileDlgUtils.h"
#include "preflightui/source/rulesui/IProfileDlgRuleDataNodeHandler.h"
#include "preflightui/source/rulesui/RuleParamRows.h"
#include "preflightui/source/utils/PreflightUIDocumentUtils.h"

CREATE_ZMINTERFACE(ProfileDlgObserver, kProfileDlgObserverImpl)

namespace {
// The widget |widgetID| anywhere in the dialog's panel; null if none.
InterfacePtr<IControlView> FindInDialog(const IZmUnknown* panel, WidgetID widgetID) {
  return InterfacePtr<IControlView>(
      static_cast<IControlView*>(WidgetUtils::QueryNestedWidget(panel, widgetID, IID_ICONTROLVIEW)));
}
}  // namespace

ProfileDlgObserver::ProfileDlgObserver(IZmUnknown* boss) : CDialogObserver(boss) {}

ProfileDlgObserver::~ProfileDlgObserver() = default;

InterfacePtr<IProfileDlgUtils> ProfileDlgObserver::QueryUtils() const {
  return InterfacePtr<IProfileDlgUtils>(this, IID_IPROFILEDLGUTILS);
}

// Attaching and detaching share this one list of widget and protocol pairs, so what is attached
// here is also detached. A widget added here needs a matching protocol case in Update to have any
// effect.
void ProfileDlgObserver::AttachToWidgets(bool attach) {
  InterfacePtr<IProfileDlgUtils> utils = QueryUtils();
  InterfacePtr<IPanelControlData> panel(this, IID_IPANELCONTROLDATA);
  if (!utils || !panel) return;
  utils->AttachDetachWidget(panel.get(), this, kProfileDlgProfileListWID, IID_ISTRINGLISTCONTROLDATA, attach);
  utils->AttachDetachWidget(panel.get(), this, kProfileDlgSaveButtonWID, IID_IBOOLEANCONTROLDATA, attach);
  utils->AttachDetachWidget(panel.get(), this, kProfileDlgNameWidgetID, IID_ITEXTCONTROLDATA, attach);
}

void ProfileDlgObserver::AutoAttach() {
  // The base class attaches first and, in AutoDetach, detaches last, so this class's own
  // subscriptions sit inside the base's.
  CDialogObserver::AutoAttach();
  AttachToWidgets(true);
  if (InterfacePtr<IProfileDlgUtils> utils = QueryUtils(); utils) {
    InterfacePtr<ISubject> own(utils->QuerySubject());
    if (own) own->AttachObserver(this, IID_IPROFILEDLGUTILS);
  }
  Utils<ILayoutUIUtils> layoutUI;
  fDocument.reset(layoutUI ? layoutUI->GetFrontDocument() : nullptr);
  if (fDocument) {
    // The document comes from a Get call and reset takes the pointer as it is, so this adds the
    // reference that fDocument gives back when it is reset or destroyed.
    fDocument->AddRef();
    AttachTo(fDocument.get(), IID_IPREFLIGHTPROFILELIST);
  }
  // The dialog opens without unsaved changes. The calls after this fill what has to be shown
  // before the first message arrives.
  EnableSaveAndCancel(false);
  RefreshListSelection();
  RefreshEmbeddedName();
}

void ProfileDlgObserver::AutoDetach() {
  // Detaches from the document remembered at attach time, because another one may be in front by
  // now. It must come before the reset, which drops the pointer needed here.
  if (fDocument) DetachFrom(fDocument.get(), IID_IPREFLIGHTPROFILELIST);
  fDocument.reset();
  if (InterfacePtr<IProfileDlgUtils> utils = QueryUtils(); utils) {
    InterfacePtr<ISubject> own(utils->QuerySubject());
    if (own) own->DetachObserver(this, IID_IPROFILEDLGUTILS);
  }
  AttachToWidgets(false);
  CDialogObserver::AutoDetach();
}

void ProfileDlgObserver::Update(ChangeID theChange, ISubject* theSubject, ProtocolID protocol, void* changedBy) {
  InterfacePtr<IProfileDlgUtils> utils = QueryUtils();
  switch (protocol) {
    case IID_IBOOLEANCONTROLDATA:
      if (theChange == kButtonPressedMessage) {
        const bool close = HandleButton(WidgetIDOf(theSubject));
        // Set before the base class gets the same message at the end of Update, so the user's
        // answer about unsaved changes is already in place. HandleButton returns true for Save,
        // which leaves closing allowed.
        if (IDialog* dialog = GetDialog()) dialog->SetCloseOnCancel(close);
      }
      break;
    case IID_ISTRINGLISTCONTROLDATA:
      ZmAssert(WidgetIDOf(theSubject) == kProfileDlgProfileListWID,
               "iWidgetView->GetWidgetID() == kProfileDlgProfileListWID");
      if (theChange == kListSelectionChangedMessage || theChange == kListSelectionClearedMessage ||
          theChange == kListReselectedMessage)
        HandleListSelection();
      break;
    case IID_ITEXTCONTROLDATA:
      if (!utils) break;
      if (theChange == kTextChangedMessage) {
        InterfacePtr<ITextControlData> box(theSubject, IID_ITEXTCONTROLDATA);
        InterfacePtr<IPreflightProfile> edit(utils->QueryEditProfile());
        // The edit profile must take the name before SyncListItem below, which copies the name
        // from the edit profile and not from the box.
        if (box && edit) edit->SetName(ZmString::Text(box->GetString()));
      }
      utils->SetDirty();
      SyncListItem();
      EnableSaveAndCancel(true);
      break;
    case IID_IPROFILEDLGUTILS:
      HandleDialogMessage(theChange, changedBy);
      break;
    case IID_IPREFLIGHTPROFILELIST:
      if (theChange == kPreflightEmbeddedProfileChangedMsg) RefreshEmbeddedName();
      break;
    default:
      break;
  }
  CDialogObserver::Update(theChange, theSubject, protocol, changedBy);
}

bool ProfileDlgObserver::HandleButton(WidgetID button) {
  InterfacePtr<IProfileDlgUtils> utils = QueryUtils();
  if (!utils) return true;
  if (button == kCancelButtonWidgetID) {
    // Without unsaved changes Cancel closes at once. Otherwise only answer 1, the OK button, lets
    // it close and the edits go.
    if (!utils->IsDirty()) return true;
    return CAlert::ModalAlert(ZmString("kCancelUnsavedProfileChangesConfirmation"), ZmString("OK"), ZmString("Cancel"),
                              ZmString(), 1, 2, CAlert::kWarningIcon) == 1;
  }
  if (button == kProfileDlgSaveButtonWID) {
    // A commit that failed has told the user why; the changes stay unsaved.
    if (utils->SaveProfiles() == kSuccess) {
      WideString none;
      // This returns to HandleDialogMessage through the dialog's subject, and the dirty flag is
      // cleared and the buttons disabled there. After a failed save nothing is broadcast, so Save
      // and Cancel stay enabled for another try.
      utils->BroadcastChange(kProfileDlgProfilesSavedMsg, &none);
    }
  }
  return true;
}

void ProfileDlgObserver::HandleListSelection() {
  InterfacePtr<IProfileDlgUtils> utils = QueryUtils();
  InterfacePtr<IPreflightDlgProfileManager> manager(utils ? utils->QueryDlgProfileManager() : nullptr);
  if (!manager) return;
  ZmString name;
  // Stays -1 unless the call finds the selected item. In that case no profile is switched. The
  // index is used directly in the working set, so the list must hold the profiles in the same
  // order.
  int32 index = -1;
  utils->GetSelectedProfileName(name, &index);
  InterfacePtr<IPreflightProfile> profile(index >= 0 ? manager->QueryNthProfile(index) : nullptr);
  ZmAssert(profile != nullptr, "iProfile != nil");
  if (profile) utils->SelectProfile(profile.get(), false);
  RefreshListSelection();
}

void ProfileDlgObserver::HandleDialogMessage(ChangeID message, void* changedBy) {
  InterfacePtr<IProfileDlgUtils> utils = QueryUtils();
  if (!utils) return;
  switch (message) {
    case kProfileDlgDescriptionChangedMsg:
    case kProfileDlgRuleDataChangedMsg:
    case kProfileDlgCategoryRulesOnMsg:
    case kProfileDlgCategoryRulesOffMsg:
    case kProfileDlgRuleStateChangedMsg:
    case kProfileDlgProfileListChangedMsg:
      // These messages come from parts that have already changed the data, so only the dirty state
      // and the buttons are left to update.
      utils->SetDirty();
      EnableSaveAndCancel(true);
      break;
    case kProfileDlgRuleUIChangedMsg:
      HandleCustomPanelChange(changedBy);
      break;
    case kProfileDlgProfilesSavedMsg:
      utils->ClearDirty();
      // The list item is brought in line with the edit profile's name once more, in case the two
      // differ after the save.
      SyncListItem();
      EnableSaveAndCancel(false);
      break;
    case kProfileDlgEditBasicProfileMsg:
      utils->HandleCantEditBasicProfile();
      break;
    default:
      break;
  }
}

void ProfileDlgObserver::HandleCustomPanelChange(void* changedBy) {
  // The cast is unchecked: whoever broadcasts kProfileDlgRuleUIChangedMsg must pass exactly an
  // IControlView pointer, as the other messages carry strings or rule IDs.
  auto* customUI = static_cast<IControlView*>(changedBy);
  ZmAssert(customUI != nullptr, "iCustomUI != nil");
  if (!customUI) return;
  InterfacePtr<IProfileDlgUtils> utils = QueryUtils();
  InterfacePtr<IWidgetParent> parent(customUI, IID_IWIDGETPARENT);
  InterfacePtr<IProfileDlgRuleDataNodeHandler> row(parent ? parent->QueryParentFor<IProfileDlgRuleDataNodeHandler>()
                                                          : nullptr);
  // Starts as true, so a panel outside a row with a custom panel still marks the dialog dirty.
  // Only a custom panel whose values could not be applied to the rule's data leaves the dirty
  // state as it was.
  bool handled = true;
  if (row && row->HasCustomPanel()) {
    InterfacePtr<IPreflightRuleUI> ruleUI = RuleParamRows::QueryRuleUI(utils.get(), row->GetRuleID());
    InterfacePtr<IPreflightRuleData> ruleData = RuleParamRows::QueryRuleData(utils.get(), row->GetRuleID());
    handled = ruleUI && ruleUI->ApplyCustomPanel(customUI, ruleData.get());
    ZmAssert(handled, "handled");
  }
  if (!handled) return;
  utils->SetDirty();
  EnableSaveAndCancel(true);
}

void ProfileDlgObserver::RefreshListSelection() {
  InterfacePtr<IProfileDlgUtils> utils = QueryUtils();
  InterfacePtr<IControlView> list = FindInDialog(this, kProfileDlgProfileListWID);
  InterfacePtr<IStringListControlData> items(list, IID_ISTRINGLISTCONTROLDATA);
  InterfacePtr<IListBoxController> controller(list, IID_ILISTBOXCONTROLLER);
  if (!utils || !items || !controller) return;
  // Only an empty list is filled, with the working set's selected profile as its selection. A list
  // that already has items keeps them.
  if (items->Length() == 0) {
    InterfacePtr<IPreflightDlgProfileManager> manager(utils->QueryDlgProfileManager());
    InterfacePtr<IPreflightProfile> selected(manager ? manager->QuerySelectedProfile() : nullptr);
    if (selected) {
      const int32 index = manager->GetProfileIndex(selected.get());
      utils->BuildProfileList(list.get(), selected->GetName(),
                              index >= 0 && index < manager->GetEmbeddedProfileCount());
    }
  }
  fLastSelection = controller->GetSelected();
}

void ProfileDlgObserver::RefreshEmbeddedName() {
  InterfacePtr<IControlView> label = FindInDialog(this, kProfileDlgEmbeddedNameWID);
  InterfacePtr<ITextControlData> text(label, IID_ITEXTCONTROLDATA);
  // A hidden label is left alone, so the document's profile list is not read for it.
  if (!text || !label->IsVisible()) return;
  // Stays empty when there is no front document. A document without an embedded profile shows the
  // kNoEmbedProfile text, and otherwise the first embedded profile's name appears.
  ZmString shown;
  if (fDocument) {
    InterfacePtr<IPreflightProfileList> embedded(
        PreflightUIDocumentUtils::QueryProfileList(fDocument->GetDocWorkSpace().GetDataBase()));
    InterfacePtr<IPreflightProfile> first(embedded && embedded->GetProfileCount() > 0 ? embedded->QueryNthProfile(0)
                                                                                      : nullptr);
    shown = first ? first->GetName() : ZmString("kNoEmbedProfile");
  }
  text->SetString(shown, true, true);
}

void ProfileDlgObserver::SyncListItem() {
  InterfacePtr<IProfileDlgUtils> utils = QueryUtils();
  InterfacePtr<IPreflightProfile> edit(utils ? utils->QueryEditProfile() : nullptr);
  InterfacePtr<IControlView> list = FindInDialog(this, kProfileDlgProfileListWID);
  InterfacePtr<IStringListControlData> items(list, IID_ISTRINGLISTCONTROLDATA);
  InterfacePtr<IListBoxController> controller(list, IID_ILISTBOXCONTROLLER);
  InterfacePtr<IPreflightDlgProfileManager> manager(utils ? utils->QueryDlgProfileManager() : nullptr);
  if (!edit || !items || !controller || !manager) return;
  // The item of the copy shown: while a typed name equals another item's,
  // the list cannot tell the two apart by their names.
  InterfacePtr<IPreflightProfile> shown(manager->QuerySelectedProfile());
  const int32 selected = shown ? manager->GetProfileIndex(shown.get()) : controller->GetSelected();
  if (selected < 0 || selected >= items->Length()) return;
  const ZmString name = edit->GetName();
  // Text messages that leave the name as it was end here, so the item is not taken out and put
  // back for nothing.
  if (items->GetString(selected) == name) return;
  // The item is replaced at its own position. With three items and 1 selected, removal leaves two
  // and inserting at 1 moves the last back to 2, so list and working set indices still agree. The
  // selection is set again because the selected item was the one removed.
  items->RemoveString(selected, false, false);
  items->AddString(name, selected, true, false);
  controller->Select(selected, true, false);
}

void ProfileDlgObserver::EnableSaveAndCancel(bool enable) {
  for (WidgetID button : {kProfileDlgSaveButtonWID, kCancelButtonWidgetID})
    if (InterfacePtr<IControlView> widget = FindInDialog(this, button); widget) widget->Enable(enable);
  // The dialog gets the opposite value, so this call has to go along with each change of the two
  // buttons.
  if (IDialog* dialog = GetDialog()) dialog->SetButtonsMustBeEnabled(!enable);
}
