// A label row: a parameter without a value of its own whose children are
// shown beneath its label.
#include "host/ui/IControlView.h"
#include "plugin/ImplementationRegistry.h"
#include "plugin/PrelumenImplIDs.h"
#include "preflightui/source/rulesui/CProfileDlgRuleDataPanelHandler.h"
#include "preflightui/source/rulesui/RuleParamRows.h"

// Shows only a label and never stores anything itself; its one active duty is to hand enabling and
// disabling down to the handlers of its child rows.
class ProfileDlgRuleDataStaticTextWidgetHandler : public CProfileDlgRuleDataPanelHandler {
 public:
  explicit ProfileDlgRuleDataStaticTextWidgetHandler(IZmUnknown* boss)
      : CProfileDlgRuleDataPanelHandler(boss, kProfileDlgRuleLabelRowDataWID, kProfileDlgRuleLabelRowLabelWID) {}

  void ShowData() override { ShowLabel(true); }

  void EnableChildren(bool enable) override {
    ForEachChildRow([&](IControlView* child) {
      // Going through the child's handler rather than its view lets each row type apply its own
      // Enable, as a group does for its label and container. A child without a handler is skipped.
      if (InterfacePtr<IProfileDlgRuleDataPanelHandler> handler = RuleParamRows::QueryHandler(child))
        handler->Enable(enable);
    });
  }

 protected:
  ProtocolID GetDataProtocol() const override { return IID_ITEXTCONTROLDATA; }
};

CREATE_ZMINTERFACE(ProfileDlgRuleDataStaticTextWidgetHandler, kProfileDlgRuleDataStaticTextWidgetHandlerImpl);
