// The in-line editing of the rules tree's fields: the host's, and once an
// edit is kept its text is sent once more from the static text, so that
// whoever follows the field's text sees the value, and the field reports
// the text committed (a parameter row validates and stores it then).
#include "host/core/ISubject.h"
#include "host/core/InterfacePtr.h"
#include "host/ui/IControlView.h"
#include "host/ui/ITextControlData.h"
#include "host/ui/InLineEditController.h"
#include "plugin/ImplementationRegistry.h"
#include "plugin/PrelumenImplIDs.h"
#include "preflightui/source/rulesui/InLineEditIDs.h"

class ProfileDlgInLineEditController : public InLineEditController {
 public:
  explicit ProfileDlgInLineEditController(IZmUnknown* boss) : InLineEditController(boss) {}

  void StopEditing_SyncToWidget(IControlView* staticText, IControlView* editor) override {
    InLineEditController::StopEditing_SyncToWidget(staticText, editor);
    InterfacePtr<ITextControlData> own(this, IID_ITEXTCONTROLDATA);
    InterfacePtr<ITextControlData> shown(staticText, IID_ITEXTCONTROLDATA);
    if (own && shown) shown->SetString(own->GetString(), true, true);
    if (InterfacePtr<ISubject> field(this, IID_ISUBJECT); field) field->Change(kTextCommittedMessage, IID_ITEXTCONTROLDATA);
  }

  uint32 GetFieldKind() const override { return kProfileDlgInLineControllerQueryAnswer; }
};

CREATE_ZMINTERFACE(ProfileDlgInLineEditController, kProfileDlgInLineEditControllerImpl)
