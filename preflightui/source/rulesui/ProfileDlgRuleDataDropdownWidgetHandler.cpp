// A choice: a drop-down of the labels of the rule's choice list. The values
// behind the items are kept in list order as 32-bit numbers, of the one
// type the rule stores the value in (boolean, 16- or 32-bit integer).
#include <algorithm>
#include <vector>

#include "host/core/DebugAssert.h"
#include "host/preflight/ui/IPreflightRuleUI.h"
#include "host/ui/DrawStringUtils.h"
#include "host/ui/IControlView.h"
#include "host/ui/IDropDownListController.h"
#include "host/ui/IPanelControlData.h"
#include "host/ui/IStringListControlData.h"
#include "host/ui/ITextControlData.h"
#include "host/ui/LMDropDownListView.h"
#include "plugin/ImplementationRegistry.h"
#include "plugin/PrelumenImplIDs.h"
#include "preflightui/source/rulesui/CProfileDlgRuleDataPanelHandler.h"
#include "preflightui/source/rulesui/RuleParamRows.h"

namespace {
// Room beside the widest label: for the arrow of the choice's text, and
// for the drop-down's own arrow and margins.
constexpr ZmReal kArrowRoom = 21.0;
constexpr ZmReal kDropDownRoom = 2 * 6.0 + LMDropDownListView::kArrowWidth;

bool GetInt32ValueFromScriptData(const ScriptData& value, int32* out) {
  switch (value.GetType()) {
    case ScriptData::s_boolean:
      *out = value.GetBoolean() ? 1 : 0;
      return true;
    case ScriptData::s_int16:
      *out = value.GetInt16();
      return true;
    case ScriptData::s_int32:
      *out = value.GetInt32();
      return true;
    default:
      ZmAssertFail("ProfileDlgRuleDataDropdownWidgetHandler::GetInt32ValueFromScriptData, unexpected data type");
      return false;
  }
}

void WidenTo(IControlView* view, ZmReal width) {
  if (!view) return;
  const ZmRect f = view->GetFrame();
  if (f.Width() < width - 1e-8) view->SetFrame(ZmRect(f.Left(), f.Top(), f.Left() + width, f.Bottom()));
}
}  // namespace

class ProfileDlgRuleDataDropdownWidgetHandler : public CProfileDlgRuleDataPanelHandler {
 public:
  explicit ProfileDlgRuleDataDropdownWidgetHandler(IZmUnknown* boss)
      : CProfileDlgRuleDataPanelHandler(boss, kProfileDlgRuleDropdownWID, kProfileDlgRuleDropdownLabelWID) {}

  void ShowData() override {
    if (!ShowLabel(true))
      if (IControlView* label = GetLabelWidget()) label->Hide();
    std::vector<ScriptData> values, labels;
    InterfacePtr<IPreflightRuleUI> ui = QueryRuleUI();
    if (ui) ui->GetDataParemeterMapping(GetDataKey(), values, labels);
    ZmAssert(values.size() == labels.size(), "enumListData.size () == stringListData.size ()");
    InterfacePtr<IDropDownListController> list(GetDataWidget(), IID_IDROPDOWNLISTCONTROLLER);
    const int32 previous = list ? list->GetSelected() : IDropDownListController::kNoSelection;
    FillList(values, labels);
    // A stored value that is not a choice leaves the selection as it was.
    int32 stored = 0;
    int32 selected = previous;
    if (GetInt32ValueFromScriptData(fData, &stored)) {
      auto item = std::find(fListMap.begin(), fListMap.end(), stored);
      ZmAssert(item != fListMap.end(), "item != fListMap.end ()");
      if (item != fListMap.end()) selected = static_cast<int32>(item - fListMap.begin());
    }
    if (selected >= 0 && selected < static_cast<int32>(fListMap.size())) SelectItem(selected, false);
    ShowChoice();
  }

  bool HandleWidgetChange(ChangeID change, ISubject*, ProtocolID protocol, void*) override {
    if (protocol != IID_ISTRINGLISTCONTROLDATA) return false;
    if (change != kListSelectionChangedMessage) return true;
    ScriptData value;
    if (GetDataFromWidget(value)) SetRuleData(value);
    ShowChoice();
    Broadcast(kProfileDlgRuleDataChangedMsg);
    return true;
  }

