/*
 * Creates, measures and fills the tree's rows according to the kind of node. CreateWidgetForNode
 * loads the resource, sizes the row and has a rule's parameter controls built; FillNodeWidget
 * later writes the current profile's values into it. GetNodeWidgetHeight measures by creating a
 * row and keeps the result under the node's widget type, so types, creation and heights depend on
 * one another.
 */
#include "preflightui/source/profiles/ProfileDlgRulesTreeViewWidgetMgr.h"

#include <algorithm>

#include "host/core/DebugAssert.h"
#include "host/core/ZmReal.h"
#include "host/preflight/IPreflightProfile.h"
#include "host/preflight/IPreflightRuleData.h"
#include "host/preflight/IPreflightRuleInfo.h"
#include "host/preflight/ui/IPreflightRuleUI.h"
#include "host/ui/IControlView.h"
#include "host/ui/IPanelControlData.h"
#include "host/ui/ITextControlData.h"
#include "host/ui/ITriStateControlData.h"
#include "host/ui/RsrcSpec.h"
#include "plugin/ImplementationRegistry.h"
#include "plugin/PrelumenImplIDs.h"
#include "preflightui/source/profiles/ProfileDlgLocator.h"
#include "preflightui/source/profiles/ProfileDlgRuleNodeID.h"
#include "preflightui/source/rulesui/IProfileDlgRuleDataNodeHandler.h"
#include "preflightui/source/rulesui/RuleParamRowBuilder.h"
#include "preflightui/source/rulesui/RuleParamRows.h"

CREATE_ZMINTERFACE(ProfileDlgRulesTreeViewWidgetMgr, kProfileDlgRulesTreeViewWidgetMgrImpl)

namespace {
IControlView* FindIn(const IControlView* row, WidgetID widgetID) {
  InterfacePtr<IPanelControlData> panel(row, IID_IPANELCONTROLDATA);
  return panel ? panel->FindWidget(widgetID) : nullptr;
}

// A row without that text widget is passed over, so callers can set texts that only some rows
// show.
void SetText(const IControlView* row, WidgetID widgetID, const ZmString& text) {
  InterfacePtr<ITextControlData> data(FindIn(row, widgetID), IID_ITEXTCONTROLDATA);
  if (data) data->SetString(text, true, false);
}

// The kinds tested here must match those in GetWidgetTypeForNode, or a row would be made from one
// resource and filed under another type.
RsrcID RowResource(const ProfileDlgRuleNodeID& node) {
  if (node.IsBaseCategoryNode()) return kProfileDlgGeneralNodeRsrcID;
  if (node.IsCategoryNode()) return kProfileDlgCategoryNodeRsrcID;
  if (node.IsGeneralDataNode()) return kProfileDlgGeneralDataNodeRsrcID;
  if (node.IsRuleNode()) return kProfileDlgRuleNodeRsrcID;
  if (node.IsRuleDataNode()) return kProfileDlgRuleDataNodeRsrcID;
  return kProfileDlgCategoryNodeRsrcID;  // the root
}
}  // namespace

ProfileDlgRulesTreeViewWidgetMgr::ProfileDlgRulesTreeViewWidgetMgr(IZmUnknown* boss) : CTreeViewWidgetMgr(boss) {}

void ProfileDlgRulesTreeViewWidgetMgr::RegisterStyles() {
  RegisterStyleWidget(kProfileDlgRulesTreeRowStyle, kProfileDlgCategoryNodeRsrcID, kPrelumenPluginID);
}

WidgetID ProfileDlgRulesTreeViewWidgetMgr::GetWidgetTypeForNode(const NodeID& node) const {
  const ProfileDlgRuleNodeID* n = ProfileDlgRuleNodeID::FromNode(node);
  if (!n) {
    ZmAssertFail("About to use nil TreeNodePtr!");
    return kProfileDlgRuleDataNodeWidgetTypeBase;
  }
  if (n->IsBaseCategoryNode()) return kProfileDlgGeneralNodeWidgetType;
  if (n->IsCategoryNode()) return kProfileDlgCategoryNodeWidgetType;
  if (n->IsGeneralDataNode()) return kProfileDlgGeneralDataNodeWidgetType;
  if (n->IsRuleNode()) return kProfileDlgRuleNodeWidgetType;
  // The widget index makes the type differ from rule to rule, which also gives each parameter
  // panel its own entry in fHeights.
  if (n->IsRuleDataNode()) return kProfileDlgRuleDataNodeWidgetTypeBase + n->GetWidgetIndex();
  return kProfileDlgRuleDataNodeWidgetTypeBase;
}

