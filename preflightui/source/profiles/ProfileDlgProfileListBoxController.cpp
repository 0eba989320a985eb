#include "preflightui/source/profiles/ProfileDlgProfileListBoxController.h"

#include "host/core/DebugAssert.h"
#include "host/preflight/IPreflightProfile.h"
#include "plugin/ImplementationRegistry.h"
#include "plugin/PrelumenImplIDs.h"
#include "preflightui/source/profiles/IPreflightDlgProfileManager.h"
#include "preflightui/source/profiles/ProfileDlgLocator.h"

CREATE_ZMINTERFACE(ProfileDlgProfileListBoxController, kProfileDlgProfileListBoxControllerImpl)

ZmString ProfileDlgProfileListBoxController::GetNthItemString(int32 index) const {
  InterfacePtr<IProfileDlgUtils> dlg = ProfileDlgLocator::QueryDlgUtils(this);
  InterfacePtr<IPreflightDlgProfileManager> manager(dlg ? dlg->QueryDlgProfileManager() : nullptr);
  // Outside a dialog (or before its working set is made) the strings are all there is.
  if (!manager || index < 0 || index >= manager->GetProfileCount())
    return CTreeBasedListBoxController::GetNthItemString(index);
  InterfacePtr<IPreflightProfile> profile;
  if (index != manager->GetEmbeddedProfileIndex()) {
    profile.reset(manager->QueryNthProfile(index));
  } else {
    ZmAssert(index == 0, "itemIndex == 0");
    profile.reset(manager->QueryNthEmbeddedProfile(index));
  }
  ZmString name = profile ? profile->GetName() : ZmString();
  ZmAssert(!name.empty(), "!nthItemString.IsNull ()");
  return name;
}
