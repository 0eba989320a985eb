/*
 * Runs the dialog that names a copy of the built-in profile. It opens with a free name proposed
 * from the working set its opener handed over. On OK the name is validated, then stored in the
 * dialog's string data. Cancel stores an empty string in the same place, so the opener reads one
 * result either way.
 */
#include "preflightui/source/profiles/ProfileDlgDupBasicDlgController.h"

#include "host/ui/EventUtils.h"
#include "host/ui/IControlView.h"
#include "host/ui/IEventHandler.h"
#include "host/ui/IObjectData.h"
#include "host/ui/IStringData.h"
#include "host/ui/ITextDataValidation.h"
#include "plugin/ImplementationRegistry.h"
#include "plugin/PrelumenImplIDs.h"
#include "preflightui/source/profiles/IPreflightDlgProfileManager.h"

CREATE_ZMINTERFACE(ProfileDlgDupBasicDlgController, kProfileDlgDupBasicDlgControllerImpl)

void ProfileDlgDupBasicDlgController::InitializeDialogFields(IActiveContext*) {
  InterfacePtr<IObjectData> handed(this, IID_IOBJECTDATA);
  InterfacePtr<IPreflightDlgProfileManager> manager(
      handed ? static_cast<IPreflightDlgProfileManager*>(handed->QueryObject(IID_IPREFLIGHTDLGPROFILEMANAGER))
             : nullptr);
  // Without a working set there is nothing to compare with, so the plain translated text is
  // proposed as it is.
  const ZmString copy = ZmString::Text(ZmString::Translated(WideString("kBasicCopy")));
  SetTextControlData(kProfileDlgNameWidgetID, manager ? manager->GetUniqueProfileName(copy) : copy);
}

WidgetID ProfileDlgDupBasicDlgController::ValidateDialogFields(IActiveContext*) {
  // The box checks its name when it gives up the focus; it may still have it.
  if (IEventHandler* focused = EventUtils::GetKeyFocus(GetPanel()); focused && !focused->WillingToGiveUpKeyFocus())
    return kProfileDlgNameWidgetID;
  // Checked again even after the focus was given up, since the focus may have been on another
  // widget. A box without a validator accepts any name.
  InterfacePtr<ITextDataValidation> check(FindWidget(kProfileDlgNameWidgetID), IID_ITEXTDATAVALIDATION);
  ZmString name = GetTextControlData(kProfileDlgNameWidgetID);
  name.Translate();
  return check && !check->ValidateText(name) ? kProfileDlgNameWidgetID : kInvalidWidgetID;
}

void ProfileDlgDupBasicDlgController::ApplyDialogFields(IActiveContext*, WidgetID) {
  // Reads and translates the name just as ValidateDialogFields does, so the string stored is the
  // one that was checked.
  ZmString name = GetTextControlData(kProfileDlgNameWidgetID);
  name.Translate();
  SetResult(name);
}

void ProfileDlgDupBasicDlgController::UserCancelled() { SetResult(WideString()); }

void ProfileDlgDupBasicDlgController::SetResult(const WideString& name) {
  if (InterfacePtr<IStringData> result(this, IID_ISTRINGDATA); result) result->Set(name);
}
