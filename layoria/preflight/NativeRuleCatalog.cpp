// The registered native rules, and what a rule's check sees.
#include <algorithm>
#include <string_view>

#include "host/core/DebugAssert.h"
#include "layoria/preflight/CheckCache.h"
#include "layoria/preflight/NativeRule.h"

namespace layoria::preflight {

namespace {
// The rules registered so far. fSorted is false from a registration until All() next sorts the
// list by class ID.
struct Catalog {
  std::vector<NativeRuleDefinition> fRules;
  bool fSorted = true;
};
// Made on first use, because registrars are static objects in other source files and may run
// before this file's own statics are set up. It is not deleted, so it stays usable while statics
// are being destroyed at exit.
Catalog& TheCatalog() {
  static Catalog* catalog = new Catalog();
  return *catalog;
}
}  // namespace

// Rule ID and class must both be unique: a second rule with either one is reported and dropped,
// and the first stays. Adding to the vector can move its elements, so pointers and references got
// from All or Find do not outlast a later registration.
void NativeRuleCatalog::Register(NativeRuleDefinition definition) {
  Catalog& catalog = TheCatalog();
  for (const NativeRuleDefinition& rule : catalog.fRules) {
    if (WideString(rule.fRuleID) == WideString(definition.fRuleID) || rule.fClass == definition.fClass) {
      ZmAssertFail(std::string("NativeRuleCatalog: rule registered twice: ") + definition.fRuleID);
      return;
    }
  }
  catalog.fRules.push_back(std::move(definition));
  catalog.fSorted = false;
}

// Sorts on demand, so that registering many rules at startup costs one sort at the first question,
// not one per rule.
const std::vector<NativeRuleDefinition>& NativeRuleCatalog::All() {
  Catalog& catalog = TheCatalog();
  if (!catalog.fSorted) {
    std::stable_sort(catalog.fRules.begin(), catalog.fRules.end(),
                     [](const NativeRuleDefinition& a, const NativeRuleDefinition& b) { return a.fClass < b.fClass; });
    catalog.fSorted = true;
  }
  return catalog.fRules;
}

const NativeRuleDefinition* NativeRuleCatalog::Find(const WideString& ruleID) {
  const std::string id = ruleID.GetUTF8String();
  for (const NativeRuleDefinition& rule : All())
    if (id == rule.fRuleID) return &rule;
  return nullptr;
}

// Two passes: the built-in categories that some rule uses, then the rest as they are first met.
// Rules in the order kText, "custom", kLinks give kLinks, kText, "custom"; a built-in category
// without a rule is left out.
std::vector<std::string> NativeRuleCatalog::Categories() {
  static const char* const kBuiltIn[] = {PreflightCategory::kLinks, PreflightCategory::kColor,
                                         PreflightCategory::kObjects, PreflightCategory::kText,
                                         PreflightCategory::kDocument};
  std::vector<std::string> categories;
  auto used = [](const std::string& category) {
    for (const NativeRuleDefinition& rule : All())
      if (category == rule.fCategory) return true;
    return false;
  };
  for (const char* category : kBuiltIn)
    if (used(category)) categories.emplace_back(category);
  for (const NativeRuleDefinition& rule : All())
    if (std::find(categories.begin(), categories.end(), rule.fCategory) == categories.end())
      categories.emplace_back(rule.fCategory);
  return categories;
}

namespace {
bool IsAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}
// Whether |name| is the ASCII text |key|.
bool IsSameAscii(const WideString& name, std::string_view key) {
  // Both sides are compared one UTF-16 unit to one char, which is right only for an ASCII key;
  // Find checks that before it calls this.
  const std::u16string& chars = name.GetUTF16();
  return chars.size() == key.size() && std::equal(key.begin(), key.end(), chars.begin(), [](char k, char16_t c) {
           return static_cast<char16_t>(static_cast<unsigned char>(k)) == c;
         });
}
}  // namespace

const ScriptData* RuleCheckContext::Find(const char* key) const {
  // Rules ask for their values in their loops: an ASCII key is compared as
  // it is, without a conversion per question.
  const std::string_view wanted(key);
  if (IsAscii(wanted)) {
    for (const auto& [k, v] : fValues)
      if (IsSameAscii(k, wanted)) return &v;
    return nullptr;
  }
  const WideString converted(key);
  for (const auto& [k, v] : fValues)
    if (k == converted) return &v;
  return nullptr;
}

bool RuleCheckContext::GetBoolean(const char* key, bool fallback) const {
  bool value = false;
  const ScriptData* data = Find(key);
  // The status decides, not the value, so a stored false comes back as false even when the
  // fallback is true.
  return data && data->GetBoolean(&value) == kSuccess ? value : fallback;
}

int32 RuleCheckContext::GetInt32(const char* key, int32 fallback) const {
  int32 value = 0;
  const ScriptData* data = Find(key);
  return data && data->GetInt32(&value) == kSuccess ? value : fallback;
}

ZmReal RuleCheckContext::GetReal(const char* key, ZmReal fallback) const {
  ZmReal value = 0;
  const ScriptData* data = Find(key);
  return data && data->GetReal(&value) == kSuccess ? value : fallback;
}

RuleCheckContext::RuleCheckContext(const doc::Document& document, const RuleValues& values, const CheckScope& scope,
                                   CheckCache* cache)
    : fDocument(document), fValues(values), fScope(scope), fCache(cache) {
  // A cache passed in is borrowed and must outlive the context, as must the document, the values
  // and the scope, which are held by reference. It should be made for the same document and scope,
  // since the frames come from the cache but IsPageInScope asks fScope.
  if (!fCache) {
    fOwnCache = std::make_unique<CheckCache>(document, scope);
    fCache = fOwnCache.get();
  }
}

// Defined here because the header only declares CheckCache, and unique_ptr needs the full type to
// delete it.
RuleCheckContext::~RuleCheckContext() = default;

const std::vector<ScopedFrame>& RuleCheckContext::ScopedFrames() const { return fCache->Frames(); }

const std::vector<ScopedFrame>& RuleCheckContext::DocumentFrames() const { return fCache->DocumentFrames(); }

std::ptrdiff_t RuleCheckContext::VisitingIndexOf(const doc::Frame& frame) const {
  const std::vector<ScopedFrame>& frames = fCache->Frames();
  // Frames are matched by address, so a copy of the visited frame gives -1.
  return fVisiting < frames.size() && frames[fVisiting].fFrame == &frame ? static_cast<std::ptrdiff_t>(fVisiting) : -1;
}

// Frame 12 gets the item key "frame:12", which stays the same when the frame is renamed. The
// criteria are left empty, so the finding sits under the rule itself unless the caller fills them
// in.
RuleFinding RuleFindings::ForFrame(const doc::Frame& frame, const doc::FramePlace& place, const char* description) {
  RuleFinding finding;
  finding.fItemKey = "frame:" + std::to_string(frame.id);
  if (!frame.name.empty()) {
    finding.fName = ZmString(frame.name, ZmString::kNoTranslate);
  } else {
    static const ZmString kText("kPreflightTextFrame"), kGraphic("kPreflightGraphicFrame"),
        kShape("kPreflightShapeFrame");
    finding.fName = frame.kind == doc::FrameKind::Text      ? kText
                    : frame.kind == doc::FrameKind::Graphic ? kGraphic
                                                            : kShape;
  }
  finding.fDescription = ZmString(description);
  finding.fPlace = place;
  finding.fFrameID = frame.id;
  return finding;
}

}  // namespace layoria::preflight
