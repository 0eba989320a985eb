// IPreflightRuleRegistry (kPreflightRuleRegistryImpl, on the manager boss):
// the registered native rules (NativeRuleCatalog) seen through the SDK.
#pragma once

#include "host/core/CZmUnknown.h"
#include "host/preflight/IPreflightRuleRegistry.h"
#include "layoria/preflight/RuleData.h"

namespace layoria::preflight {

class RuleRegistry final : public CZmUnknown<IPreflightRuleRegistry> {
public:
  explicit RuleRegistry(IZmUnknown* boss) : CZmUnknown<IPreflightRuleRegistry>(boss) {}

  int32 GetRuleCount() const override;
  void GetRuleIDs(std::vector<PreflightRuleID>& ruleIDs) const override;
  bool IsRegistered(const PreflightRuleID& ruleID) const override;
  IPreflightRuleInfo* QueryRuleInfo(const PreflightRuleID& ruleID) const override;
  ZmString GetRuleDisplayName(const PreflightRuleID& ruleID) const override;
  ZmString GetRuleCategory(const PreflightRuleID& ruleID) const override;
  ClassID GetRuleClass(const PreflightRuleID& ruleID) const override;
  void GetRuleDefaultData(const PreflightRuleID& ruleID,
                          std::vector<std::pair<WideString, ScriptData>>& data) const override;
  void GetCategories(std::vector<ZmString>& categories) const override;
  void GetCategoryRuleIDs(const ZmString& category, std::vector<PreflightRuleID>& ruleIDs) const override;
  UID CreateRule(const PreflightRuleID& ruleID, IDataBase* db, int32 state) const override;

  // A rule boss of the rule's class in |db| with |data| (the defaults when
  // null); kInvalidUID for an unknown rule.
  static UID CreateRuleBoss(IDataBase* db, const PreflightRuleID& ruleID, int32 state, const RuleValues* data);
  // The same outside any database (new reference to its IPreflightRuleInfo).
  static IPreflightRuleInfo* CreateFreeRule(const PreflightRuleID& ruleID, int32 state);
};

}  // namespace layoria::preflight
