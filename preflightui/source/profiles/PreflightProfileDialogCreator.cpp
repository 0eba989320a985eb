/*
 * Builds the dialog from its view resource through the base class's CreateNewDialog and returns
 * the result unchecked, so a null reaches the caller.
 */
#include "preflightui/source/profiles/PreflightProfileDialogCreator.h"

#include "plugin/ImplementationRegistry.h"
#include "plugin/PrelumenImplIDs.h"
#include "preflightui/source/profiles/ProfileDlgIDs.h"

CREATE_ZMINTERFACE(PreflightProfileDialogCreator, kPreflightProfileDialogCreatorImpl)

IDialog* PreflightProfileDialogCreator::CreateDialog() {
  return CreateNewDialog(RsrcSpec::View(kPrelumenPluginID, kProfileDlgRsrcID), IDialog::kMovableModal);
}
