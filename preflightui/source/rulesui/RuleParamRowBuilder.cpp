#include "preflightui/source/rulesui/RuleParamRowBuilder.h"

#include "host/core/DebugAssert.h"
#include "host/core/LocaleSetting.h"
#include "host/preflight/IPreflightRuleData.h"
#include "host/preflight/IPreflightRuleInfo.h"
#include "host/preflight/ui/IPreflightRuleUI.h"
#include "host/preflight/ui/PreflightRuleUIParamEntry.h"
#include "host/ui/DrawStringUtils.h"
#include "host/ui/IControlView.h"
#include "host/ui/IPanelControlData.h"
#include "host/ui/RsrcSpec.h"
#include "plugin/PrelumenIDs.h"
#include "preflightui/source/profiles/IProfileDlgUtils.h"
#include "preflightui/source/rulesui/IProfileDlgRuleDataNodeHandler.h"
#include "preflightui/source/rulesui/RuleParamLayout.h"
#include "preflightui/source/rulesui/RuleParamRows.h"

namespace {
InterfacePtr<IControlView> MakeView(RsrcID rsrcID) {
  return InterfacePtr<IControlView>(CreateObject2<IControlView>(RsrcSpec::View(kPrelumenPluginID, rsrcID)));
}

IControlView* FindIn(const IControlView* view, WidgetID widgetID, int32 depth) {
  InterfacePtr<IPanelControlData> panel(view, IID_IPANELCONTROLDATA);
  return panel ? panel->FindWidget(widgetID, depth) : nullptr;
}

void Append(IControlView* container, IControlView* child) {
  InterfacePtr<IPanelControlData> panel(container, IID_IPANELCONTROLDATA);
  if (panel && child) panel->AddWidget(child, false);
}
}  // namespace

RuleParamRowBuilder::RuleParamRowBuilder(IProfileDlgUtils* dlg, ZmReal treeViewWidth)
    : fDlgUtils(dlg), fTreeViewWidth(treeViewWidth) {}

RuleParamRowBuilder::~RuleParamRowBuilder() = default;

RsrcID RuleParamRowBuilder::ChooseRow(int32 unitType, const ScriptData& value, bool hasChildren) {
  if (unitType == kParamUnitChoice)
    return hasChildren ? kProfileDlgRuleDropdownParentRowRsrcID : kProfileDlgRuleDropdownRowRsrcID;
  if (unitType == kParamUnitEdgeGroup || unitType == kParamUnitSizeGroup) return kProfileDlgRuleGroupRowRsrcID;
  if (unitType == kParamUnitGroup) return kProfileDlgRuleLabelRowRsrcID;
  switch (value.GetType()) {
    case ScriptData::s_boolean:
      return kProfileDlgRuleCheckboxRowRsrcID;
    case ScriptData::s_string:
    case ScriptData::s_int32:
    case ScriptData::s_real:
    case ScriptData::s_int16:
      return kProfileDlgRuleEditboxRowRsrcID;
    default:
      ZmAssertFail("Resource type not available for this data typ.");
      return 0;
  }
}

void RuleParamRowBuilder::BuildRuleDataRow(IControlView* row, const PreflightRuleID& ruleID) {
  IControlView* container = FindIn(row, kProfileDlgRuleParamContainerWID, IPanelControlData::kSearchAllLevels);
  InterfacePtr<IPanelControlData> rows(container, IID_IPANELCONTROLDATA);
  InterfacePtr<IProfileDlgRuleDataNodeHandler> node(row, IID_IPROFILEDLGRULEDATANODEHANDLER);
  if (!rows || !node || !fDlgUtils) return;
  ZmAssert(rows->Length() == 0, "iRulePanelData->Length () == 0");
  ZmAssert(!ruleID.empty(), "ruleNode->GetRuleID () != PreflightRuleID ()");
  if (rows->Length() != 0 || ruleID.empty()) return;
  InterfacePtr<IPreflightRuleInfo> rule(fDlgUtils->QueryRuleInfo(ruleID));
  fRuleUI = InterfacePtr<IPreflightRuleUI>(rule.get(), IID_IPREFLIGHTRULEUI);
  ZmAssert(fRuleUI != nullptr, "iRuleUI != nil");
  if (!fRuleUI) return;
  fRuleID = ruleID;
  fRuleData.reset(rule->QueryRuleData());
  ZmAssert(fRuleData != nullptr, "iRuleData");
  if (!fRuleData) return;

  const ZmReal width = row->GetFrame().Width();
  if (InterfacePtr<IControlView> custom(fRuleUI->CreateCustomPanel(nullptr)); custom) {
    Append(container, custom.get());
    fRuleUI->UpdateCustomPanel(custom.get(), fRuleData.get());
    node->Init(ruleID, custom->GetWidgetID(), fDlgUtils);
    node->SetHasCustomPanel(true);
  } else {
    std::vector<ZmString> keys;
    fRuleUI->GetDataParamDirectChildren(fRuleUI->GetDataParamRoot(), keys);
    InterfacePtr<IControlView> openPair;
    for (const ZmString& key : keys) BuildRow(key, container, openPair);
    node->Init(ruleID, row->GetWidgetID(), fDlgUtils);
    node->SetHasCustomPanel(false);
  }
  // The rows start where the template puts the container: under the rule's name.
  const ZmReal left = container->GetFrame().Left();
  const ZmReal height = RuleParamLayout::LayoutStack(container, width - left - kMargin);
  node->AdjustParamLayout();
  const ZmRect f = row->GetFrame();
  row->SetFrame(ZmRect(f.Left(), f.Top(), f.Right(), f.Top() + height + 2 * kMargin), false);
  container->SetFrame(ZmRect(left, kMargin, width - kMargin, kMargin + height), false);
  // The row mirrors the container itself (the tree mirrors every row once).
  if (LocaleSetting::IsRightToLeft()) RuleParamLayout::Mirror(container);
}

