// The Find Font dialog's controller: lays the dialog out for the reading
// direction and shows the front document's fonts and the installed
// families. Finding and replacing are done as the buttons are pressed
// (FindFontDlgObserver); Done only closes the dialog.
#include "host/core/Utils.h"
#include "host/ui/dialog/CDialogController.h"
#include "host/ui/dialog/IDialogLayoutUtils.h"
#include "host/package/FindFontIDs.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/package/FindFontImplIDs.h"
#include "layoria/package/FindFontList.h"

namespace layoria::package {
namespace {

class FindFontDlgController final : public CDialogController {
 public:
  explicit FindFontDlgController(IZmUnknown* boss) : CDialogController(boss) {}

  void InitializeDialogFields(IActiveContext*) override {
    IControlView* panel = GetPanel();
    if (Utils<IDialogLayoutUtils> layout; layout && panel && layout->NeedsLayoutAdjustment(panel))
      layout->AdjustLayout(panel);
    SetTextControlData(kFindFontFamilyWidgetID, ZmString("", ZmString::kNoTranslate));
    SetTextControlData(kFindFontStyleWidgetID, ZmString("", ZmString::kNoTranslate));
    SetTextControlData(kFindFontFoundWidgetID, ZmString("", ZmString::kNoTranslate));
    FindFontList::Fill(panel);
    FindFontList::FillFamilies(panel);
    // Nothing is found yet: there is no run to change.
    for (WidgetID button : {kFindFontChangeWidgetID, kFindFontChangeFindWidgetID}) EnableWidget(button, false);
  }
};

}  // namespace

LAYORIA_REGISTER_IMPL(FindFontDlgController, kFindFontDlgControllerImpl);

}  // namespace layoria::package
