// The parameter answers of a native rule, driven by a static parameter
// table. Each rule's handler derives from it and gives its table (and,
// where needed, answers of its own); a handler without a table shows the
// rule data's own keys, each labelled with the key, as top-level parameters.
#pragma once

#include <cstddef>
#include <map>
#include <vector>

#include "host/core/CZmUnknown.h"
#include "host/preflight/ui/IPreflightNativeRuleUIHandler.h"
#include "host/preflight/ui/PreflightRuleUIParamEntry.h"

class NativeRuleUIHandlerBase : public CZmUnknown<IPreflightNativeRuleUIHandler> {
public:
  explicit NativeRuleUIHandlerBase(IZmUnknown* boss) : CZmUnknown<IPreflightNativeRuleUIHandler>(boss) {}

  bool HasDataParameters() const override;
  IControlView* CreateCustomPanel(IDataBase* db) const override;
  bool UpdateCustomPanel(IControlView* panel, IPreflightRuleData* ruleData) const override;
  bool ApplyCustomPanel(IControlView* panel, IPreflightRuleData* ruleData) const override;
  ZmString GetDataParemeterDescription(const ZmString& key) const override;
  int32 GetDataParemeterUnitType(const ZmString& key) const override;
  bool GetDataParemeterRange(const ZmString& key, ScriptData& maxData, ScriptData& minData) const override;
  bool GetDataParemeterMapping(const ZmString& key, std::vector<ScriptData>& values,
                               std::vector<ScriptData>& labels) const override;
  bool ValidateParameterData(const ZmString& key, const ScriptData& newData, ZmString& errorMessage) const override;
  ZmString GetDataParamRoot() const override;
  bool GetDataParamParent(const ZmString& key, ZmString& parent) const override;
  bool GetDataParamDirectChildren(const ZmString& key, std::vector<ZmString>& children) const override;

  // The table: its record count and its first record (none by default).
  virtual int32 GetParamTableSize() const { return 0; }
  virtual const PreflightRuleUIParamEntry* GetParamTable() const { return nullptr; }
  // Fills the child map from the table, once.
  virtual void BuildParamChildMap() const;

protected:
  bool HasParamTable() const;
  // The first record whose key is |key|; null when none (or no table).
  const PreflightRuleUIParamEntry* FindParamEntry(const ZmString& key) const;

private:
  // Parent key -> its children in table order. Filled on first use and never
  // rebuilt: a table does not change while its handler exists.
  mutable std::map<ZmString, std::vector<ZmString>> fChildMap;
};

// The size of a static table, for GetParamTableSize.
template <std::size_t N>
constexpr int32 ParamTableSize(const PreflightRuleUIParamEntry (&)[N]) {
  return static_cast<int32>(N);
}
