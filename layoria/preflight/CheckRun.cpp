#include "layoria/preflight/CheckRun.h"

#include <algorithm>
#include <map>

#include "host/core/InterfacePtr.h"
#include "host/preflight/IPreflightProfile.h"
#include "host/preflight/IPreflightRuleData.h"
#include "host/preflight/IPreflightRuleInfo.h"
#include "host/preflight/IPreflightRuleList.h"
#include "layoria/preflight/CheckCache.h"

namespace layoria::preflight {

CheckRun::CheckRun(std::vector<RuleInput> rules, CheckScope scope, uint32 documentKey)
    : fRules(std::move(rules)), fFindings(fRules.size()), fScope(std::move(scope)), fDocumentKey(documentKey) {}

CheckRun::~CheckRun() = default;

std::vector<CheckRun::RuleInput> CheckRun::RulesOf(const IPreflightProfile* profile) {
  std::vector<RuleInput> rules;
  InterfacePtr<IPreflightRuleList> list(profile ? profile->QueryRuleList() : nullptr);
  if (!list) return rules;
  for (const NativeRuleDefinition& definition : NativeRuleCatalog::All()) {
    InterfacePtr<IPreflightRuleInfo> rule(list->QueryRule(WideString(definition.fRuleID)));
    if (!rule || !rule->IsOn()) continue;
    RuleInput input{&definition, definition.fDefaultData, rule->GetSeverity()};
    InterfacePtr<IPreflightRuleData> data(rule->QueryRuleData());
    for (auto& [key, value] : input.fValues) {
      bool exists = false;
      ScriptData stored = data ? data->GetData(key, value, &exists) : value;
      if (exists) value = stored;
    }
    rules.push_back(std::move(input));
  }
  return rules;
}

std::vector<CheckRun::RuleInput> CheckRun::RulesOf(const ProfileData& profile) {
  std::vector<RuleInput> rules;
  for (const NativeRuleDefinition& definition : NativeRuleCatalog::All()) {
    auto rule = std::find_if(profile.fRules.begin(), profile.fRules.end(),
                             [&](const ProfileData::Rule& r) { return r.fID == WideString(definition.fRuleID); });
    if (rule == profile.fRules.end() || rule->fState != kPreflightRuleOn) continue;
    RuleInput input{&definition, definition.fDefaultData, rule->fSeverity};
    for (auto& [key, value] : input.fValues)
      for (const auto& [storedKey, stored] : rule->fData)
        if (storedKey == key && stored.GetType() == value.GetType()) value = stored;
    rules.push_back(std::move(input));
  }
  return rules;
}

CheckScope CheckRun::ScopeOf(int32 scope, const WideString& pageRange, int32 layerChoice, bool pasteboard,
                             bool nonPrinting, const doc::Document& document) {
  CheckScope result;
  if (scope == IPreflightOptions::kPageRange) result.fPages = PageRange::Parse(pageRange.GetUTF8String(), document);
  result.fLayerChoice = layerChoice;
  result.fIncludePasteboard = pasteboard;
  result.fIncludeNonPrinting = nonPrinting;
  if (!document.file.empty()) result.fDocumentFolder = document.file.parent_path();
  return result;
}

void CheckRun::RunNext(const doc::Document& document) {
  if (IsDone()) return;
  const RuleInput& rule = fRules[fNext];
  if (!fCache || fCacheDocument != &document) {
    fCache = std::make_unique<CheckCache>(document, fScope);
    fCacheDocument = &document;
  }
  RuleFindings findings;
  if (rule.fDefinition->fCheck)
    rule.fDefinition->fCheck(RuleCheckContext(document, rule.fValues, fScope, fCache.get()), findings);
  fFindings[fNext] = findings.Get();
  ++fNext;
}

void CheckRun::AddRecords(IPreflightResults* results, PreflightRecordID parent, const doc::Document& document) const {
  const std::vector<std::string> pageNames = PageRange::PageNames(document);
  auto pageText = [&](const doc::FramePlace& place) -> WideString {
    if (place.pageIndex >= 0 && place.pageIndex < static_cast<int>(pageNames.size()))
      return WideString(pageNames[static_cast<std::size_t>(place.pageIndex)]);
    if (place.masterIndex >= 0 && place.masterIndex < static_cast<int>(document.masters.size()))
      return WideString(document.masters[static_cast<std::size_t>(place.masterIndex)].name);
    return WideString();
  };
  for (const std::string& category : NativeRuleCatalog::Categories()) {
    PreflightRecordID categoryID = 0;
    for (std::size_t r = 0; r < fRules.size(); ++r) {
      const NativeRuleDefinition& definition = *fRules[r].fDefinition;
      if (category != definition.fCategory || fFindings[r].empty()) continue;
      if (categoryID == 0)
        categoryID = results->AddChild(
            parent, PreflightResultRecord(kPreflightCategoryRecord, ZmString(category), ZmString(), WideString(category)));
      const WideString ruleKey(definition.fRuleID);
      const int32 severity = fRules[r].fSeverity;
      PreflightResultRecord rule(kPreflightRuleRecord, ZmString(definition.fDisplayName),
                                 ZmString(definition.fDescription), ruleKey);
      rule.SetSeverity(severity);
      const PreflightRecordID ruleRecord = results->AddChild(categoryID, rule);
      std::map<std::string, PreflightRecordID> criteria;
      for (const RuleFinding& finding : fFindings[r]) {
        PreflightRecordID under = ruleRecord;
        WideString key = ruleKey;
        if (!finding.fCriteriaKey.empty()) {
          key += WideString("/") + WideString(finding.fCriteriaKey);
          auto [it, added] = criteria.emplace(finding.fCriteriaKey, 0);
          if (added) {
            PreflightResultRecord record(kPreflightCriteriaRecord, finding.fCriteriaName, ZmString(), key);
            record.SetIndent(true);
            record.SetSeverity(severity);
            it->second = results->AddChild(ruleRecord, record);
          }
          under = it->second;
        }
        PreflightResultRecord instance(kPreflightErrorInstanceRecord, finding.fName, finding.fDescription,
                                       key + WideString("/") + WideString(finding.fItemKey));
        for (const PreflightDetail& detail : finding.fDetails) instance.AddDetail(detail.fLabel, detail.fValue);
        instance.SetPageText(pageText(finding.fPlace));
        instance.SetIndent(true);
        instance.SetSeverity(severity);
        PreflightActionTarget target{fDocumentKey, finding.fPlace.pageIndex, finding.fPlace.masterIndex,
                                     finding.fFrameID};
        if (finding.fFrameID != 0)
          instance.SetAction(kPreflightSelectItemAction, target);
        else if (finding.fPlace.pageIndex >= 0)
          instance.SetAction(kPreflightShowPageAction, target);
        results->AddChild(under, instance);
      }
    }
  }
}

}  // namespace layoria::preflight
