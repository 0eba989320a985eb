// The rule-specific answers behind IPreflightRuleUI on a native rule object:
// one handler per rule, mostly driven by a static parameter table. The
// operations mean what they mean in IPreflightRuleUI (the mapping comes
// before the validation here).
#pragma once

#include <vector>

#include "host/core/IZmUnknown.h"
#include "host/core/ScriptData.h"
#include "host/core/ZmString.h"
#include "host/preflight/ui/PreflightRuleUIIDs.h"

class IControlView;
class IDataBase;
class IPreflightRuleData;

class IPreflightNativeRuleUIHandler : public IZmUnknown {
public:
  enum : InterfaceID { kDefaultIID = IID_IPREFLIGHTNATIVERULEUIHANDLER };

  virtual bool HasDataParameters() const = 0;
  virtual IControlView* CreateCustomPanel(IDataBase* db) const = 0;
  virtual bool UpdateCustomPanel(IControlView* panel, IPreflightRuleData* ruleData) const = 0;
  virtual bool ApplyCustomPanel(IControlView* panel, IPreflightRuleData* ruleData) const = 0;
  virtual ZmString GetDataParemeterDescription(const ZmString& key) const = 0;
  virtual int32 GetDataParemeterUnitType(const ZmString& key) const = 0;
  virtual bool GetDataParemeterRange(const ZmString& key, ScriptData& maxData, ScriptData& minData) const = 0;
  virtual bool GetDataParemeterMapping(const ZmString& key, std::vector<ScriptData>& values,
                                       std::vector<ScriptData>& labels) const = 0;
  virtual bool ValidateParameterData(const ZmString& key, const ScriptData& newData,
                                     ZmString& errorMessage) const = 0;
  virtual ZmString GetDataParamRoot() const = 0;
  virtual bool GetDataParamParent(const ZmString& key, ZmString& parent) const = 0;
  virtual bool GetDataParamDirectChildren(const ZmString& key, std::vector<ZmString>& children) const = 0;

protected:
  ~IPreflightNativeRuleUIHandler() override = default;
};