IControlView* ProfileDlgRulesTreeViewWidgetMgr::CreateWidgetForNode(const NodeID& node) const {
  const ProfileDlgRuleNodeID* n = ProfileDlgRuleNodeID::FromNode(node);
  if (!n) {
    ZmAssertFail("About to use nil TreeNodePtr!");
    return nullptr;
  }
  InterfacePtr<IControlView> row(CreateObject2<IControlView>(RsrcSpec::View(kPrelumenPluginID, RowResource(*n))));
  if (!row) return nullptr;
  // The row gets the width it will have in the tree (less its level's and
  // its own indent), so that what is laid out inside it stays in place.
  const ZmReal width = std::max(0.0, GetTreeViewWidth() - GetLevelIndent(node) - GetIndentForNode(node));
  // Only the height of the resource's frame is kept; the origin becomes zero and the width is the
  // one computed above. In a tree 300 wide, a level indent of 20 and a row indent of 20 leave 260.
  const ZmRect f = row->GetFrame();
  row->SetFrame(ZmRect(0.0, 0.0, width, f.Height()), false);
  // The row must carry the type reported for its node, since the rule data rows share one resource
  // and so start with the same ID.
  if (n->IsRuleDataNode()) row->SetWidgetID(GetWidgetTypeForNode(node));
  // Only a row with a parameter container has controls to build; the others are complete as
  // loaded. The row has its final width by now.
  if (FindIn(row.get(), kProfileDlgRuleParamContainerWID)) {
    InterfacePtr<IProfileDlgUtils> dlg = ProfileDlgLocator::QueryDlgUtils(this);
    // The builder is given the width of the whole tree, not the reduced width of the row.
    RuleParamRowBuilder(dlg.get(), GetTreeViewWidth()).BuildRuleDataRow(row.get(), n->GetRuleID());
  }
  // Gives up the pointer's hold without releasing the row, which passes to the caller.
  return row.forget();
}

// The height of a parameter row is known only once its controls are laid out, so a whole row is
// built and then dropped. The cache keeps this to once per type and width.
ZmReal ProfileDlgRulesTreeViewWidgetMgr::GetNodeWidgetHeight(const NodeID& node) const {
  const WidgetID type = GetWidgetTypeForNode(node);
  const ZmReal width = GetTreeViewWidth();
  // A height measured at width 300 is reused while the tree stays 300 wide; at 320 the row is
  // measured again and the entry replaced. The widths are reals, hence ZmRealEqual.
  if (auto known = fHeights.find(type); known != fHeights.end() && ZmRealEqual(known->second.first, width))
    return known->second.second;
  InterfacePtr<IControlView> row(CreateWidgetForNode(node));
  // A row that could not be made, or has no height, gets the default, and that value is cached
  // too.
  const ZmReal height = row && row->GetFrame().Height() > 0.0 ? row->GetFrame().Height() : kDefaultNodeWidgetHeight;
  fHeights[type] = {width, height};
  return height;
}

ZmReal ProfileDlgRulesTreeViewWidgetMgr::GetIndentForNode(const NodeID& node) const {
  const ProfileDlgRuleNodeID* n = ProfileDlgRuleNodeID::FromNode(node);
  // A node of another type gets the row indent.
  return n && (n->IsBaseCategoryNode() || n->IsCategoryNode()) ? kCategoryIndent : kRowIndent;
}

