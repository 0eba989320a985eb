// A value typed into an edit box: a measurement, a number or a text. The
// row starts with a placeholder; the first time it shows a value it puts in
// the edit box its unit type (or, without a unit, the value's type) asks
// for. The edit box is an in-line field: the value shows as a static text
// that a click turns into an edit box. A committed value is checked against
// the field's limits and validated by the rule before it is stored; a value
// refused is reported and the stored value shown again (a plain edit box
// also gets the focus back, its value selected for correction).
#include <limits>

#include "host/core/DebugAssert.h"
#include "host/preflight/ui/IPreflightRuleUI.h"
#include "host/preflight/ui/PreflightRuleUIParamEntry.h"
#include "host/ui/EventUtils.h"
#include "host/ui/IControlView.h"
#include "host/ui/IBoolData.h"
#include "host/ui/IEditBoxLimits.h"
#include "host/ui/IEventHandler.h"
#include "host/ui/IIntData.h"
#include "host/ui/IInLineEditController.h"
#include "host/ui/IPanelControlData.h"
#include "host/ui/ITextControlData.h"
#include "host/ui/RsrcSpec.h"
#include "host/ui/dialog/CAlert.h"
#include "plugin/ImplementationRegistry.h"
#include "plugin/PrelumenImplIDs.h"
#include "preflightui/source/rulesui/CProfileDlgRuleDataPanelHandler.h"
#include "preflightui/source/rulesui/InLineEditIDs.h"
#include "preflightui/source/rulesui/ParamRangeConversion.h"
#include "preflightui/source/rulesui/RuleParamRows.h"

namespace {
// The edit box template for a unit type (for no unit, by the value's type);
// 0 when there is none.
RsrcID EditBoxTemplate(int32 unitType, ScriptDataType dataType) {
  switch (unitType) {
    case kParamUnitHorizontal:
    case kParamUnitDistance:
      return kProfileDlgRuleHorizontalEditboxRsrcID;
    case kParamUnitVertical:
      return kProfileDlgRuleVerticalEditboxRsrcID;
    case kParamUnitMeasure3:
      return kProfileDlgRuleMeasure3EditboxRsrcID;
    case kParamUnitTextSize:
      return kProfileDlgRuleTextSizeEditboxRsrcID;
    case kParamUnitStrokeWeight:
      return kProfileDlgRuleStrokeWeightEditboxRsrcID;
    case kParamUnitMeasure6:
      return kProfileDlgRuleMeasure6EditboxRsrcID;
    case kParamUnitNone:
      break;
    default:
      return 0;
  }
  switch (dataType) {
    case ScriptData::s_string:
      return kProfileDlgRuleStringEditboxRsrcID;
    case ScriptData::s_int16:
    case ScriptData::s_int32:
      return kProfileDlgRuleIntegerEditboxRsrcID;
    case ScriptData::s_real:
      return kProfileDlgRuleRealEditboxRsrcID;
    default:
      return 0;
  }
}

// |value| as a real; false for a type that is not a number.
bool RealOf(const ScriptData& value, ZmReal* real) {
  switch (value.GetType()) {
    case ScriptData::s_int16:
    case ScriptData::s_int32:
    case ScriptData::s_real:
      return value.GetReal(real) == kSuccess;
    default:
      return false;
  }
}

// Whether |real| fits |type| (16- and 32-bit integers have their ranges).
bool FitsType(ZmReal real, ScriptDataType type, ZmReal* low, ZmReal* high) {
  *low = type == ScriptData::s_int16 ? std::numeric_limits<int16>::min() : std::numeric_limits<int32>::min();
  *high = type == ScriptData::s_int16 ? std::numeric_limits<int16>::max() : std::numeric_limits<int32>::max();
  if (type != ScriptData::s_int16 && type != ScriptData::s_int32) return true;
  return real >= *low && real <= *high;
}
}  // namespace

class ProfileDlgRuleDataEditboxWidgetHandler : public CProfileDlgRuleDataPanelHandler {
 public:
  explicit ProfileDlgRuleDataEditboxWidgetHandler(IZmUnknown* boss)
      : CProfileDlgRuleDataPanelHandler(boss, kProfileDlgRuleGenericEditboxWID, kProfileDlgRuleEditboxLabelWID) {}

