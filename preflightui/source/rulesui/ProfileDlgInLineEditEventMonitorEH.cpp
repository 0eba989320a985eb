// The key monitor of the rules tree's in-line fields: the host's, except
// that Return and Enter stay with an editing widget that takes them itself
// (a multi-line box starts a new line).
#include "host/core/InterfacePtr.h"
#include "host/ui/IControlView.h"
#include "host/ui/IEditBoxAttributes.h"
#include "host/ui/IEvent.h"
#include "host/ui/IPanelControlData.h"
#include "host/ui/InLineEditEventMonitorEH.h"
#include "plugin/ImplementationRegistry.h"
#include "plugin/PrelumenImplIDs.h"

class ProfileDlgInLineEditEventMonitorEH : public InLineEditEventMonitorEH {
public:
  explicit ProfileDlgInLineEditEventMonitorEH(IZmUnknown* boss) : InLineEditEventMonitorEH(boss) {}

  bool KeyDown(IEvent* e) override {
    if (e->GetVirtualKey() == kVirtualReturnKey || e->GetVirtualKey() == kVirtualEnterKey) {
      InterfacePtr<IPanelControlData> field(this, IID_IPANELCONTROLDATA);
      IControlView* editor = field ? field->FindWidget(kInLineEditEditingWidgetID) : nullptr;
      InterfacePtr<IEditBoxAttributes> editing(editor, IID_IEDITBOXATTRIBUTES);
      if (editing && editing->WantsReturnKey()) return false;
    }
    return InLineEditEventMonitorEH::KeyDown(e);
  }
};

CREATE_ZMINTERFACE(ProfileDlgInLineEditEventMonitorEH, kProfileDlgInLineEditEventMonitorEHImpl)