// Returns true on every path, even when there was nothing to fill. Rows are filled from the
// dialog's current state and not from what they showed before.
bool ProfileDlgRulesTreeViewWidgetMgr::FillNodeWidget(const NodeID& node, IControlView* widget) {
  const ProfileDlgRuleNodeID* n = ProfileDlgRuleNodeID::FromNode(node);
  InterfacePtr<IProfileDlgUtils> dlg = ProfileDlgLocator::QueryDlgUtils(this);
  if (!n) ZmAssertFail("About to use nil TreeNodePtr!");
  if (!n || !dlg || !widget) return true;
  if (n->IsCategoryNode() || n->IsBaseCategoryNode()) {
    SetText(widget, kProfileDlgCategoryNameWID, ZmString::Key(n->GetCategory()));
    // The dialog works out the box's state, as it depends on the category's rules and not on the
    // node alone.
    if (IControlView* box = FindIn(widget, kProfileDlgRuleCategoryCheckBoxWID)) dlg->UpdateCategoryCheckBox(node, box);
  } else if (n->IsGeneralDataNode()) {
    InterfacePtr<IPreflightProfile> profile(dlg->QueryEditProfile());
    // Without an edit profile the text is empty, which clears what the row showed for an earlier
    // one. Translating changes this local string only.
    ZmString description = profile ? profile->GetDescription() : ZmString();
    description.Translate();
    SetText(widget, kProfileDlgDescriptionWID, description);
    // The in-line editor has a static text of its own, which must show the same description.
    SetText(widget, kInLineEditStaticTextWidgetID, description);
  } else if (n->IsRuleNode()) {
    InterfacePtr<IPreflightRuleInfo> rule(dlg->QueryRuleInfo(n->GetRuleID()));
    if (rule) SetText(widget, kProfileDlgRuleNameWID, rule->GetDisplayName());
    InterfacePtr<ITriStateControlData> box(FindIn(widget, kProfileDlgRuleCheckBoxWID), IID_ITRISTATECONTROLDATA);
    // A rule that cannot be found shows as off.
    if (box)
      box->SetState(rule && rule->IsOn() ? ITriStateControlData::kSelected : ITriStateControlData::kUnselected, true,
                    false);
  } else if (n->IsRuleDataNode()) {
    // An index above 0 keeps the row's type apart from the bare base type, which
    // GetWidgetTypeForNode returns for nodes it does not recognise.
    ZmAssert(n->GetRuleID() != PreflightRuleID() && n->GetWidgetIndex() > 0,
             "myNode->GetRuleID () != PreflightRuleID () && myNode->GetWidgetIndex () > 0");
    FillRuleData(*n, widget, dlg.get());
  }
  return true;
}

void ProfileDlgRulesTreeViewWidgetMgr::FillRuleData(const ProfileDlgRuleNodeID& node, IControlView* row,
                                                    IProfileDlgUtils* dlg) const {
  InterfacePtr<IPreflightRuleInfo> rule(dlg->QueryRuleInfo(node.GetRuleID()));
  // A missing rule leaves this null as well, so the return below also guards the later uses of
  // rule.
  InterfacePtr<IPreflightRuleData> ruleData(rule ? rule->QueryRuleData() : nullptr);
  InterfacePtr<IProfileDlgRuleDataNodeHandler> handler(row, IID_IPROFILEDLGRULEDATANODEHANDLER);
  IControlView* container = FindIn(row, kProfileDlgRuleParamContainerWID);
  // Values, handler and container are all needed; if one is missing the row stays as it was built.
  if (!ruleData || !handler || !container) return;
  // A custom panel is updated as a whole by the rule's own UI, since its widgets are not the
  // standard parameter rows that UpdateWidget is called for in the other branch.
  if (handler->HasCustomPanel()) {
    InterfacePtr<IPreflightRuleUI> ui(rule.get(), IID_IPREFLIGHTRULEUI);
    if (ui) ui->UpdateCustomPanel(container, ruleData.get());
  } else {
    InterfacePtr<IPanelControlData> rows(container, IID_IPANELCONTROLDATA);
    // Each direct child of the container is one parameter row and is refreshed from the same rule
    // data.
    for (int32 i = 0; rows && i < rows->Length(); ++i)
      RuleParamRows::UpdateWidget(rows->GetWidget(i), ruleData.get(), dlg);
  }
  // Another profile may have the rule in another state.
  handler->EnableParams(rule->IsOn());
}
