// Check boxes (kCheckBoxEventHandlerImpl) and radio buttons
// (kRadioButtonEventHandlerImpl): hilited while the mouse is down over them,
// changed when the button comes up over them. A check box turns selected
// (from unselected or mixed) or unselected; a radio button turns selected
// and the other radio buttons of its panel unselected.
#include "host/ui/IControlView.h"
#include "host/ui/IPanelControlData.h"
#include "host/ui/ITriStateControlData.h"
#include "host/ui/IWidgetParent.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/core/ObjectModel.h"
#include "layoria/ui/PressTracker.h"

namespace layoria {

namespace {
class CheckBoxEventHandler : public PressTracker {
public:
  explicit CheckBoxEventHandler(IZmUnknown* boss) : PressTracker(boss) {}

protected:
  void Pressed() override {
    InterfacePtr<ITriStateControlData> state(this, IID_ITRISTATECONTROLDATA);
    if (state) state->SetState(state->IsSelected() ? ITriStateControlData::kUnselected : ITriStateControlData::kSelected);
  }
};

class RadioButtonEventHandler final : public CheckBoxEventHandler {
public:
  explicit RadioButtonEventHandler(IZmUnknown* boss) : CheckBoxEventHandler(boss) {}

protected:
  void Pressed() override {
    InterfacePtr<ITriStateControlData> state(this, IID_ITRISTATECONTROLDATA);
    if (!state || state->IsSelected()) return;
    // The group: the other radio buttons (widgets of a radio button class) of the
    // same panel; they are deselected before this one is selected.
    InterfacePtr<IWidgetParent> parent(this, IID_IWIDGETPARENT);
    InterfacePtr<IPanelControlData> panel(parent ? parent->GetParent() : nullptr, IID_IPANELCONTROLDATA);
    for (int32 i = 0; panel && i < panel->Length(); ++i) {
      IControlView* sibling = panel->GetWidget(i);
      if (!sibling || sibling == GetView()) continue;
      ObjectModel* model = ObjectModel::Current();
      if (!model || !model->IsClassDerivedFrom(model->GetClassOf(sibling), kRadioButtonWidgetBoss)) continue;
      InterfacePtr<ITriStateControlData> other(sibling, IID_ITRISTATECONTROLDATA);
      if (other && other->IsSelected()) other->Deselect();
    }
    state->Select();
  }
};
}  // namespace

LAYORIA_REGISTER_IMPL(CheckBoxEventHandler, kCheckBoxEventHandlerImpl);
LAYORIA_REGISTER_IMPL(RadioButtonEventHandler, kRadioButtonEventHandlerImpl);

}  // namespace layoria
