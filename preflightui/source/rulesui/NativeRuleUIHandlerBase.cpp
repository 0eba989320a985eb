/*
 * Answers questions about a rule's parameters from the table that a derived class supplies through
 * two virtual methods. Description, unit and range come from a linear search for the key, while
 * parent and child questions use a map built from the table on first need. Without a table, the
 * parameter names are read from the rule data on the same object at each call, and they form a
 * single level.
 */
#include "preflightui/source/rulesui/NativeRuleUIHandlerBase.h"

#include <algorithm>
#include <cmath>

#include "host/core/DebugAssert.h"
#include "host/core/InterfacePtr.h"
#include "host/preflight/IPreflightRuleData.h"
#include "preflightui/source/rulesui/ParamRangeConversion.h"

bool NativeRuleUIHandlerBase::HasParamTable() const {
  return GetParamTable() != nullptr && GetParamTableSize() > 0;
}

const PreflightRuleUIParamEntry* NativeRuleUIHandlerBase::FindParamEntry(const ZmString& key) const {
  const PreflightRuleUIParamEntry* table = GetParamTable();
  const int32 size = GetParamTableSize();
  if (!table) return nullptr;
  // The key is converted once, before the loop, and the comparison with each record is exact and
  // case-sensitive.
  const std::string wanted = key.GetUTF8String();
  for (int32 i = 0; i < size; ++i)
    if (wanted == table[i].fKey) return &table[i];
  return nullptr;
}

bool NativeRuleUIHandlerBase::HasDataParameters() const {
  if (HasParamTable()) return true;
  // The list itself is dropped; only the answer whether the root has children counts.
  std::vector<ZmString> children;
  return GetDataParamDirectChildren(GetDataParamRoot(), children);
}

// A handler that returns a panel here also has to override the next two methods, whose defaults
// report that nothing was updated or applied.
IControlView* NativeRuleUIHandlerBase::CreateCustomPanel(IDataBase*) const { return nullptr; }

bool NativeRuleUIHandlerBase::UpdateCustomPanel(IControlView*, IPreflightRuleData*) const { return false; }

bool NativeRuleUIHandlerBase::ApplyCustomPanel(IControlView*, IPreflightRuleData*) const { return false; }

ZmString NativeRuleUIHandlerBase::GetDataParemeterDescription(const ZmString& key) const {
  const PreflightRuleUIParamEntry* entry = FindParamEntry(key);
  // An unknown key is its own description, which is how parameters without a table get a label.
  return entry ? ZmString(entry->fLabel) : key;
}

int32 NativeRuleUIHandlerBase::GetDataParemeterUnitType(const ZmString& key) const {
  const PreflightRuleUIParamEntry* entry = FindParamEntry(key);
  return entry ? entry->fUnitType : kParamUnitNone;
}

bool NativeRuleUIHandlerBase::GetDataParemeterRange(const ZmString& key, ScriptData& maxData,
                                                    ScriptData& minData) const {
  const PreflightRuleUIParamEntry* entry = FindParamEntry(key);
  // A maximum of 0 marks a record without a range, whatever its minimum is.
  if (!entry || ZmRealEqual(entry->fMaximum, 0.0)) return false;
  InterfacePtr<IPreflightRuleData> ruleData(this);
  if (!ruleData) {
    ZmAssertFail("iRuleData");
    return false;
  }
  // The bounds take the type of the stored value, so a table maximum of 9999 comes back as a
  // 32-bit integer when the data is one.
  const ScriptDataType type = ruleData->GetDataType(key);
  // Both conversions go to locals first, so a failure of the second leaves the caller's pair
  // untouched.
  ScriptData maximum, minimum;
  if (!ParamRangeConversion::ToScriptData(entry->fMaximum, type, maximum) ||
      !ParamRangeConversion::ToScriptData(entry->fMinimum, type, minimum)) {
    ZmAssertFail("GetDataParemeterRange, data type not supported.");
    return false;
  }
  maxData = maximum;
  minData = minimum;
  return true;
}

bool NativeRuleUIHandlerBase::GetDataParemeterMapping(const ZmString&, std::vector<ScriptData>&,
                                                      std::vector<ScriptData>&) const {
  return false;
}

// Accepts any value, even one outside the table's range; a rule that needs a check overrides this.
bool NativeRuleUIHandlerBase::ValidateParameterData(const ZmString&, const ScriptData&, ZmString&) const {
  return true;
}

ZmString NativeRuleUIHandlerBase::GetDataParamRoot() const { return ZmString(); }

void NativeRuleUIHandlerBase::BuildParamChildMap() const {
  // A filled map means the work is done; a second pass would append every child again.
  if (!fChildMap.empty()) return;
  const PreflightRuleUIParamEntry* table = GetParamTable();
  const int32 size = GetParamTableSize();
  if (!table) return;
  for (int32 i = 0; i < size; ++i) {
    const ZmString key(table[i].fKey);
    const ZmString parent(table[i].fParent);
    // A record that names itself as parent is left out, since a walk down the tree would otherwise
    // never end.
    if (key != parent) fChildMap[parent].push_back(key);
  }
}

bool NativeRuleUIHandlerBase::GetDataParamDirectChildren(const ZmString& key, std::vector<ZmString>& children) const {
  if (HasParamTable()) {
    BuildParamChildMap();
    // Uses find because operator[] would add an empty entry to the mutable map for each key
    // without children.
    auto it = fChildMap.find(key);
    if (it == fChildMap.end()) {
      children.clear();
      return false;
    }
    children = it->second;
    return !children.empty();
  }
  // Without a table the rule data's keys are the top-level parameters.
  if (key != GetDataParamRoot()) return false;
  InterfacePtr<IPreflightRuleData> ruleData(this);
  // From here on the list is replaced even on failure, whereas a key other than the root returned
  // above with it untouched.
  children.clear();
  if (!ruleData) {
    ZmAssertFail("iRuleData");
    return false;
  }
  std::vector<WideString> keys;
  ruleData->GetDataKeys(keys);
  for (const WideString& dataKey : keys) children.emplace_back(dataKey);
  return !children.empty();
}

bool NativeRuleUIHandlerBase::GetDataParamParent(const ZmString& key, ZmString& parent) const {
  if (!HasParamTable()) {
    parent = GetDataParamRoot();
    return true;
  }
  // Built here too, so that the answer does not depend on whether children
  // were asked for first.
  BuildParamChildMap();
  // The map is searched in the order of parent keys, so a child listed under two parents gets the
  // first in that order, not in table order.
  for (const auto& [parentKey, children] : fChildMap) {
    if (std::find(children.begin(), children.end(), key) != children.end()) {
      parent = parentKey;
      return true;
    }
  }
  return false;
}