  bool GetDataFromWidget(ScriptData& value) const override {
    InterfacePtr<IDropDownListController> list(GetDataWidget(), IID_IDROPDOWNLISTCONTROLLER);
    const int32 selected = list ? list->GetSelected() : IDropDownListController::kNoSelection;
    if (selected < 0 || selected >= static_cast<int32>(fListMap.size())) return false;
    return SetScriptDataFromInt32Value(fListMap[selected], value);
  }

  void SetDataToWidget(const ScriptData& value, bool notify) override {
    int32 wanted = 0;
    if (!GetInt32ValueFromScriptData(value, &wanted)) return;
    auto item = std::find(fListMap.begin(), fListMap.end(), wanted);
    if (item != fListMap.end()) SelectItem(static_cast<int32>(item - fListMap.begin()), notify);
    ShowChoice();
  }

  bool ShowsValueAsText() const override { return true; }

  // Every widget of the row follows, its children too.
  void Enable(bool enable) override { RuleParamRows::EnableTree(GetRowView(), enable); }

 protected:
  ProtocolID GetDataProtocol() const override { return IID_ISTRINGLISTCONTROLDATA; }

 private:
  void FillList(const std::vector<ScriptData>& values, const std::vector<ScriptData>& labels) {
    fListMap.clear();
    fLabels.clear();
    fDataType = ScriptData::s_empty;
    InterfacePtr<IStringListControlData> items(GetDataWidget(), IID_ISTRINGLISTCONTROLDATA);
    if (items) items->Clear(false, false);
    for (std::size_t i = 0; i < values.size() && i < labels.size(); ++i) {
      int32 number = 0;
      if (!GetInt32ValueFromScriptData(values[i], &number)) continue;
      ZmAssert(fDataType == ScriptData::s_empty || fDataType == values[i].GetType(),
               "fDataType == ScriptData::s_empty || fDataType == (*intItem).GetType ()");
      if (fDataType == ScriptData::s_empty) fDataType = values[i].GetType();
      fListMap.push_back(number);
      fLabels.push_back(
          ZmString::Key(labels[i].GetType() == ScriptData::s_string ? labels[i].GetString() : WideString()));
      if (items) items->AddString(fLabels.back(), IStringListControlData::kEnd, false, false);
    }
  }

  bool SetScriptDataFromInt32Value(int32 number, ScriptData& value) const {
    switch (fDataType) {
      case ScriptData::s_boolean:
        value = ScriptData(number != 0);
        return true;
      case ScriptData::s_int16:
        value = ScriptData(static_cast<int16>(number));
        return true;
      case ScriptData::s_int32:
        value = ScriptData(number);
        return true;
      default:
        ZmAssertFail("ProfileDlgRuleDataDropdownWidgetHandler::SetScriptDataFromInt32Value, unexpected data type");
        return false;
    }
  }

  void SelectItem(int32 index, bool notify) {
    InterfacePtr<IDropDownListController> list(GetDataWidget(), IID_IDROPDOWNLISTCONTROLLER);
    if (list && list->GetSelected() != index) list->Select(index, true, notify);
  }

  // The choice's text shows the selected label; it and the drop-down are at
  // least as wide as the widest label and the arrow.
  void ShowChoice() {
    IControlView* dropdown = GetDataWidget();
    IControlView* text = FindRowWidget(kProfileDlgRuleDropdownTextWID);
    const InterfaceFontInfo font = dropdown ? dropdown->GetInterfaceFont() : InterfaceFonts::GetDefaultFont();
    ZmReal widest = 0.0;
    for (ZmString label : fLabels) {
      label.Translate();
      widest = std::max(widest, DrawStringUtils::GetStringWidth(label, font));
    }
    WidenTo(dropdown, widest + kDropDownRoom);
    WidenTo(text, widest + kArrowRoom);
    InterfacePtr<IDropDownListController> list(dropdown, IID_IDROPDOWNLISTCONTROLLER);
    const int32 selected = list ? list->GetSelected() : IDropDownListController::kNoSelection;
    InterfacePtr<ITextControlData> shown(text, IID_ITEXTCONTROLDATA);
    if (shown && selected >= 0 && selected < static_cast<int32>(fLabels.size()))
      shown->SetString(fLabels[selected], true, false);
  }

  std::vector<int32> fListMap;
  std::vector<ZmString> fLabels;
  ScriptDataType fDataType = ScriptData::s_empty;
};

CREATE_ZMINTERFACE(ProfileDlgRuleDataDropdownWidgetHandler, kProfileDlgRuleDataDropdownWidgetHandlerImpl);