void RuleParamRowBuilder::BuildRow(const ZmString& key, IControlView* container, InterfacePtr<IControlView>& openPair) {
  std::vector<ZmString> children;
  fRuleUI->GetDataParamDirectChildren(key, children);
  bool exists = false;
  const ScriptData value = fRuleData->GetData(key, ScriptData(), &exists);
  const int32 unitType = fRuleUI->GetDataParemeterUnitType(key);
  if (!exists && !RuleParamRows::IsGroupUnit(unitType)) {
    ZmAssertFail(DebugAssertions::Format("Data does not exist for key (%s)", key.GetUTF8String().c_str()));
    return;
  }
  const RsrcID rsrcID = ChooseRow(unitType, value, !children.empty());
  InterfacePtr<IControlView> row = rsrcID ? MakeView(rsrcID) : InterfacePtr<IControlView>();
  if (!row) return;
  if (rsrcID == kProfileDlgRuleCheckboxRowRsrcID) {
    PlaceCheckBox(row.get(), key, !children.empty(), container, openPair);
  } else {
    // Check boxes after another row start a line of their own.
    Append(container, row.get());
    openPair.reset();
  }

  // A single value (not a group, not a check box) goes beside its parent.
  if (children.size() == 1) {
    bool childExists = false;
    const ScriptData child = fRuleData->GetData(children.front(), ScriptData(), &childExists);
    const int32 childUnit = fRuleUI->GetDataParemeterUnitType(children.front());
    if (childUnit != kParamUnitEdgeGroup && childUnit != kParamUnitSizeGroup &&
        (childUnit != kParamUnitNone || (childExists && child.GetType() != ScriptData::s_boolean))) {
      IControlView* area = FindIn(row.get(), kProfileDlgRuleCheckBoxChildAreaWID, 1);
      if (!area) area = FindIn(row.get(), kProfileDlgRuleDropdownChildAreaWID, 1);
      if (area && area->GetFrameBinding() == kBindBottom) area->SetFrameBinding(kBindTop);
    }
  }
  if (!children.empty()) openPair.reset();

  std::size_t first = 0;
  if (value.GetType() == ScriptData::s_boolean && !children.empty() &&
      fRuleUI->GetDataParemeterUnitType(children.front()) == kParamUnitChoice) {
    if (IControlView* sameLine = FindIn(row.get(), kProfileDlgRuleSameLineAreaWID, 1)) {
      InterfacePtr<IControlView> none;
      BuildRow(children.front(), sameLine, none);
      InterfacePtr<IPanelControlData> placed(sameLine, IID_IPANELCONTROLDATA);
      if (placed && placed->Length() > 0) placed->GetWidget(0)->SetWidgetID(kProfileDlgRuleSameLineWidgetWID);
      first = 1;
    }
  }
  IControlView* childContainer = FindIn(row.get(), kProfileDlgRuleParamChildrenWID, 2);
  InterfacePtr<IControlView> childPair;
  for (std::size_t i = first; i < children.size(); ++i)
    if (childContainer) BuildRow(children[i], childContainer, childPair);

  if (InterfacePtr<IProfileDlgRuleDataPanelHandler> handler = RuleParamRows::QueryHandler(row.get())) {
    handler->Init(fDlgUtils, fRuleID, key, value);
    handler->SetChildList(children);
    handler->ShowData();
  }
}

void RuleParamRowBuilder::PlaceCheckBox(IControlView* row, const ZmString& key, bool hasChildren,
                                        IControlView* container, InterfacePtr<IControlView>& openPair) const {
  if (NeedsOwnLine(row, key, hasChildren) || !openPair) {
    openPair = MakeView(kProfileDlgRuleCheckBoxPairRsrcID);
    Append(container, openPair.get());
    Append(openPair.get(), row);
    return;
  }
  // A pair panel holds two check boxes at most.
  Append(openPair.get(), row);
  openPair.reset();
}

bool RuleParamRowBuilder::NeedsOwnLine(const IControlView* row, const ZmString& key, bool hasChildren) const {
  ZmString label = fRuleUI->GetDataParemeterDescription(key);
  if (label == WideString("kParamIgnoreLanguageOverridesLabel") ||
      label == WideString("kParamIgnoreColorOverridesLabel"))
    return true;
  if (hasChildren) return true;
  InterfaceFontInfo font = row->GetInterfaceFont();
  if (font.GetFontSize() < 1) font = InterfaceFonts::GetDefaultFont();
  label.Translate();
  return DrawStringUtils::GetStringWidth(label, font) > fTreeViewWidth / 2.0 - 60.0 + 1e-8;
}
