/*
 * Common part of the rows that edit one data key of a preflight rule. Init gives the row its
 * dialog, rule, key and value and has to come first, since the rule data and the broadcasts are
 * reached through them. SetData carries a value towards the widgets and SetRuleData carries one
 * into the rule, while a change in the widget is broadcast to the dialog. Rows whose keys are in
 * fChildList depend on this one and are refreshed after it.
 */
#include "preflightui/source/rulesui/CProfileDlgRuleDataPanelHandler.h"

#include <algorithm>

#include "host/core/DebugAssert.h"
#include "host/core/IObserver.h"
#include "host/core/ISubject.h"
#include "host/preflight/IPreflightRuleData.h"
#include "host/preflight/ui/IPreflightRuleUI.h"
#include "host/ui/DrawStringUtils.h"
#include "host/ui/IControlView.h"
#include "host/ui/IPanelControlData.h"
#include "host/ui/ITextControlData.h"
#include "preflightui/source/profiles/IProfileDlgUtils.h"
#include "preflightui/source/rulesui/RuleParamRows.h"

CProfileDlgRuleDataPanelHandler::CProfileDlgRuleDataPanelHandler(IZmUnknown* boss, WidgetID dataWidgetID,
                                                                 WidgetID labelWidgetID)
    : CZmUnknown<IProfileDlgRuleDataPanelHandler>(boss), fDataWidgetID(dataWidgetID), fLabelWidgetID(labelWidgetID) {}

CProfileDlgRuleDataPanelHandler::~CProfileDlgRuleDataPanelHandler() = default;

void CProfileDlgRuleDataPanelHandler::AttachDetach(bool attach) {
  fAttached = attach;
  AttachRowObserver(GetDataWidget(), GetDataProtocol(), attach);
}

// Reads nothing from the widget and stores nothing; it just announces the change. The message is
// one of those for which the dialog's BroadcastChange also sets the dirty flag.
bool CProfileDlgRuleDataPanelHandler::HandleWidgetChange(ChangeID, ISubject*, ProtocolID, void*) {
  Broadcast(kProfileDlgRuleDataChangedMsg);
  return true;
}

// Stores the values without touching a widget; SetData is what shows them.
void CProfileDlgRuleDataPanelHandler::Init(IProfileDlgUtils* dlg, const PreflightRuleID& ruleID, const ZmString& key,
                                           const ScriptData& value) {
  fDlgUtils = dlg;
  fRuleID = ruleID;
  fKey = key;
  fData = value;
}

// fData is set first because ShowData takes no argument. The rule's data isn't written here; that
// is SetRuleData's part.
void CProfileDlgRuleDataPanelHandler::SetData(const ScriptData& value) {
  fData = value;
  ShowData();
  UpdateChildWidgets();
}

// Writes to the rule without refreshing the row or its children. fData takes the value even when
// the rule's data can't be found.
void CProfileDlgRuleDataPanelHandler::SetRuleData(const ScriptData& value) {
  fData = value;
  InterfacePtr<IPreflightRuleData> ruleData = RuleParamRows::QueryRuleData(fDlgUtils, fRuleID);
  ZmAssert(ruleData != nullptr, "iRuleData");
  if (ruleData) ruleData->SetData(fKey, value);
}

bool CProfileDlgRuleDataPanelHandler::GetDataFromWidget(ScriptData&) const {
  ZmAssertFail("CProfileDlgRuleDataPanelHandler::GetDataFromWidget() must override.");
  return false;
}

void CProfileDlgRuleDataPanelHandler::SetDataToWidget(const ScriptData&, bool) {
  ZmAssertFail("CProfileDlgRuleDataPanelHandler::GetDataFromWidget() must override.");
}

// A row without a data widget counts as disabled.
bool CProfileDlgRuleDataPanelHandler::IsDataWidgetEnabled() const {
  IControlView* data = GetDataWidget();
  return data && data->IsEnabled();
}

void CProfileDlgRuleDataPanelHandler::Enable(bool enable) {
  // The row's own line is dimmed with the row; its children follow
  // EnableChildren.
  if (IControlView* row = GetRowView()) row->Enable(enable);
  if (IControlView* label = GetLabelWidget()) label->Enable(enable);
  if (IControlView* data = GetDataWidget()) data->Enable(enable);
  EnableChildren(enable);
}

void CProfileDlgRuleDataPanelHandler::UpdateChildWidgets() {
  if (fChildList.empty()) return;
  // Queried once and shared by the child rows, since they edit keys of the same rule.
  InterfacePtr<IPreflightRuleData> ruleData = RuleParamRows::QueryRuleData(fDlgUtils, fRuleID);
  if (!ruleData) return;
  ForEachChildRow([&](IControlView* child) { UpdateChildWidget(child, ruleData.get()); });
}

void CProfileDlgRuleDataPanelHandler::UpdateChildWidget(IControlView* widget, IPreflightRuleData* ruleData) {
  RuleParamRows::UpdateWidget(widget, ruleData, fDlgUtils);
}

