// One parameter row of a rule data node in the profiles dialog's rules tree
// (check box, edit box, drop-down, edge or size group, label): what it shows
// and how its value travels between its widgets and the rule data of the
// dialog's edit rule list. Rows nest: a row's children (keys shown beneath
// it, in display order) are rows of its children container.
#pragma once

#include <vector>

#include "host/core/IZmUnknown.h"
#include "host/core/ScriptData.h"
#include "host/core/ZmString.h"
#include "host/preflight/PreflightTypes.h"
#include "preflightui/source/rulesui/RuleDataWidgetIDs.h"

class IControlView;
class IPreflightRuleData;
class IProfileDlgUtils;
class ISubject;

class IProfileDlgRuleDataPanelHandler : public IZmUnknown {
 public:
  enum : InterfaceID { kDefaultIID = IID_IPROFILEDLGRULEDATAPANELHANDLER };

  // Attaches the row's observer to (or detaches it from) its data widget.
  virtual void AttachDetach(bool attach) = 0;
  // Reacts to a change of one of the row's widgets; true when handled.
  virtual bool HandleWidgetChange(ChangeID change, ISubject* subject, ProtocolID protocol, void* data) = 0;
  // Takes the dialog (|dlg|, not counted: the row lives inside the dialog),
  // the rule, the key and the value.
  virtual void Init(IProfileDlgUtils* dlg, const PreflightRuleID& ruleID, const ZmString& key,
                    const ScriptData& value) = 0;
  // Fills the row's widgets from the stored value.
  virtual void ShowData() = 0;
  // Stores |value|, shows it and updates the children.
  virtual void SetData(const ScriptData& value) = 0;
  virtual void SetChildList(const std::vector<ZmString>& keys) = 0;
  virtual void GetChildList(std::vector<ZmString>& keys) const = 0;
  virtual PreflightRuleID GetRuleID() const = 0;
  virtual WidgetID GetDataKeyWidgetID() const = 0;
  virtual ZmString GetDataKey() const = 0;
  virtual void GetData(ScriptData& value) const = 0;
  // Stores |value| and writes it into the rule data of the rule in the
  // dialog's edit rule list.
  virtual void SetRuleData(const ScriptData& value) = 0;
  // The value the widgets show, in the stored value's type; false when they
  // show none that can be read.
  virtual bool GetDataFromWidget(ScriptData& value) const = 0;
  virtual void SetDataToWidget(const ScriptData& value, bool notify) = 0;
  // Whether the row's value is shown as a text of its own (edit boxes,
  // drop-downs, edge groups) rather than as a check box or a label.
  virtual bool ShowsValueAsText() const = 0;
  // Gives an edit box its limits (the bounds of one type).
  virtual void SetDataTypeRange(const ScriptData& maxData, const ScriptData& minData) = 0;
  virtual bool IsDataWidgetEnabled() const = 0;
  // Enables or disables the row and its children.
  virtual void Enable(bool enable) = 0;
  // Indents the children once the row is complete (acts once per row).
  virtual void AdjustLayout() = 0;
  virtual WidgetID GetLabelWidgetID() const = 0;
  // Shows the children's values from the rule data.
  virtual void UpdateChildWidgets() = 0;
  // Shows |widget|'s value (when it is a row) and those of the rows inside it.
  virtual void UpdateChildWidget(IControlView* widget, IPreflightRuleData* ruleData) = 0;
  virtual void EnableChildren(bool enable) = 0;

 protected:
  ~IProfileDlgRuleDataPanelHandler() override = default;
};
