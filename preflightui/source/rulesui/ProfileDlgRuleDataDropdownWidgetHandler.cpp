// A choice of the rule's choice list, edited in place: the row's data
// widget is an in-line drop-down field whose static text shows the chosen
// label; a click puts a drop-down of the labels over it, and the label
// picked there is the new choice. The values behind the labels are kept in
// list order as 32-bit numbers, of the one type the rule stores the value
// in (boolean, 16- or 32-bit integer).
#include <algorithm>
#include <vector>

#include "host/core/DebugAssert.h"
#include "host/preflight/ui/IPreflightRuleUI.h"
#include "host/ui/DrawStringUtils.h"
#include "host/ui/IControlView.h"
#include "host/ui/IPanelControlData.h"
#include "host/ui/IStringListControlData.h"
#include "host/ui/ITextControlData.h"
#include "host/ui/LMDropDownListView.h"
#include "host/ui/UIIDs.h"
#include "plugin/ImplementationRegistry.h"
#include "plugin/PrelumenImplIDs.h"
#include "preflightui/source/rulesui/CProfileDlgRuleDataPanelHandler.h"
#include "preflightui/source/rulesui/RuleParamRows.h"

namespace {
// Room beside the widest label: for the arrow of the choice's text, and
// for the arrow and margins of the drop-down that edits the field in its
// place (the field is as wide as both need).
constexpr ZmReal kArrowRoom = 21.0;
constexpr ZmReal kDropDownRoom = std::max(kArrowRoom, 2 * 6.0 + LMDropDownListView::kArrowWidth);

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
    FillList(values, labels);
    // A stored value that is not a choice leaves the choice as it was.
    int32 stored = 0;
    if (GetInt32ValueFromScriptData(fData, &stored)) {
      auto item = std::find(fListMap.begin(), fListMap.end(), stored);
      ZmAssert(item != fListMap.end(), "item != fListMap.end ()");
      if (item != fListMap.end()) fSelected = static_cast<int32>(item - fListMap.begin());
    }
    if (fSelected >= static_cast<int32>(fListMap.size())) fSelected = kNone;
    ShowChoice(false);
  }

  // The field reports the label picked when its edit ends (Escape ends it
  // without a report): that label's value becomes the rule's.
  bool HandleWidgetChange(ChangeID change, ISubject*, ProtocolID protocol, void*) override {
    if (protocol != IID_ITEXTCONTROLDATA) return false;
    if (change != kTextCommittedMessage) return true;
    const int32 chosen = ChosenIndex();
    ZmAssert(chosen != kNone, "item != fListMap.end ()");
    ScriptData value;
    if (chosen == kNone || !SetScriptDataFromInt32Value(fListMap[chosen], value)) {
      ShowChoice(false);  // the old choice stays, and is shown again
      return true;
    }
    fSelected = chosen;
    ShowChoice(false);
    if (value == fData) return true;  // the same choice again
    SetRuleData(value);
    Broadcast(kProfileDlgRuleDataChangedMsg);
    return true;
  }

  bool GetDataFromWidget(ScriptData& value) const override {
    const int32 chosen = ChosenIndex();
    return chosen != kNone && SetScriptDataFromInt32Value(fListMap[chosen], value);
  }

  void SetDataToWidget(const ScriptData& value, bool notify) override {
    int32 wanted = 0;
    if (!GetInt32ValueFromScriptData(value, &wanted)) return;
    auto item = std::find(fListMap.begin(), fListMap.end(), wanted);
    if (item != fListMap.end()) fSelected = static_cast<int32>(item - fListMap.begin());
    ShowChoice(notify);
  }

  bool ShowsValueAsText() const override { return true; }

  // Every widget of the row follows, its children too.
  void Enable(bool enable) override { RuleParamRows::EnableTree(GetRowView(), enable); }

 protected:
  ProtocolID GetDataProtocol() const override { return IID_ITEXTCONTROLDATA; }

 private:
  static constexpr int32 kNone = -1;

  // The field's items are the label keys, in the order of fListMap.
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

  // The position of the label the field holds (as shown, translated) among
  // the labels; kNone for a text that is none of them.
  int32 ChosenIndex() const {
    InterfacePtr<ITextControlData> field(GetDataWidget(), IID_ITEXTCONTROLDATA);
    if (!field) return kNone;
    ZmString chosen = field->GetString();
    chosen.Translate();
    for (std::size_t i = 0; i < fLabels.size(); ++i) {
      ZmString label = fLabels[i];
      label.Translate();
      if (WideString(label) == WideString(chosen)) return static_cast<int32>(i);
    }
    return kNone;
  }

  IControlView* GetStaticText() const {
    InterfacePtr<IPanelControlData> field(GetDataWidget(), IID_IPANELCONTROLDATA);
    return field ? field->FindWidget(kInLineEditStaticTextWidgetID) : nullptr;
  }

  // The field, its static text and the choice's text show the chosen label
  // and are at least as wide as the widest label and its arrow.
  void ShowChoice(bool notify) {
    IControlView* field = GetDataWidget();
    IControlView* shown = GetStaticText();
    IControlView* text = FindRowWidget(kProfileDlgRuleDropdownTextWID);
    const IControlView* measured = shown ? shown : field;
    const InterfaceFontInfo font = measured ? measured->GetInterfaceFont() : InterfaceFonts::GetDefaultFont();
    ZmReal widest = 0.0;
    for (ZmString label : fLabels) {
      label.Translate();
      widest = std::max(widest, DrawStringUtils::GetStringWidth(label, font));
    }
    for (IControlView* view : {field, shown}) WidenTo(view, widest + kDropDownRoom);
    WidenTo(text, widest + kArrowRoom);
    if (fSelected < 0 || fSelected >= static_cast<int32>(fLabels.size())) return;
    const ZmString& label = fLabels[fSelected];
    if (InterfacePtr<ITextControlData> data(shown, IID_ITEXTCONTROLDATA); data) data->SetString(label, true, false);
    if (InterfacePtr<ITextControlData> data(text, IID_ITEXTCONTROLDATA); data) data->SetString(label, true, false);
    if (InterfacePtr<ITextControlData> data(field, IID_ITEXTCONTROLDATA); data) data->SetString(label, true, notify);
  }

  std::vector<int32> fListMap;
  std::vector<ZmString> fLabels;
  ScriptDataType fDataType = ScriptData::s_empty;
  int32 fSelected = kNone;  // the label shown, in fListMap order
};

CREATE_ZMINTERFACE(ProfileDlgRuleDataDropdownWidgetHandler, kProfileDlgRuleDataDropdownWidgetHandlerImpl);
