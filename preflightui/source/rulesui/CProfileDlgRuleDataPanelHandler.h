// The base of every parameter row's handler: the row's rule, key and value,
// the keys of its children, the dialog it lives in, and the behaviour all
// rows share (storing a value in the dialog's edit rule list, updating and
// enabling the children, attaching the row's observer to its data widget).
// A row class derives from it and names its data and label widgets.
#pragma once

#include <functional>
#include <vector>

#include "host/core/CZmUnknown.h"
#include "host/core/InterfacePtr.h"
#include "preflightui/source/profiles/ProfileDlgIDs.h"
#include "preflightui/source/rulesui/IProfileDlgRuleDataPanelHandler.h"

class IPreflightRuleUI;

class CProfileDlgRuleDataPanelHandler : public CZmUnknown<IProfileDlgRuleDataPanelHandler> {
 public:
  CProfileDlgRuleDataPanelHandler(IZmUnknown* boss, WidgetID dataWidgetID, WidgetID labelWidgetID);
  ~CProfileDlgRuleDataPanelHandler() override;

  void AttachDetach(bool attach) override;
  bool HandleWidgetChange(ChangeID change, ISubject* subject, ProtocolID protocol, void* data) override;
  void Init(IProfileDlgUtils* dlg, const PreflightRuleID& ruleID, const ZmString& key,
            const ScriptData& value) override;
  void SetData(const ScriptData& value) override;
  void SetChildList(const std::vector<ZmString>& keys) override { fChildList = keys; }
  void GetChildList(std::vector<ZmString>& keys) const override { keys = fChildList; }
  PreflightRuleID GetRuleID() const override { return fRuleID; }
  WidgetID GetDataKeyWidgetID() const override { return fDataWidgetID; }
  ZmString GetDataKey() const override { return fKey; }
  void GetData(ScriptData& value) const override { value = fData; }
  void SetRuleData(const ScriptData& value) override;
  bool GetDataFromWidget(ScriptData& value) const override;
  void SetDataToWidget(const ScriptData& value, bool notify) override;
  bool ShowsValueAsText() const override { return false; }
  void SetDataTypeRange(const ScriptData&, const ScriptData&) override {}
  bool IsDataWidgetEnabled() const override;
  void Enable(bool enable) override;
  void AdjustLayout() override {}
  WidgetID GetLabelWidgetID() const override { return fLabelWidgetID; }
  void UpdateChildWidgets() override;
  void UpdateChildWidget(IControlView* widget, IPreflightRuleData* ruleData) override;
  void EnableChildren(bool) override {}

 protected:
  // The protocol of the data widget's changes that the row follows.
  virtual ProtocolID GetDataProtocol() const = 0;

  // The row's own view and the widgets of the row (not counted).
  IControlView* GetRowView() const;
  IControlView* FindRowWidget(WidgetID widgetID, int32 depth = 1) const;
  IControlView* GetDataWidget() const { return FindRowWidget(fDataWidgetID); }
  IControlView* GetLabelWidget() const { return FindRowWidget(fLabelWidgetID); }
  // The children container (directly in the row or inside its child area).
  IControlView* GetChildrenContainer() const;
  // Calls |visit| for every child row: the one on the row's own line, then
  // those of the children container.
  void ForEachChildRow(const std::function<void(IControlView*)>& visit) const;
  bool IsChildKey(const ZmString& key) const;

  IProfileDlgUtils* GetDlgUtils() const { return fDlgUtils; }
  InterfacePtr<IPreflightRuleUI> QueryRuleUI() const;
  // The label's translation key ("" for none).
  ZmString GetDescription() const;
  // Shows the translated description in the label; false when there is
  // none (empty key, or a translation that is empty).
  bool ShowLabel(bool widenToText);
  // Takes the label out of the row (for a parameter without one).
  void RemoveLabel();
  // Attaches or detaches the row's observer to |widget| for |protocol|.
  void AttachRowObserver(IControlView* widget, ProtocolID protocol, bool attach) const;
  bool IsAttached() const { return fAttached; }
  void SetDataWidgetID(WidgetID widgetID) { fDataWidgetID = widgetID; }
  void Broadcast(ChangeID message) const;

  std::vector<ZmString> fChildList;
  ScriptData fData;

 private:
  IProfileDlgUtils* fDlgUtils = nullptr;  // not counted: the row lives inside the dialog
  WidgetID fDataWidgetID;
  WidgetID fLabelWidgetID;
  PreflightRuleID fRuleID;
  ZmString fKey;
  bool fAttached = false;
};