  void ShowData() override {
    if (!ShowLabel(true)) RemoveLabel();
    if (GetDataKeyWidgetID() == kProfileDlgRuleGenericEditboxWID) CreateTypedEditBox();
    SetDataToWidget(fData, false);
    ShowInLineText();
    ScriptData maxData, minData;
    InterfacePtr<IPreflightRuleUI> ui = QueryRuleUI();
    fHasRange = ui && ui->GetDataParemeterRange(GetDataKey(), maxData, minData);
    if (!fHasRange) {
      maxData = ScriptData(ZmReal(32000.0));
      minData = ScriptData(ZmReal(0.0));
    }
    SetDataTypeRange(maxData, minData);
  }

  bool HandleWidgetChange(ChangeID change, ISubject*, ProtocolID protocol, void*) override {
    if (protocol != IID_ITEXTCONTROLDATA) return false;
    if (change == kTextCommittedMessage && !fRestoring) CommitTypedValue();
    Broadcast(kProfileDlgRuleDataChangedMsg);
    return true;
  }

  bool GetDataFromWidget(ScriptData& value) const override {
    IControlView* box = GetDataWidget();
    const ScriptDataType type = fData.GetType();
    if (type == ScriptData::s_string) {
      InterfacePtr<ITextControlData> text(box, IID_ITEXTCONTROLDATA);
      if (!text) return false;
      ZmString shown = text->GetString();
      shown.Translate();
      value = ScriptData(WideString(shown));
      return true;
    }
    if (type != ScriptData::s_int16 && type != ScriptData::s_int32 && type != ScriptData::s_real) {
      ZmAssertFail("ProfileDlgRuleDataEditboxWidgetHandler::GetWidetEditData, data type not supported.");
      return false;
    }
    InterfacePtr<IEditBoxLimits> limits(box, IID_IEDITBOXLIMITS);
    ZmReal real = 0.0;
    if (!limits || !limits->GetValue(&real)) return false;
    return ParamRangeConversion::ToScriptData(real, type, value);
  }

  void SetDataToWidget(const ScriptData& value, bool notify) override {
    IControlView* box = GetDataWidget();
    InterfacePtr<ITextControlData> text(box, IID_ITEXTCONTROLDATA);
    InterfacePtr<IEditBoxLimits> limits(box, IID_IEDITBOXLIMITS);
    ZmReal real = 0.0;
    if (value.GetType() == ScriptData::s_string) {
      if (text) text->SetString(ZmString::Text(value.GetString()), true, notify);
    } else if (RealOf(value, &real)) {
      if (limits)
        limits->SetValue(real, true, notify);
      else if (text)
        text->SetString(ZmString::FromNumber(real, 6), true, notify);
    } else {
      ZmAssertFail("ProfileDlgRuleDataEditboxWidgetHandler::SetWidgetEditData, data type not supported.");
    }
  }

  bool ShowsValueAsText() const override { return true; }

  void SetDataTypeRange(const ScriptData& maxData, const ScriptData& minData) override {
    ZmAssert(maxData.GetType() == minData.GetType(), "maxData.GetType () == minData.GetType ()");
    ZmReal maximum = 0.0, minimum = 0.0;
    if (maxData.GetType() != minData.GetType() || !RealOf(maxData, &maximum) || !RealOf(minData, &minimum)) {
      ZmAssertFail("ProfileDlgRuleDataEditboxWidgetHandler::SetDataTypeRange, data type not supported.");
      return;
    }
    InterfacePtr<IEditBoxLimits> limits(GetDataWidget(), IID_IEDITBOXLIMITS);
    if (!limits) return;
    limits->SetLimits(minimum, maximum);
    limits->SetRangeChecking(fHasRange);
  }

 protected:
  ProtocolID GetDataProtocol() const override { return IID_ITEXTCONTROLDATA; }

 private:
  // Replaces the placeholder by the edit box of the key's unit type.
  void CreateTypedEditBox() {
    const RsrcID rsrc =
        EditBoxTemplate(RuleParamRows::GetUnitType(GetDlgUtils(), GetRuleID(), GetDataKey()), fData.GetType());
    if (rsrc == 0) {
      ZmAssertFail("GetGenericEditWidgetType, data type not supported.");
      return;
    }
    InterfacePtr<IControlView> box(CreateObject2<IControlView>(RsrcSpec::View(kPrelumenPluginID, rsrc)));
    ZmAssert(box != nullptr, "iDataWidget != nil");
    InterfacePtr<IPanelControlData> row(this, IID_IPANELCONTROLDATA);
    if (!box || !row) return;
    IControlView* placeholder = GetDataWidget();
    const int32 at = placeholder ? row->GetIndex(placeholder) : row->Length();
    if (placeholder) row->RemoveAndDeleteWidget(at, false);
    row->InsertWidget(box.get(), at, false);
    SetDataWidgetID(box->GetWidgetID());
    ZmAssert(GetDataWidget() != nullptr, "iPanelData->FindWidget (widgetID) != nil");
    if (IsAttached()) AttachRowObserver(GetDataWidget(), GetDataProtocol(), true);
  }

