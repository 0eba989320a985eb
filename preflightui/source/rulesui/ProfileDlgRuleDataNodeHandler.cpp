// The rule data row of a rule in the rules tree: which rule its parameter
// panel shows, whether that is the rule's own panel, and the parameters
// switched with the rule.
#include <functional>

#include "host/core/CZmUnknown.h"
#include "host/core/DebugAssert.h"
#include "host/core/InterfacePtr.h"
#include "host/ui/IControlView.h"
#include "host/ui/IPanelControlData.h"
#include "plugin/ImplementationRegistry.h"
#include "plugin/PrelumenImplIDs.h"
#include "preflightui/source/rulesui/IProfileDlgRuleDataNodeHandler.h"
#include "preflightui/source/rulesui/RuleParamRows.h"

class ProfileDlgRuleDataNodeHandler : public CZmUnknown<IProfileDlgRuleDataNodeHandler> {
 public:
  explicit ProfileDlgRuleDataNodeHandler(IZmUnknown* boss) : CZmUnknown<IProfileDlgRuleDataNodeHandler>(boss) {}

  // The node finds the dialog through its parents when it needs it.
  void Init(const PreflightRuleID& ruleID, WidgetID panelWidgetID, IProfileDlgUtils*) override {
    fRuleID = ruleID;
    fPanelWidgetID = panelWidgetID;
  }
  void SetHasCustomPanel(bool hasCustomPanel) override { fHasCustomPanel = hasCustomPanel; }
  bool HasCustomPanel() const override { return fHasCustomPanel; }
  PreflightRuleID GetRuleID() const override { return fRuleID; }
  WidgetID GetPanelWidgetID() const override { return fPanelWidgetID; }

  bool IsEnabled() const override {
    InterfacePtr<IControlView> view(this, IID_ICONTROLVIEW);
    return view && view->IsEnabled();
  }

  void EnableParams(bool enable) override {
    InterfacePtr<IControlView> view(this, IID_ICONTROLVIEW);
    if (view) view->Enable(enable);
    IControlView* container = Container();
    if (fHasCustomPanel) {
      // The rule's own panel is dimmed with the node.
      RuleParamRows::EnableTree(container, enable);
      return;
    }
    ForEachTopLevelRow(container, [&](IProfileDlgRuleDataPanelHandler* handler) { handler->Enable(enable); });
  }

  void AdjustParamLayout() override {
    if (fHasCustomPanel) return;
    ForEachTopLevelRow(Container(), [](IProfileDlgRuleDataPanelHandler* handler) { handler->AdjustLayout(); });
  }

 private:
  IControlView* Container() const {
    InterfacePtr<IPanelControlData> row(this, IID_IPANELCONTROLDATA);
    return row ? row->FindWidget(kProfileDlgRuleParamContainerWID, 1) : nullptr;
  }

  // Each top-level parameter's row, looking inside check box pair panels.
  static void ForEachTopLevelRow(IControlView* container,
                                 const std::function<void(IProfileDlgRuleDataPanelHandler*)>& act) {
    InterfacePtr<IPanelControlData> rows(container, IID_IPANELCONTROLDATA);
    for (int32 i = 0; rows && i < rows->Length(); ++i) {
      IControlView* child = rows->GetWidget(i);
      InterfacePtr<IPanelControlData> pair(child, IID_IPANELCONTROLDATA);
      const bool isPair = child && child->GetWidgetID() == kProfileDlgRuleCheckBoxPairPanelWID;
      for (int32 j = 0; j < (isPair && pair ? pair->Length() : 1); ++j) {
        InterfacePtr<IProfileDlgRuleDataPanelHandler> handler =
            RuleParamRows::QueryHandler(isPair ? pair->GetWidget(j) : child);
        ZmAssert(handler != nullptr, "iDataPanelHandler != nil");
        if (handler) act(handler.get());
      }
    }
  }

  bool fHasCustomPanel = false;
  WidgetID fPanelWidgetID = kInvalidWidgetID;
  PreflightRuleID fRuleID;
};

CREATE_ZMINTERFACE(ProfileDlgRuleDataNodeHandler, kProfileDlgRuleDataNodeHandlerImpl);
