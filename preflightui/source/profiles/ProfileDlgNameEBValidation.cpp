/*
 * Decides whether a typed profile name may be used and remembers why not. ValidateText runs the
 * checks and keeps the outcome in fResult, from which GetErrorString later picks the message, so
 * the message belongs to the last name validated. The comparison with other profiles needs a
 * working set, which QueryManager looks up through the box's parents.
 */
#include "preflightui/source/profiles/ProfileDlgNameEBValidation.h"

#include "host/core/InterfacePtr.h"
#include "host/preflight/IPreflightProfile.h"
#include "host/preflight/PreflightTypes.h"
#include "host/ui/IBoolData.h"
#include "host/ui/IControlView.h"
#include "host/ui/IObjectData.h"
#include "host/ui/IStringData.h"
#include "host/ui/IWidgetParent.h"
#include "host/ui/dialog/DialogIDs.h"
#include "plugin/ImplementationRegistry.h"
#include "plugin/PrelumenImplIDs.h"
#include "preflightui/source/profiles/IPreflightDlgProfileManager.h"
#include "preflightui/source/profiles/ProfileDlgLocator.h"

CREATE_ZMINTERFACE(ProfileDlgNameEBValidation, kProfileDlgNameEBValidationImpl)

bool ProfileDlgNameEBValidation::IsInvalidForm(const WideString& name) {
  // "Print]" is refused because its bracket is at 5 and 5 + 1 equals the length 6. "A[1]b" passes:
  // "[" is not at 0, and "]" at 3 gives 4, not the length 5.
  const std::u16string& chars = name.GetUTF16();
  const std::size_t open = chars.find(u'[');
  const std::size_t close = chars.find(u']');
  return open == 0 || (close != std::u16string::npos && close + 1 == chars.size()) || name.IsAllWhiteSpace();
}

IPreflightDlgProfileManager* ProfileDlgNameEBValidation::QueryManager() const {
  if (InterfacePtr<IProfileDlgUtils> dlg = ProfileDlgLocator::QueryDlgUtils(this); dlg)
    return dlg->QueryDlgProfileManager();
  InterfacePtr<IWidgetParent> parent(this, IID_IWIDGETPARENT);
  InterfacePtr<IObjectData> handed(parent ? parent->QueryParentFor<IObjectData>() : nullptr);
  return handed ? static_cast<IPreflightDlgProfileManager*>(handed->QueryObject(IID_IPREFLIGHTDLGPROFILEMANAGER))
                : nullptr;
}

ProfileDlgNameEBValidation::Result ProfileDlgNameEBValidation::Check(const WideString& name) const {
  // These three checks need only the text, so they hold even when no working set is found. Past
  // them, a missing working set means the name is accepted.
  if (name.empty()) return kNameBlank;
  if (IsInvalidForm(name)) return kNameInvalid;
  if (name == WideString(kDefaultProfileNameKey)) return kNameReserved;
  InterfacePtr<IPreflightDlgProfileManager> manager(QueryManager());
  if (!manager) return kValid;
  InterfacePtr<IStringData> loaded(this, IID_ISTRINGDATA);
  InterfacePtr<IBoolData> showsEmbedded(this, IID_IBOOLDATA);
  // A box without a loaded name counts as renamed, so its name is compared with the working set.
  // An unchanged name, or one typed while an embedded profile is shown, skips that comparison.
  const bool renamed = !loaded || name != loaded->GetString();
  const bool embedded = showsEmbedded && showsEmbedded->GetBool();
  if (!renamed || embedded) return kValid;
  // The copy shown carries the typed name itself once the edits went back
  // into it (before a commit): that is no other profile's name.
  const int32 found = manager->FindProfileIndex(ZmString::Text(name), true);
  InterfacePtr<IPreflightProfile> shown(manager->QuerySelectedProfile());
  // With the shown profile at index 2, a match at 2 is the profile itself and passes, while a
  // match at 1 is taken. No match gives a negative index and passes too.
  const bool itself = shown && found == manager->GetProfileIndex(shown.get());
  return found >= 0 && !itself ? kNameTaken : kValid;
}

bool ProfileDlgNameEBValidation::ValidateText(const WideString& text) {
  // The basic profile's box is disabled, and never checked.
  InterfacePtr<IControlView> box(this, IID_ICONTROLVIEW);
  fResult = box && !box->IsEnabled() ? kValid : Check(text);
  return fResult == kValid;
}

ZmString ProfileDlgNameEBValidation::GetErrorString() const {
  switch (fResult) {
    case kNameTaken:
    case kNameReserved:
      // The built-in profile's name gets the same message as a taken one.
      return ZmString::Translated(WideString("kProfileNameAlreadyExists"));
    case kNameBlank:
      return ZmString::Translated(WideString("kProfileNameBlank"));
    case kNameInvalid:
      return ZmString::Translated(WideString("kProfileNameInvalid"));
    case kValid:
      break;
  }
  return ZmString();
}
