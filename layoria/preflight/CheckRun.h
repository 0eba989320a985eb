// One check of a document: the enabled rules of a profile with their values,
// run one rule at a time, and the records they found. A re-check after an
// edit of a few frames starts from what the last check found and re-runs the
// rules on those frames only, all in one step.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "host/preflight/IPreflightResults.h"
#include "layoria/core/LayoriaAPI.h"
#include "layoria/preflight/CheckCache.h"
#include "layoria/preflight/KeptFindings.h"
#include "layoria/preflight/NativeRule.h"
#include "layoria/preflight/Options.h"
#include "layoria/preflight/ProfileJson.h"

class IPreflightProfile;

namespace layoria::preflight {

class LAYORIA_API CheckRun {
public:
  struct RuleInput {
    const NativeRuleDefinition* fDefinition = nullptr;
    RuleValues fValues;
    int32 fSeverity = kPreflightSeverityError;
  };

  CheckRun(std::vector<RuleInput> rules, CheckScope scope, uint32 documentKey);
  // A re-check: |kept| is what the last check with the same rules and scope
  // found, and since then only the frames |touched| changed (edited, added,
  // removed or moved); the rest of the document is as it was. A document
  // with other pages or masters is checked whole.
  CheckRun(std::vector<RuleInput> rules, CheckScope scope, uint32 documentKey, std::unique_ptr<KeptFindings> kept,
           std::vector<uint32> touched);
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
  // What the run found, for the next re-check; once it is done.
  std::unique_ptr<KeptFindings> TakeKept() { return std::move(fKept); }
  bool IsRecheck() const { return fRecheck; }
  bool HasStarted() const { return fNext > 0; }

private:
  void Begin(const doc::Document& document);
  void Recheck(const doc::Document& document);
  // Keeps what rule |r| found over every frame; |orderOf| (frame ID to its
  // index in the document) lets a rule's findings be kept by frame.
  void Keep(std::size_t r, std::vector<RuleFinding> findings, const std::unordered_map<uint32, std::size_t>* orderOf);
  // Adds |finding| of rule |r| to |block| as an instance record.
  void AddInstance(std::size_t r, RuleFinding&& finding, KeptBlock& block);
  const PreflightText& PageTextOf(const doc::FramePlace& place);
  // The fonts the frames in scope use, as a whole check has found them,
  // kept for the re-checks; and worked out from what is kept.
  void KeepFonts();
  std::vector<CheckCache::FontUse> KeptFontUses(const doc::Document& document);

  std::vector<RuleInput> fRules;
  std::size_t fNext = 0;
  std::unique_ptr<KeptFindings> fKept;
  std::vector<uint32> fTouched;
  bool fRecheck = false;
  std::vector<WideString> fPageNames;  // the page texts of the records
  std::vector<WideString> fMasterNames;
  std::vector<PreflightText> fPageTexts;  // shared, made as records need them
  std::vector<PreflightText> fMasterTexts;
  std::unordered_map<uint32, std::size_t> fOrderOf;  // a whole check: frame ID to its index in the document
  CheckScope fScope;
  uint32 fDocumentKey = 0;
  std::unique_ptr<CheckCache> fCache;
  const doc::Document* fCacheDocument = nullptr;
};

}  // namespace layoria::preflight
