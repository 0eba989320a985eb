// IPreflightRuleList (kPreflightRuleListImpl): a profile's rules by UID,
// persistent on the profile's boss. The list owns the rule bosses.
#pragma once

#include <vector>

#include "host/core/CZmUnknown.h"
#include "host/preflight/IPreflightRuleList.h"

namespace layoria::preflight {

class RuleList final : public CZmUnknown<IPreflightRuleList> {
public:
  explicit RuleList(IZmUnknown* boss) : CZmUnknown<IPreflightRuleList>(boss) {}

  int32 GetRuleCount() const override { return static_cast<int32>(fRules.size()); }
  IPreflightRuleInfo* QueryNthRule(int32 n) const override;
  UID GetNthRuleUID(int32 n) const override;
  int32 FindRule(const PreflightRuleID& ruleID) const override;
  IPreflightRuleInfo* QueryRule(const PreflightRuleID& ruleID) const override;
  IDataBase* GetRuleDataBase() const override;
  bool AddRule(const UIDRef& rule) override;
  void RemoveRule(int32 n) override;
  void ClearRules() override;
  bool IsEqual(const IPreflightRuleList* other) const override;

  void ReadWrite(IZmStream* stream, ImplementationID implementation);

private:
  std::vector<UID> fRules;
  IDataBase* fDataBase = nullptr;  // for a list outside any database
};

}  // namespace layoria::preflight
