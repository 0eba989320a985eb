// A group without a value of its own: four edges (top, bottom, left, right)
// or a size (width, height). An edge group has a link: while it is on, an
// edge that commits a value the edit box accepts gives it to all four.
#include <algorithm>

#include "host/core/DebugAssert.h"
#include "host/core/ISubject.h"
#include "host/preflight/IPreflightRuleData.h"
#include "host/preflight/ui/PreflightRuleUIParamEntry.h"
#include "host/ui/IControlView.h"
#include "host/ui/IEditBoxLimits.h"
#include "host/ui/IPanelControlData.h"
#include "host/ui/ITextControlData.h"
#include "host/ui/ITriStateControlData.h"
#include "host/ui/RsrcSpec.h"
#include "plugin/ImplementationRegistry.h"
#include "plugin/PrelumenImplIDs.h"
#include "preflightui/source/rulesui/CProfileDlgRuleDataPanelHandler.h"
#include "preflightui/source/rulesui/ParamRangeConversion.h"
#include "preflightui/source/rulesui/RuleParamLayout.h"
#include "preflightui/source/rulesui/RuleParamRows.h"

// Keeps the rows of a group together and, while the link is on, copies one committed value to its
// children. ShowData builds the child rows before it adds the link, which only the edge group unit
// type gets. AttachDetach observes the link's check box and also the children's edit boxes, so a
// commit in an edge reaches both that edge's own row and HandleWidgetChange here. From there the
// value goes through each child's handler, which updates the widget and the rule data, and one
// change is broadcast for the whole group.
class ProfileDlgRuleDataTBLRWidgetHandler : public CProfileDlgRuleDataPanelHandler {
 public:
  explicit ProfileDlgRuleDataTBLRWidgetHandler(IZmUnknown* boss)
      : CProfileDlgRuleDataPanelHandler(boss, kProfileDlgRuleParamChildrenWID, kProfileDlgRuleGroupLabelWID) {}

  void ShowData() override {
    if (GetDataKey().empty() || !ShowLabel(true)) RemoveLabel();
    UpdateChildWidgets();
    // The link state comes from the stored values: edges 3, 3, 3, 3 switch it on, 3, 3, 3, 5 leave
    // it off.
    fLinked = AreChildValuesEqual();
    if (RuleParamRows::GetUnitType(GetDlgUtils(), GetRuleID(), GetDataKey()) != kParamUnitEdgeGroup) return;
    // ShowData can run again on the same row, so an existing link is kept instead of adding a
    // second one.
    if (!FindLink()) CreateLink();
    ShowLinked();
  }

  void AttachDetach(bool attach) override {
    CProfileDlgRuleDataPanelHandler::AttachDetach(attach);
    // Until ShowData has created the link there is no check box to find; CreateLink attaches it
    // later if the row is already attached.
    AttachRowObserver(LinkCheckBox(), IID_ITRISTATECONTROLDATA, attach);
    ForEachChildRow([&](IControlView* child) {
      InterfacePtr<IProfileDlgRuleDataPanelHandler> handler = RuleParamRows::QueryHandler(child);
      InterfacePtr<IPanelControlData> row(child, IID_IPANELCONTROLDATA);
      // The ID is asked of the child's handler because an edit box row swaps its placeholder for a
      // typed box with a different ID.
      if (handler && row)
        AttachRowObserver(row->FindWidget(handler->GetDataKeyWidgetID(), 1), IID_ITEXTCONTROLDATA, attach);
    });
  }

