// How the user interface presents a rule's parameters: a label and a unit
// type per data key, an optional range and choice list, a validation hook,
// the tree of parameters (which is shown beneath which, from the root, the
// empty key) and, instead of generated rows, an optional panel of its own.
// Every rule object carries it.
//
// Keys are the rule data's keys or group keys of the rule's table; labels
// and choice labels are translation keys.
#pragma once

#include <vector>

#include "host/core/IZmUnknown.h"
#include "host/core/ScriptData.h"
#include "host/core/ZmString.h"
#include "host/preflight/ui/PreflightRuleUIIDs.h"

class IControlView;
class IDataBase;
class IPreflightRuleData;

class IPreflightRuleUI : public IZmUnknown {
public:
  enum : InterfaceID { kDefaultIID = IID_IPREFLIGHTRULEUI };

  // Whether the rule has parameters to show.
  virtual bool HasDataParameters() const = 0;
  // A new panel (one reference) that replaces the generated parameter rows,
  // made in |db|; null when the rule has none.
  virtual IControlView* CreateCustomPanel(IDataBase* db) const = 0;
  // Fills the custom panel (|panel| or a panel that contains it) from
  // |ruleData|; false when the rule has no custom panel.
  virtual bool UpdateCustomPanel(IControlView* panel, IPreflightRuleData* ruleData) const = 0;
  // Writes the custom panel's states into |ruleData|; false when there is none.
  virtual bool ApplyCustomPanel(IControlView* panel, IPreflightRuleData* ruleData) const = 0;

  // The label's translation key.
  virtual ZmString GetDataParemeterDescription(const ZmString& key) const = 0;
  // A PreflightRuleUIUnitType; -1 (kParamUnitNone) when none.
  virtual int32 GetDataParemeterUnitType(const ZmString& key) const = 0;
  // True when the value has a range; the bounds come in the value's own type.
  virtual bool GetDataParemeterRange(const ZmString& key, ScriptData& maxData, ScriptData& minData) const = 0;
  // True when |newData| may be stored under |key|; otherwise |errorMessage|
  // says why (translated, ready to show).
  virtual bool ValidateParameterData(const ZmString& key, const ScriptData& newData,
                                     ZmString& errorMessage) const = 0;
  // True when |key| is a choice: |values| and |labels| (strings holding
  // translation keys) have equal length and correspond by position.
  virtual bool GetDataParemeterMapping(const ZmString& key, std::vector<ScriptData>& values,
                                       std::vector<ScriptData>& labels) const = 0;

  // The root of the parameter tree: the empty key.
  virtual ZmString GetDataParamRoot() const = 0;
  // True when |key|'s parent is known.
  virtual bool GetDataParamParent(const ZmString& key, ZmString& parent) const = 0;
  // The keys shown beneath |key|, in display order; true when there are any.
  virtual bool GetDataParamDirectChildren(const ZmString& key, std::vector<ZmString>& children) const = 0;

protected:
  ~IPreflightRuleUI() override = default;
};