IControlView* CProfileDlgRuleDataPanelHandler::GetRowView() const {
  InterfacePtr<IControlView> view(this, IID_ICONTROLVIEW);
  return view.get();  // a part of this boss
}

IControlView* CProfileDlgRuleDataPanelHandler::FindRowWidget(WidgetID widgetID, int32 depth) const {
  InterfacePtr<IPanelControlData> row(this, IID_IPANELCONTROLDATA);
  return row ? row->FindWidget(widgetID, depth) : nullptr;
}

IControlView* CProfileDlgRuleDataPanelHandler::GetChildrenContainer() const {
  return FindRowWidget(kProfileDlgRuleParamChildrenWID, 2);
}

// Child rows can sit in two places, on the row's own line or in the container below it, and are
// visited in that order. A row is passed over if it has no handler or its key isn't in fChildList:
// with keys "a" and "b" listed, a row for "c" is skipped.
void CProfileDlgRuleDataPanelHandler::ForEachChildRow(const std::function<void(IControlView*)>& visit) const {
  auto ownChild = [&](IControlView* row) {
    if (InterfacePtr<IProfileDlgRuleDataPanelHandler> handler = RuleParamRows::QueryHandler(row);
        handler && IsChildKey(handler->GetDataKey()))
      visit(row);
  };
  if (IControlView* sameLine = FindRowWidget(kProfileDlgRuleSameLineAreaWID))
    RuleParamRows::ForEachRow(sameLine, ownChild);
  if (IControlView* container = GetChildrenContainer()) RuleParamRows::ForEachRow(container, ownChild);
}

bool CProfileDlgRuleDataPanelHandler::IsChildKey(const ZmString& key) const {
  return std::find(fChildList.begin(), fChildList.end(), key) != fChildList.end();
}

InterfacePtr<IPreflightRuleUI> CProfileDlgRuleDataPanelHandler::QueryRuleUI() const {
  return RuleParamRows::QueryRuleUI(fDlgUtils, fRuleID);
}

ZmString CProfileDlgRuleDataPanelHandler::GetDescription() const {
  InterfacePtr<IPreflightRuleUI> ui = QueryRuleUI();
  // Without a rule UI the raw key serves as the description.
  return ui ? ui->GetDataParemeterDescription(fKey) : fKey;
}

// Returns false, with the label untouched, when there is no text to show, so the caller can tell
// that the label isn't needed.
bool CProfileDlgRuleDataPanelHandler::ShowLabel(bool widenToText) {
  IControlView* label = GetLabelWidget();
  InterfacePtr<ITextControlData> text(label, IID_ITEXTCONTROLDATA);
  const ZmString description = GetDescription();
  ZmString shown(description);
  shown.Translate();
  if (description.empty() || shown.empty()) return false;
  if (!text) return true;
  // The widget gets the untranslated key; the translated copy serves for the empty test above and
  // the measuring below.
  text->SetString(ZmString::Key(description), true, false);
  const InterfaceFontInfo font = label->GetInterfaceFont();
  if (widenToText && font.GetFontSize() > 0) {
    const ZmRect frame = label->GetFrame();
    // The left edge stays and the right edge follows the text, inwards as well as outwards. A left
    // edge at 10 and a text 50 wide put the right edge at 10 + 50 + 3 = 63.
    const ZmReal width = DrawStringUtils::GetStringWidth(shown, font) + 3.0;
    label->SetFrame(ZmRect(frame.Left(), frame.Top(), frame.Left() + width, frame.Bottom()));
  }
  return true;
}

void CProfileDlgRuleDataPanelHandler::RemoveLabel() {
  InterfacePtr<IPanelControlData> row(this, IID_IPANELCONTROLDATA);
  IControlView* label = GetLabelWidget();
  // The widget is deleted as well as removed, so a label pointer obtained earlier must not be used
  // afterwards.
  if (row && label) row->RemoveAndDeleteWidget(row->GetIndex(label), false);
}

// The observer is the one on this row's boss. If it or the widget's subject is missing, nothing is
// attached or detached.
void CProfileDlgRuleDataPanelHandler::AttachRowObserver(IControlView* widget, ProtocolID protocol, bool attach) const {
  InterfacePtr<ISubject> subject(widget, IID_ISUBJECT);
  InterfacePtr<IObserver> observer(this, IID_IOBSERVER);
  if (!subject || !observer) return;
  if (attach)
    subject->AttachObserver(observer.get(), protocol);
  else
    subject->DetachObserver(observer.get(), protocol);
}

void CProfileDlgRuleDataPanelHandler::Broadcast(ChangeID message) const {
  if (!fDlgUtils) return;
  // BroadcastChange takes a non-const pointer, which this const method can't give to fRuleID,
  // hence the copy. It lives just for the call, so observers must not keep the pointer.
  PreflightRuleID ruleID(fRuleID);
  fDlgUtils->BroadcastChange(message, &ruleID);
}