  bool HandleWidgetChange(ChangeID change, ISubject* subject, ProtocolID protocol, void*) override {
    InterfacePtr<IControlView> widget(subject, IID_ICONTROLVIEW);
    if (protocol == IID_ITRISTATECONTROLDATA && widget && widget->GetWidgetID() == kProfileDlgRuleEdgeLinkCheckBoxWID) {
      InterfacePtr<ITriStateControlData> box(widget.get(), IID_ITRISTATECONTROLDATA);
      // Ticking the box copies nothing yet: edges 3, 3, 3, 5 stay as they are until one of them
      // commits a value.
      fLinked = box && box->IsSelected();
      return true;
    }
    if (protocol != IID_ITEXTCONTROLDATA || change != kTextCommittedMessage || !fLinked || !widget) return false;
    InterfacePtr<IEditBoxLimits> limits(widget.get(), IID_IEDITBOXLIMITS);
    InterfacePtr<ITextControlData> text(widget.get(), IID_ITEXTCONTROLDATA);
    ZmReal value = 0.0;
    // A refused text is not reported here, hence the null message; the edge's own row tells the
    // user and restores its value.
    if (!limits || !text || !limits->Validate(text->GetString(), nullptr) || !limits->GetValue(&value)) return false;
    ForEachChildRow([&](IControlView* child) {
      InterfacePtr<IProfileDlgRuleDataPanelHandler> handler = RuleParamRows::QueryHandler(child);
      ZmAssert(handler->GetRuleID() == GetRuleID() && IsChildKey(handler->GetDataKey()),
               "iHandler->GetRuleID () == this->GetRuleID () && std::find (fChildList.begin (), fChildList.end (), "
               "iHandler->GetDataKey ()) != fChildList.end ()");
      ScriptData stored, edge;
      handler->GetData(stored);
      // The value is converted to the type this child already stores. The return leaves only the
      // lambda, so the remaining children still get the value.
      if (!ParamRangeConversion::ToScriptData(value, stored.GetType(), edge)) return;
      handler->SetDataToWidget(edge, false);
      handler->SetRuleData(edge);
    });
    Broadcast(kProfileDlgRuleDataChangedMsg);
    return true;
  }

  bool GetDataFromWidget(ScriptData&) const override { return false; }
  // The group has no value: the link shows whether it is on again.
  void SetDataToWidget(const ScriptData&, bool) override { ShowLinked(); }
  bool ShowsValueAsText() const override { return true; }

  void Enable(bool enable) override {
    if (IControlView* row = GetRowView()) row->Enable(enable);
    if (IControlView* label = GetLabelWidget()) label->Enable(enable);
    EnableChildren(enable);
  }
  // The children container as a whole.
  void EnableChildren(bool enable) override { RuleParamRows::EnableTree(GetChildrenContainer(), enable); }

  void AdjustLayout() override {
    // Later calls do nothing, so the children are indented only once.
    if (fLaidOut) return;
    fLaidOut = true;
    RuleParamLayout::IndentChildren(GetRowView(), GetRowView(), GetChildrenContainer(), nullptr);
  }

 protected:
  ProtocolID GetDataProtocol() const override { return IID_IPANELCONTROLDATA; }

 private:
  bool AreChildValuesEqual() const {
    InterfacePtr<IPreflightRuleData> ruleData = RuleParamRows::QueryRuleData(GetDlgUtils(), GetRuleID());
    // Without this test an empty list would reach front(), which is undefined, and all_of would
    // count no children as equal.
    if (!ruleData || fChildList.empty()) return false;
    const ScriptData first = ruleData->GetData(fChildList.front(), ScriptData());
    return std::all_of(fChildList.begin(), fChildList.end(),
                       [&](const ZmString& key) { return ruleData->GetData(key, ScriptData()) == first; });
  }

  IControlView* FindLink() const {
    InterfacePtr<IPanelControlData> container(GetChildrenContainer(), IID_IPANELCONTROLDATA);
    return container ? container->FindWidget(kProfileDlgRuleEdgeLinkWID, 1) : nullptr;
  }

  void CreateLink() {
    InterfacePtr<IPanelControlData> container(GetChildrenContainer(), IID_IPANELCONTROLDATA);
    InterfacePtr<IControlView> link(
        CreateObject2<IControlView>(RsrcSpec::View(kPrelumenPluginID, kProfileDlgRuleEdgeLinkRsrcID)));
    if (!container || !link) return;
    container->AddWidget(link.get(), false);
    if (IsAttached()) AttachRowObserver(LinkCheckBox(), IID_ITRISTATECONTROLDATA, true);
  }

  IControlView* LinkCheckBox() const {
    InterfacePtr<IPanelControlData> link(FindLink(), IID_IPANELCONTROLDATA);
    return link ? link->FindWidget(kProfileDlgRuleEdgeLinkCheckBoxWID) : nullptr;
  }

  void ShowLinked() const {
    InterfacePtr<ITriStateControlData> box(LinkCheckBox(), IID_ITRISTATECONTROLDATA);
    if (box) box->SetState(fLinked ? ITriStateControlData::kSelected : ITriStateControlData::kUnselected, true, false);
  }

  // Held only in this handler and worked out anew by ShowData, so a link ticked over unequal edges
  // is off again after the next ShowData.
  bool fLinked = false;
  bool fLaidOut = false;
};

CREATE_ZMINTERFACE(ProfileDlgRuleDataTBLRWidgetHandler, kProfileDlgRuleDataTBLRWidgetHandlerImpl);