  // The value as the in-line field of the edit box shows it, when the edit
  // box is one (its static text), indented past the width reference.
  void ShowInLineText() const {
    InterfacePtr<IPanelControlData> field(GetDataWidget(), IID_IPANELCONTROLDATA);
    IControlView* shown = field ? field->FindWidget(kInLineEditStaticTextWidgetID) : nullptr;
    InterfacePtr<ITextControlData> from(GetDataWidget(), IID_ITEXTCONTROLDATA);
    InterfacePtr<ITextControlData> to(shown, IID_ITEXTCONTROLDATA);
    if (!from || !to) return;
    to->SetString(from->GetString(), true, false);
    IControlView* reference = FindRowWidget(kProfileDlgRuleEditboxWidthRefWID);
    InterfacePtr<IIntData> offset(shown, IID_IINTDATA);
    if (reference && offset) offset->Set(static_cast<int32>(reference->GetFrame().Width() + 1.0));
    InterfacePtr<IBoolData> leading(GetDataWidget(), IID_IPROFILEDLGINLINELEADINGFLAG);
    if (leading) leading->Set(reference != nullptr);
  }

  bool IsInLineField() const {
    InterfacePtr<IInLineEditController> field(GetDataWidget(), IID_IINLINEEDITCONTROLLER);
    return field != nullptr;
  }

  void CommitTypedValue() {
    ScriptData proposed;
    if (!GetDataFromWidget(proposed)) {
      RefuseTypedValue(ZmString::Translated(WideString("kEditBoxNotANumber")));
      return;
    }
    ZmReal real = 0.0, low = 0.0, high = 0.0;
    InterfacePtr<IEditBoxLimits> limits(GetDataWidget(), IID_IEDITBOXLIMITS);
    InterfacePtr<ITextControlData> typed(GetDataWidget(), IID_ITEXTCONTROLDATA);
    // An in-line field's editor is a plain edit box: its range is checked here.
    if (ZmString outside; limits && typed && !limits->Validate(typed->GetString(), &outside)) {
      RefuseTypedValue(outside);
      return;
    }
    if (limits && limits->GetValue(&real) && !FitsType(real, fData.GetType(), &low, &high)) {
      ZmString message("kEditBoxValueOutOfRange");
      message.Translate();
      message.ReplaceStringParameters(ZmString::FromNumber(static_cast<int32>(low)),
                                      ZmString::FromNumber(static_cast<int32>(high)));
      RefuseTypedValue(message);
      return;
    }
    ZmString message;
    InterfacePtr<IPreflightRuleUI> ui = QueryRuleUI();
    if (ui && !ui->ValidateParameterData(GetDataKey(), proposed, message)) {
      RefuseTypedValue(message);
      return;
    }
    SetRuleData(proposed);
    ShowInLineText();
  }

  // Tells the user why, shows the stored value again and selects it.
  void RefuseTypedValue(const ZmString& message) {
    if (!message.empty()) CAlert::WarningAlert(message);
    fRestoring = true;
    SetDataToWidget(fData, false);
    ShowInLineText();
    InterfacePtr<IEventHandler> box(IsInLineField() ? nullptr : GetDataWidget(), IID_IEVENTHANDLER);
    if (box) {
      // Taking the focus again selects the whole text.
      if (EventUtils::HasKeyFocus(box.get())) EventUtils::SetKeyFocus(nullptr);
      EventUtils::SetKeyFocus(box.get());
    }
    fRestoring = false;
  }

  bool fHasRange = true;
  bool fRestoring = false;  // while the stored value is put back
};

CREATE_ZMINTERFACE(ProfileDlgRuleDataEditboxWidgetHandler, kProfileDlgRuleDataEditboxWidgetHandlerImpl);
