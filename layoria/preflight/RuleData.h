// IPreflightRuleData (kPreflightRuleDataImpl): a rule's values in the order
// they were first written, persistent in the rule's database.
#pragma once

#include <utility>
#include <vector>

#include "host/core/CZmUnknown.h"
#include "host/preflight/IPreflightRuleData.h"

namespace layoria::preflight {

using RuleValues = std::vector<std::pair<WideString, ScriptData>>;

// Stores the values as key and value pairs in a vector, not a map, so that the order of first
// writing survives both listing and streaming. Setting an existing key keeps its place; removing
// it and setting it again moves it to the end.
class RuleData final : public CZmUnknown<IPreflightRuleData> {
public:
  explicit RuleData(IZmUnknown* boss) : CZmUnknown<IPreflightRuleData>(boss) {}

  void GetDataKeys(std::vector<WideString>& keys) const override;
  int32 GetDataCount() const override { return static_cast<int32>(fValues.size()); }
  ScriptDataType GetDataType(const WideString& key) const override;
  ScriptData GetData(const WideString& key, const ScriptData& defaultValue, bool* exists) const override;
  void SetData(const WideString& key, const ScriptData& value) override;
  void RemoveData(const WideString& key) override;
  void CopyData(const IPreflightRuleData* other) override;
  bool IsDataEqual(const IPreflightRuleData* other) const override;

  void ReadWrite(IZmStream* stream, ImplementationID implementation);

  const RuleValues& GetValues() const { return fValues; }
  // Replaces everything without PreDirty or a change report, for use while a rule is being made.
  void SetValues(RuleValues values);

private:
  // The pointer holds only until fValues next changes.
  const ScriptData* Find(const WideString& key) const;
  RuleValues fValues;
};

}  // namespace layoria::preflight
