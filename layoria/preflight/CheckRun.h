// One check of a document: the enabled rules of a profile with their values,
// run one rule at a time, and the records they found.
#pragma once

#include <memory>
#include <vector>

#include "host/preflight/IPreflightResults.h"
#include "layoria/core/LayoriaAPI.h"
#include "layoria/preflight/NativeRule.h"
#include "layoria/preflight/Options.h"
#include "layoria/preflight/ProfileJson.h"

class IPreflightProfile;

namespace layoria::preflight {

class CheckCache;

class LAYORIA_API CheckRun {
public:
  struct RuleInput {
    const NativeRuleDefinition* fDefinition = nullptr;
    RuleValues fValues;
    int32 fSeverity = kPreflightSeverityError;
  };

  CheckRun(std::vector<RuleInput> rules, CheckScope scope, uint32 documentKey);
  ~CheckRun();
  CheckRun(const CheckRun&) = delete;
  CheckRun& operator=(const CheckRun&) = delete;

  // The profile's rules that are on, in registry order, with their values.
  static std::vector<RuleInput> RulesOf(const IPreflightProfile* profile);
  static std::vector<RuleInput> RulesOf(const ProfileData& profile);
  static CheckScope ScopeOf(int32 scope, const WideString& pageRange, int32 layerChoice, bool pasteboard,
                            bool nonPrinting, const doc::Document& document);

  int32 GetRuleCount() const { return static_cast<int32>(fRules.size()); }
  bool IsDone() const { return fNext >= fRules.size(); }
  // Runs the next rule over |document|. What the rules learn of the document
  // is kept for the rest of the run: a change to the document needs a new run.
  void RunNext(const doc::Document& document);
  void RunAll(const doc::Document& document) {
    while (!IsDone()) RunNext(document);
  }
  // Adds below |parent|: a category record per category with findings (in
  // registry order), a rule record per rule with findings, criteria records
  // and the instances.
  void AddRecords(IPreflightResults* results, PreflightRecordID parent, const doc::Document& document) const;

private:
  std::vector<RuleInput> fRules;
  std::vector<std::vector<RuleFinding>> fFindings;
  std::size_t fNext = 0;
  CheckScope fScope;
  uint32 fDocumentKey = 0;
  std::unique_ptr<CheckCache> fCache;
  const doc::Document* fCacheDocument = nullptr;
};

}  // namespace layoria::preflight
