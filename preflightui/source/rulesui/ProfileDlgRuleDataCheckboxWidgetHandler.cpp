// A boolean parameter: a check box with its label. Its children (a choice on
// its own line, values beneath or beside it) can be used only while it is
// checked.
#include "host/core/DebugAssert.h"
#include "host/ui/IControlView.h"
#include "host/ui/IPanelControlData.h"
#include "host/ui/ITriStateControlData.h"
#include "host/ui/IWidgetParent.h"
#include "plugin/ImplementationRegistry.h"
#include "plugin/PrelumenImplIDs.h"
#include "preflightui/source/rulesui/CProfileDlgRuleDataPanelHandler.h"
#include "preflightui/source/rulesui/RuleParamLayout.h"
#include "preflightui/source/rulesui/RuleParamRows.h"

// A child row is usable when the box is checked and this row is enabled. That state is not stored:
// ShowData, HandleWidgetChange and Enable each work it out again and pass it to EnableChildren, so
// a new path that changes either condition must do the same.
class ProfileDlgRuleDataCheckboxWidgetHandler : public CProfileDlgRuleDataPanelHandler {
 public:
  explicit ProfileDlgRuleDataCheckboxWidgetHandler(IZmUnknown* boss)
      : CProfileDlgRuleDataPanelHandler(boss, kProfileDlgRuleDataCheckBoxWID, kProfileDlgRuleDataCheckBoxLabelWID) {}

  void ShowData() override {
    ShowLabel(true);
    ZmAssert(fData.GetType() == ScriptData::s_boolean, "data.GetType () == ScriptData::s_boolean");
    // Set without notification, so that showing the stored value is not announced as a change of
    // the box. It comes before EnableChildren, which depends on the box's new state.
    SetDataToWidget(fData, false);
    EnableChildren(IsChecked() && IsRowEnabled());
  }

  bool HandleWidgetChange(ChangeID, ISubject*, ProtocolID protocol, void*) override {
    if (protocol != IID_ITRISTATECONTROLDATA) return false;
    ScriptData value;
    GetDataFromWidget(value);
    // The value is stored before the broadcast, so listeners that read the rule in response are
    // not told ahead of the change.
    SetRuleData(value);
    EnableChildren(IsChecked() && IsRowEnabled());
    Broadcast(kProfileDlgRuleDataChangedMsg);
    return true;
  }

  // Succeeds even when the box cannot be found; the value is then false, as for an unchecked box.
  bool GetDataFromWidget(ScriptData& value) const override {
    value = ScriptData(IsChecked());
    return true;
  }

  void SetDataToWidget(const ScriptData& value, bool notify) override {
    InterfacePtr<ITriStateControlData> box(GetDataWidget(), IID_ITRISTATECONTROLDATA);
    bool on = false;
    // A value that does not yield a boolean leaves the box as it was.
    if (!box || value.GetBoolean(&on) != kSuccess) return;
    box->SetState(on ? ITriStateControlData::kSelected : ITriStateControlData::kUnselected, true, notify);
  }

  // The children follow the row only while its box is checked: enabling a
  // row with an unchecked box leaves its children disabled.
  void Enable(bool enable) override {
    if (IControlView* row = GetRowView()) row->Enable(enable);
    if (IControlView* label = GetLabelWidget()) label->Enable(enable);
    if (IControlView* data = GetDataWidget()) data->Enable(enable);
    // Uses the argument together with the box: enabling with an unchecked box passes false, and so
    // does disabling with a checked one.
    EnableChildren(enable && IsChecked());
  }

  // Goes through each child's own handler instead of enabling its views directly, so a nested
  // check box row applies the same rule to its children: enabled but unchecked, it keeps them
  // disabled.
  void EnableChildren(bool enable) override {
    // The child on the row's own line first, then the rows beneath, directly
    // in the container or in check box pair panels.
    if (IControlView* sameLine = FindRowWidget(kProfileDlgRuleSameLineAreaWID))
      RuleParamRows::ForEachRow(sameLine, [&](IControlView* child) { EnableChildRow(child, enable); });
    // Without a container the loop does not run.
    InterfacePtr<IPanelControlData> rows(GetChildrenContainer(), IID_IPANELCONTROLDATA);
    for (int32 i = 0; rows && i < rows->Length(); ++i) {
      IControlView* child = rows->GetWidget(i);
      if (!child || child->GetWidgetID() != kProfileDlgRuleCheckBoxPairPanelWID) {
        EnableChildRow(child, enable);
        continue;
      }
      // A pair panel is only a wrapper around one or two rows, so the walk goes one level deeper
      // to reach their handlers.
      InterfacePtr<IPanelControlData> pair(child, IID_IPANELCONTROLDATA);
      ZmAssert(pair != nullptr, "iCBPanelData != nil");
      if (!pair) continue;
      ZmAssert(pair->Length() > 0 && pair->Length() < 3, "iCBPanelData->Length () > 0 && iCBPanelData->Length () < 3");
      for (int32 j = 0; j < pair->Length(); ++j) EnableChildRow(pair->GetWidget(j), enable);
    }
  }

  void AdjustLayout() override {
    if (fLaidOut) return;
    // Set before the conditions are tested, so the layout is decided once, even when nothing is
    // indented. Children added after the first call do not bring about an indent.
    fLaidOut = true;
    IControlView* area = FindRowWidget(kProfileDlgRuleCheckBoxChildAreaWID);
    IControlView* container = GetChildrenContainer();
    const std::size_t children = fChildList.size();
    // Matters only for a single child, which is indented if its area is bound to the bottom and
    // the container has a width. Two or more children are indented whatever the binding.
    const bool beneath = area && area->GetFrameBinding() == kBindBottom;
    if (children > 1 || (children == 1 && container && container->GetFrame().Width() > 0.0 && beneath))
      RuleParamLayout::IndentChildren(GetRowView(), area, container, ParentView());
  }

 protected:
  ProtocolID GetDataProtocol() const override { return IID_ITRISTATECONTROLDATA; }

 private:
  bool IsChecked() const {
    InterfacePtr<ITriStateControlData> box(GetDataWidget(), IID_ITRISTATECONTROLDATA);
    return box && box->IsSelected();
  }
  // A missing row counts as disabled, which keeps the children disabled too.
  bool IsRowEnabled() const {
    IControlView* row = GetRowView();
    return row && row->IsEnabled();
  }
  void EnableChildRow(IControlView* child, bool enable) const {
    InterfacePtr<IProfileDlgRuleDataPanelHandler> handler = RuleParamRows::QueryHandler(child);
    // Rows without a handler, or whose key is not among this parameter's children, keep their
    // state.
    if (handler && IsChildKey(handler->GetDataKey())) handler->Enable(enable);
  }
  IControlView* ParentView() const {
    InterfacePtr<IWidgetParent> parent(this, IID_IWIDGETPARENT);
    InterfacePtr<IControlView> view(parent ? parent->GetParent() : nullptr, IID_ICONTROLVIEW);
    return view.get();  // alive while it holds this row
  }

  bool16 fLaidOut = false;
};

CREATE_ZMINTERFACE(ProfileDlgRuleDataCheckboxWidgetHandler, kProfileDlgRuleDataCheckboxWidgetHandlerImpl);
