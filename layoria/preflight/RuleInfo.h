// IPreflightRuleInfo (kPreflightRuleInfoImpl): a rule's ID and state,
// persistent in the rule's database; name and category from the catalog.
#pragma once

#include "host/core/CZmUnknown.h"
#include "host/preflight/IPreflightRuleInfo.h"

namespace layoria::preflight {

class RuleInfo final : public CZmUnknown<IPreflightRuleInfo> {
public:
  explicit RuleInfo(IZmUnknown* boss) : CZmUnknown<IPreflightRuleInfo>(boss) {}

  PreflightRuleID GetRuleID() const override { return fRuleID; }
  ZmString GetDisplayName() const override;
  ZmString GetCategory() const override;
  int32 GetRuleState() const override { return fState; }
  void SetRuleState(int32 state) override;
  int32 GetSeverity() const override { return fSeverity; }
  void SetSeverity(int32 severity) override;
  IPreflightRuleData* QueryRuleData() const override;
  void CopyRule(const IPreflightRuleInfo* other) override;
  bool IsRuleEqual(const IPreflightRuleInfo* other) const override;

  void ReadWrite(IZmStream* stream, ImplementationID implementation);
  // Set once, when the registry makes the rule.
  void InitRule(const PreflightRuleID& ruleID, int32 state);

private:
  PreflightRuleID fRuleID;
  int32 fState = kPreflightRuleOff;
  int32 fSeverity = kPreflightSeverityError;
};

}  // namespace layoria::preflight
