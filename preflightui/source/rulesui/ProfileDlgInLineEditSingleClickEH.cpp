// A click on an in-line field's static text starts editing it, when the
// whole field is in view; while the built-in profile is shown the dialog is
// told instead (it offers a copy).
#include "host/core/InterfacePtr.h"
#include "host/ui/IControlView.h"
#include "host/ui/IInLineEditController.h"
#include "host/ui/IWidgetParent.h"
#include "host/ui/LMControlEventHandler.h"
#include "host/ui/WidgetUtils.h"
#include "plugin/ImplementationRegistry.h"
#include "plugin/PrelumenImplIDs.h"
#include "preflightui/source/profiles/ProfileDlgLocator.h"

class ProfileDlgInLineEditSingleClickEH : public LMControlEventHandler {
 public:
  explicit ProfileDlgInLineEditSingleClickEH(IZmUnknown* boss) : LMControlEventHandler(boss) {}

  bool LButtonDn(IEvent* e) override {
    InterfacePtr<IWidgetParent> parent(this, IID_IWIDGETPARENT);
    InterfacePtr<IInLineEditController> field(parent ? parent->QueryParentFor<IInLineEditController>() : nullptr);
    InterfacePtr<IControlView> fieldView(field, IID_ICONTROLVIEW);
    if (!field || !fieldView || !WhollyInView(fieldView.get())) return LMControlEventHandler::LButtonDn(e);
    if (InterfacePtr<IProfileDlgUtils> dlg = ProfileDlgLocator::QueryDlgUtils(this);
        dlg && dlg->SelectedIsDefaultProfile()) {
      WideString none;
      dlg->BroadcastChange(kProfileDlgEditBasicProfileMsg, &none);
      return true;
    }
    if (field->IsBeingEdited()) return LMControlEventHandler::LButtonDn(e);
    field->BeginEditing();
    return true;
  }

 private:
  // The field's top and bottom both lie within what the views around it
  // show of it (a row scrolled half out of the tree is not edited).
  static bool WhollyInView(const IControlView* field) {
    const ZmRect shown = WidgetUtils::GetVisibleBBox(field);
    const ZmRect box = field->GetBBox();
    return !shown.IsEmpty() && shown.Top() <= box.Top() + 1e-6 && shown.Bottom() >= box.Bottom() - 1e-6;
  }
};

CREATE_ZMINTERFACE(ProfileDlgInLineEditSingleClickEH, kProfileDlgInLineEditSingleClickEHImpl)
