// A native rule: its identity, its default data and its check over the
// document model. Adding a rule is one file in layoria/preflight/rules/:
//
//   namespace layoria::preflight {
//   namespace {
//   void Check(const RuleCheckContext& context, RuleFindings& findings) {
//     context.ForEachFrame([&](const doc::Frame& frame, const doc::FramePlace& place) {
//       if (frame.IsOverset()) findings.Add(findings.ForFrame(frame, place, "kOversetTextProblem"));
//     });
//   }
//   }  // namespace
//   LAYORIA_REGISTER_NATIVE_RULE({kOversetTextRuleBoss, "LYPF_OversetText", "kOversetTextRuleName",
//                                 "kOversetTextRuleDescription", PreflightCategory::kText, true, {}, &Check});
//   }
//
// The class ID (PreflightIDs.h) gives the rule its own boss class (defined in
// layoria/resources/preflight.json) and its place in the registry's order.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "host/core/ScriptData.h"
#include "host/core/ZmString.h"
#include "host/preflight/PreflightResultRecord.h"
#include "host/preflight/PreflightTypes.h"
#include "layoria/core/LayoriaAPI.h"
#include "layoria/doc/model/Document.h"
#include "layoria/preflight/CheckScope.h"
#include "layoria/preflight/RuleData.h"

namespace layoria::preflight {

class CheckCache;
class RuleCheckContext;
class RuleFindings;

// What a rule's findings depend on, so that a re-check after an edit of a few
// frames re-runs only what the edit can change.
enum class RuleDepends {
  kEverything,    // anything in the document: re-run after every edit
  kEachFrame,     // each finding is of one frame seen by ForEachFrame or
                  // ForEachDocumentFrame (its fFrameID) and depends only on
                  // that frame, the other frames of its thread and what the
                  // document holds outside its frames; findings in frame order
  kEachFrameAndTargets,  // as kEachFrame, and also on the text frames named
                         // as the targets of the frame's cross references
  kDocumentOnly,  // only what the document holds outside its frames (pages,
                  // settings, swatches, inks)
};

struct NativeRuleDefinition {
  ClassID fClass = 0;
  const char* fRuleID = "";
  const char* fDisplayName = "";  // translation key
  const char* fDescription = "";  // translation key: what the rule looks for
  const char* fCategory = "";     // PreflightCategory
  bool fOnInDefaultProfile = false;
  RuleValues fDefaultData;
  void (*fCheck)(const RuleCheckContext& context, RuleFindings& findings) = nullptr;
  RuleDepends fDepends = RuleDepends::kEverything;
};

// One problem a rule found. Instances of one criteria (a sub-check of the
// rule, such as "images below the minimum") are grouped under it; without a
// criteria they sit under the rule itself.
struct RuleFinding {
  std::string fCriteriaKey;   // stable, unique within the rule; empty: none
  ZmString fCriteriaName;     // translation key
  std::string fItemKey;       // stable, unique within the criteria ("frame:12")
  ZmString fName;             // the item, usually plain text from the document
  ZmString fDescription;      // translation key: what is wrong
  doc::FramePlace fPlace;     // pageIndex -1 and masterIndex -1: the document
  uint32 fFrameID = 0;
  std::vector<PreflightDetail> fDetails;
};

// What a rule's check sees: the document, the rule's values, the scope, and
// what the check has already worked out about the document (shared by every
// rule of one check; without one the context keeps its own).
class LAYORIA_API RuleCheckContext {
public:
  RuleCheckContext(const doc::Document& document, const RuleValues& values, const CheckScope& scope,
                   CheckCache* cache = nullptr);
  ~RuleCheckContext();
  RuleCheckContext(const RuleCheckContext&) = delete;
  RuleCheckContext& operator=(const RuleCheckContext&) = delete;

  const doc::Document& GetDocument() const { return fDocument; }
  const std::filesystem::path& GetDocumentFolder() const { return fScope.fDocumentFolder; }
  const CheckScope& GetScope() const { return fScope; }

  // The rule's values, with |fallback| when a value is missing or of another type.
  bool GetBoolean(const char* key, bool fallback) const;
  int32 GetInt32(const char* key, int32 fallback) const;
  ZmReal GetReal(const char* key, ZmReal fallback) const;

  // Every frame the options let the check see (layers, non-printing items,
  // the pasteboard, the page range), masters first.
  template <class Visit>
  void ForEachFrame(Visit&& visit) const {
    const std::vector<ScopedFrame>& frames = ScopedFrames();
    for (fVisiting = 0; fVisiting < frames.size(); ++fVisiting) visit(*frames[fVisiting].fFrame, frames[fVisiting].fPlace);
  }
  const std::vector<ScopedFrame>& ScopedFrames() const;
  // Every frame of the document whatever the options say, masters first
  // (for the rules about what the options leave out).
  template <class Visit>
  void ForEachDocumentFrame(Visit&& visit) const {
    for (const ScopedFrame& frame : DocumentFrames()) visit(*frame.fFrame, frame.fPlace);
  }
  const std::vector<ScopedFrame>& DocumentFrames() const;
  // The index of |frame| among ScopedFrames() when ForEachFrame is visiting
  // it; -1 otherwise.
  std::ptrdiff_t VisitingIndexOf(const doc::Frame& frame) const;
  bool IsPageInScope(int pageIndex) const { return fScope.IsPageInScope(pageIndex); }
  CheckCache& GetCache() const { return *fCache; }

private:
  const ScriptData* Find(const char* key) const;
  const doc::Document& fDocument;
  const RuleValues& fValues;
  const CheckScope& fScope;
  std::unique_ptr<CheckCache> fOwnCache;
  CheckCache* fCache = nullptr;
  mutable std::size_t fVisiting = 0;
};

class RuleFindings {
public:
  void Add(RuleFinding finding) { fFindings.push_back(std::move(finding)); }
  const std::vector<RuleFinding>& Get() const { return fFindings; }
  std::vector<RuleFinding> Take() { return std::move(fFindings); }

  // A finding for |frame|: item key "frame:ID", named by the frame's name (or
  // the translated "kPreflightUnnamedFrame" kind), with the frame's place.
  static RuleFinding ForFrame(const doc::Frame& frame, const doc::FramePlace& place, const char* description);

private:
  std::vector<RuleFinding> fFindings;
};

namespace NativeRuleCatalog {
void Register(NativeRuleDefinition definition);
// Every registered rule, ordered by class ID.
LAYORIA_API const std::vector<NativeRuleDefinition>& All();
LAYORIA_API const NativeRuleDefinition* Find(const WideString& ruleID);
// The categories of the registered rules: the five built-in ones first, in
// their display order, then any other in rule order.
std::vector<std::string> Categories();
}  // namespace NativeRuleCatalog

struct NativeRuleRegistrar {
  explicit NativeRuleRegistrar(NativeRuleDefinition definition) { NativeRuleCatalog::Register(std::move(definition)); }
};

}  // namespace layoria::preflight

#define LAYORIA_NATIVE_RULE_CONCAT2(a, b) a##b
#define LAYORIA_NATIVE_RULE_CONCAT(a, b) LAYORIA_NATIVE_RULE_CONCAT2(a, b)
#define LAYORIA_REGISTER_NATIVE_RULE(...)                                                              \
  static const ::layoria::preflight::NativeRuleRegistrar LAYORIA_NATIVE_RULE_CONCAT(gNativeRule_, __LINE__)( \
      ::layoria::preflight::NativeRuleDefinition __VA_ARGS__)
