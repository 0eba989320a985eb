/*
 * Answers questions about the rule catalog and makes new rules from its definitions. A rule can be
 * created with a UID in a database, or free of any database for looking at. Both ways look up the
 * definition, choose a class, create the boss and pass it to Initialize, which fills in ID, state
 * and values before anyone else sees the rule. An unknown rule ID gives an empty or invalid result
 * and creates nothing.
 */
#include "layoria/preflight/RuleRegistry.h"

#include "host/core/DebugAssert.h"
#include "host/core/IDataBase.h"
#include "host/core/IObjectModel.h"
#include "host/core/InterfacePtr.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/core/ObjectModel.h"
#include "layoria/preflight/NativeRule.h"
#include "layoria/preflight/RuleInfo.h"

namespace layoria::preflight {

LAYORIA_REGISTER_IMPL(RuleRegistry, kPreflightRuleRegistryImpl);

namespace {
// The rule's own class when the resources define it, else the base rule class.
ClassID ClassFor(const NativeRuleDefinition& definition) {
  ObjectModel* model = ObjectModel::Current();
  // Without a current object model the base class is used as well.
  return model && model->IsClassDefined(definition.fClass) ? definition.fClass : kPreflightRuleBoss;
}

bool Initialize(IZmUnknown* boss, const NativeRuleDefinition& definition, int32 state, const RuleValues* data) {
  InterfacePtr<IPreflightRuleInfo> info(boss, IID_IPREFLIGHTRULEINFO);
  InterfacePtr<IPreflightRuleData> values(boss, IID_IPREFLIGHTRULEDATA);
  // The casts reach InitRule and SetValues, which belong to the concrete classes and not to the
  // interfaces. A class that supplies other implementations is refused.
  auto* infoImpl = dynamic_cast<RuleInfo*>(info.get());
  auto* dataImpl = dynamic_cast<RuleData*>(values.get());
  if (!infoImpl || !dataImpl) {
    ZmAssertFail("RuleRegistry: a rule class lacks the engine's rule implementations");
    return false;
  }
  infoImpl->InitRule(WideString(definition.fRuleID), state);
  // Null data means the catalog's defaults; an empty list is taken as given and leaves the rule
  // without values.
  dataImpl->SetValues(data ? *data : definition.fDefaultData);
  return true;
}
}  // namespace

int32 RuleRegistry::GetRuleCount() const { return static_cast<int32>(NativeRuleCatalog::All().size()); }

void RuleRegistry::GetRuleIDs(std::vector<PreflightRuleID>& ruleIDs) const {
  ruleIDs.clear();
  for (const NativeRuleDefinition& rule : NativeRuleCatalog::All()) ruleIDs.emplace_back(rule.fRuleID);
}

bool RuleRegistry::IsRegistered(const PreflightRuleID& ruleID) const {
  return NativeRuleCatalog::Find(ruleID) != nullptr;
}

IPreflightRuleInfo* RuleRegistry::QueryRuleInfo(const PreflightRuleID& ruleID) const {
  const NativeRuleDefinition* rule = NativeRuleCatalog::Find(ruleID);
  // Each call makes a new rule in its default profile state, so changing the result alters neither
  // the catalog nor a profile.
  return rule ? CreateFreeRule(ruleID, rule->fOnInDefaultProfile ? kPreflightRuleOn : kPreflightRuleOff) : nullptr;
}

ZmString RuleRegistry::GetRuleDisplayName(const PreflightRuleID& ruleID) const {
  const NativeRuleDefinition* rule = NativeRuleCatalog::Find(ruleID);
  // Unlike RuleInfo::GetDisplayName, an unknown ID gives an empty string here and not the ID.
  return rule ? ZmString(rule->fDisplayName) : ZmString();
}

ZmString RuleRegistry::GetRuleCategory(const PreflightRuleID& ruleID) const {
  const NativeRuleDefinition* rule = NativeRuleCatalog::Find(ruleID);
  return rule ? ZmString(rule->fCategory) : ZmString();
}

ClassID RuleRegistry::GetRuleClass(const PreflightRuleID& ruleID) const {
  const NativeRuleDefinition* rule = NativeRuleCatalog::Find(ruleID);
  return rule ? ClassFor(*rule) : kInvalidClass;
}

void RuleRegistry::GetRuleDefaultData(const PreflightRuleID& ruleID,
                                      std::vector<std::pair<WideString, ScriptData>>& data) const {
  const NativeRuleDefinition* rule = NativeRuleCatalog::Find(ruleID);
  // The output is replaced in either case, so an unknown rule clears what the caller had in it.
  data = rule ? rule->fDefaultData : RuleValues();
}

void RuleRegistry::GetCategories(std::vector<ZmString>& categories) const {
  categories.clear();
  for (const std::string& category : NativeRuleCatalog::Categories()) categories.emplace_back(category);
}

void RuleRegistry::GetCategoryRuleIDs(const ZmString& category, std::vector<PreflightRuleID>& ruleIDs) const {
  ruleIDs.clear();
  const std::string wanted = category.GetUTF8String();
  // The category must match the catalog's string exactly; IDs come out in catalog order.
  for (const NativeRuleDefinition& rule : NativeRuleCatalog::All())
    if (wanted == rule.fCategory) ruleIDs.emplace_back(rule.fRuleID);
}

UID RuleRegistry::CreateRule(const PreflightRuleID& ruleID, IDataBase* db, int32 state) const {
  // Starts with the default values. The new rule is in no list until its UID is given to one, for
  // example through RuleList::AddRule.
  return CreateRuleBoss(db, ruleID, state, nullptr);
}

UID RuleRegistry::CreateRuleBoss(IDataBase* db, const PreflightRuleID& ruleID, int32 state, const RuleValues* data) {
  const NativeRuleDefinition* rule = NativeRuleCatalog::Find(ruleID);
  if (!db || !rule) return kInvalidUID;
  const UID uid = db->NewUID(ClassFor(*rule));
  if (uid == kInvalidUID) return kInvalidUID;
  InterfacePtr<IZmUnknown> boss(db->Instantiate(uid, IID_IUNKNOWN));
  if (!boss || !Initialize(boss.get(), *rule, state, data)) {
    // Takes back the new UID so that a failed creation leaves no half-made rule in the database.
    db->DeleteUID(uid);
    return kInvalidUID;
  }
  return uid;
}

IPreflightRuleInfo* RuleRegistry::CreateFreeRule(const PreflightRuleID& ruleID, int32 state) {
  const NativeRuleDefinition* rule = NativeRuleCatalog::Find(ruleID);
  if (!rule) return nullptr;
  InterfacePtr<IZmUnknown> boss(::CreateObject(ClassFor(*rule), IID_IUNKNOWN));
  if (!boss || !Initialize(boss.get(), *rule, state, nullptr)) return nullptr;
  // The queried interface carries its own reference, which keeps the boss alive when the local
  // pointer lets go; the caller has to release it.
  return static_cast<IPreflightRuleInfo*>(boss->QueryInterface(IID_IPREFLIGHTRULEINFO));
}

}  // namespace layoria::preflight
