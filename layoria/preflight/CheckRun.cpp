#include "layoria/preflight/CheckRun.h"

#include <algorithm>
#include <set>
#include <tuple>
#include <unordered_set>

#include "host/core/InterfacePtr.h"
#include "host/preflight/IPreflightProfile.h"
#include "host/preflight/IPreflightRuleData.h"
#include "host/preflight/IPreflightRuleInfo.h"
#include "host/preflight/IPreflightRuleList.h"
#include "layoria/preflight/CheckCache.h"
#include "layoria/preflight/Results.h"

namespace layoria::preflight {
namespace {

// The rules whose findings are each of one frame, kept and re-run by frame.
bool IsOfEachFrame(RuleDepends depends) {
  return depends == RuleDepends::kEachFrame || depends == RuleDepends::kEachFrameAndTargets;
}

}  // namespace

CheckRun::CheckRun(std::vector<RuleInput> rules, CheckScope scope, uint32 documentKey)
    : fRules(std::move(rules)), fScope(std::move(scope)), fDocumentKey(documentKey) {}

CheckRun::CheckRun(std::vector<RuleInput> rules, CheckScope scope, uint32 documentKey,
                   std::unique_ptr<KeptFindings> kept, std::vector<uint32> touched)
    : fRules(std::move(rules)), fKept(std::move(kept)), fTouched(std::move(touched)), fRecheck(fKept != nullptr),
      fScope(std::move(scope)), fDocumentKey(documentKey) {
  if (fKept && fKept->fRules.size() != fRules.size()) {
    fKept.reset();
    fRecheck = false;
  }
}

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

void CheckRun::Begin(const doc::Document& document) {
  fPageNames.clear();
  for (const std::string& name : PageRange::PageNames(document)) fPageNames.emplace_back(name);
  fMasterNames.clear();
  for (const doc::MasterPage& master : document.masters) fMasterNames.emplace_back(master.name);
  const auto masters = static_cast<int32>(document.masters.size());
  const auto pages = static_cast<int32>(document.pages.size());
  if (fRecheck && (fKept->fMasterCount != masters || fKept->fPageCount != pages)) {
    fKept.reset();
    fRecheck = false;
  }
  if (fRecheck) return;
  fCache = std::make_unique<CheckCache>(document, fScope);
  fCacheDocument = &document;
  fKept = std::make_unique<KeptFindings>(masters, pages);
  fKept->fRules.resize(fRules.size());
  if (std::any_of(fRules.begin(), fRules.end(), [](const RuleInput& rule) {
        return rule.fDefinition->fDepends == RuleDepends::kEachFrameAndTargets;
      }))
    fKept->fLinks.KeepReferences();
  const std::vector<ScopedFrame>& frames = fCache->Frames();
  for (const ScopedFrame& frame : frames)
    fKept->fFrames[static_cast<std::size_t>(fKept->ContainerOf(frame.fPlace))].push_back(
        {frame.fPlace.frameIndex, frame.fFrame->id, {}});
  // Every frame, in scope or not: removing one shifts the others of its page.
  const std::vector<ScopedFrame>& all = fCache->DocumentFrames();
  fKept->fContainerOf.reserve(all.size());
  fOrderOf.reserve(all.size());
  for (std::size_t i = 0; i < all.size(); ++i) {
    fKept->fContainerOf[all[i].fFrame->id] = fKept->ContainerOf(all[i].fPlace);
    fOrderOf[all[i].fFrame->id] = i;
    fKept->fLinks.Add(all[i].fFrame->id, *all[i].fFrame);
  }
}

void CheckRun::RunNext(const doc::Document& document) {
  if (IsDone()) return;
  if (fNext == 0 && fCacheDocument != &document) Begin(document);
  if (fRecheck) {
    Recheck(document);
    fNext = fRules.size();
    return;
  }
  if (!fCache || fCacheDocument != &document) {
    fCache = std::make_unique<CheckCache>(document, fScope);
    fCacheDocument = &document;
  }
  const RuleInput& rule = fRules[fNext];
  RuleFindings findings;
  if (rule.fDefinition->fCheck)
    rule.fDefinition->fCheck(RuleCheckContext(document, rule.fValues, fScope, fCache.get()), findings);
  Keep(fNext, findings.Take(), &fOrderOf);
  ++fNext;
  if (IsDone()) {
    fOrderOf.clear();
    KeepFonts();
  }
}

void CheckRun::KeepFonts() {
  if (!fCache || !fCache->WalkedFontUses()) return;
  std::vector<std::vector<doc::FontRef>> fonts = fCache->TakeFramesFonts();
  KeptFindings& kept = *fKept;
  std::size_t i = 0;  // kept.fFrames holds Frames() in the same order
  // Frames in a row mostly set the same font: look it up again only when it
  // changes.
  const doc::FontRef* lastFont = nullptr;
  std::vector<int32>* lastCounts = nullptr;
  for (std::size_t c = 0; c < kept.ContainerCount(); ++c)
    for (KeptFrame& frame : kept.fFrames[c]) {
      if (i >= fonts.size()) return;
      frame.fFonts = std::move(fonts[i++]);
      for (const doc::FontRef& font : frame.fFonts) {
        if (!lastFont || !(*lastFont == font)) {
          auto it = kept.fFontFrames.try_emplace(font).first;
          it->second.resize(kept.ContainerCount());
          lastFont = &it->first;
          lastCounts = &it->second;
        }
        ++(*lastCounts)[c];
      }
    }
  kept.fFontsKnown = true;
}

std::vector<CheckCache::FontUse> CheckRun::KeptFontUses(const doc::Document& document) {
  KeptFindings& kept = *fKept;
  struct Found {
    int32 fContainer;
    std::size_t fFrame;  // among the container's kept frames
    std::size_t fPlace;  // among the frame's fonts
    CheckCache::FontUse fUse;
  };
  std::vector<Found> found;
  for (auto it = kept.fFontFrames.begin(); it != kept.fFontFrames.end();) {
    const std::vector<int32>& counts = it->second;
    int32 first = -1, total = 0;
    for (std::size_t c = 0; c < counts.size(); ++c) {
      if (counts[c] > 0 && first < 0) first = static_cast<int32>(c);
      total += counts[c];
    }
    if (total == 0) {
      it = kept.fFontFrames.erase(it);
      continue;
    }
    const std::vector<KeptFrame>& frames = kept.fFrames[static_cast<std::size_t>(first)];
    for (std::size_t f = 0; f < frames.size(); ++f) {
      auto place = std::find(frames[f].fFonts.begin(), frames[f].fFonts.end(), it->first);
      if (place == frames[f].fFonts.end()) continue;
      const doc::FramePlace where = kept.PlaceOf(first, frames[f].fIndex);
      const doc::Frame& frame = KeptFindings::FramesOf(document, where)[static_cast<std::size_t>(frames[f].fIndex)];
      found.push_back({first, f, static_cast<std::size_t>(place - frames[f].fFonts.begin()),
                       CheckCache::FontUse{it->first, ScopedFrame{&frame, where}, total}});
      break;
    }
    ++it;
  }
  std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
    return std::tie(a.fContainer, a.fFrame, a.fPlace) < std::tie(b.fContainer, b.fFrame, b.fPlace);
  });
  std::vector<CheckCache::FontUse> uses;
  for (Found& f : found) uses.push_back(std::move(f.fUse));
  return uses;
}

KeptInstance CheckRun::MakeInstance(std::size_t r, RuleFinding&& finding) {
  KeptRule& kept = fKept->fRules[r];
  const RuleInput& rule = fRules[r];
  std::string key = rule.fDefinition->fRuleID;
  if (!finding.fCriteriaKey.empty()) key.append("/").append(finding.fCriteriaKey);
  key.append("/").append(finding.fItemKey);
  auto instance = std::make_shared<PreflightResultRecord>(kPreflightErrorInstanceRecord, std::move(finding.fName),
                                                          std::move(finding.fDescription), WideString(key));
  instance->SetDetails(std::move(finding.fDetails));
  const doc::FramePlace& place = finding.fPlace;
  if (place.pageIndex >= 0 && place.pageIndex < static_cast<int>(fPageNames.size()))
    instance->SetPageText(fPageNames[static_cast<std::size_t>(place.pageIndex)]);
  else if (place.masterIndex >= 0 && place.masterIndex < static_cast<int>(fMasterNames.size()))
    instance->SetPageText(fMasterNames[static_cast<std::size_t>(place.masterIndex)]);
  instance->SetIndent(true);
  instance->SetSeverity(rule.fSeverity);
  PreflightActionTarget target{fDocumentKey, place.pageIndex, place.masterIndex, finding.fFrameID};
  if (finding.fFrameID != 0)
    instance->SetAction(kPreflightSelectItemAction, target);
  else if (place.pageIndex >= 0)
    instance->SetAction(kPreflightShowPageAction, target);
  return KeptInstance{finding.fFrameID, kept.CriteriaOf(finding.fCriteriaKey, finding.fCriteriaName),
                      std::move(instance)};
}

void CheckRun::Keep(std::size_t r, std::vector<RuleFinding> findings,
                    const std::unordered_map<uint32, std::size_t>* orderOf) {
  KeptRule& kept = fKept->fRules[r];
  kept.fAll.clear();
  kept.fByContainer.clear();
  // Kept by frame when every finding is of a frame in scope, in their order.
  kept.fByFrame = orderOf && IsOfEachFrame(fRules[r].fDefinition->fDepends);
  std::size_t last = 0;
  for (const RuleFinding& finding : findings) {
    if (!kept.fByFrame) break;
    auto found = orderOf->find(finding.fFrameID);
    if (finding.fFrameID == 0 || found == orderOf->end() || found->second < last) kept.fByFrame = false;
    else last = found->second;
  }
  if (kept.fByFrame) {
    kept.fByContainer.resize(fKept->ContainerCount());
    for (RuleFinding& finding : findings) {
      const auto container = static_cast<std::size_t>(fKept->fContainerOf[finding.fFrameID]);
      kept.fByContainer[container].push_back(MakeInstance(r, std::move(finding)));
    }
    return;
  }
  kept.fAll.reserve(findings.size());
  for (RuleFinding& finding : findings) kept.fAll.push_back(MakeInstance(r, std::move(finding)));
}

void CheckRun::Recheck(const doc::Document& document) {
  KeptFindings& kept = *fKept;
  // The touched frames as they are now (absent: removed).
  std::unordered_map<uint32, std::pair<const doc::Frame*, doc::FramePlace>> now;
  const std::unordered_set<uint32> edited(fTouched.begin(), fTouched.end());
  if (edited.size() <= 16) {
    for (uint32 id : edited) {
      doc::FramePlace place;
      if (const doc::Frame* frame = document.FindFrame(id, &place)) now.emplace(id, std::make_pair(frame, place));
    }
  } else {
    document.ForEachFrame([&](const doc::Frame& frame, const doc::FramePlace& place) {
      if (edited.count(frame.id)) now.emplace(frame.id, std::make_pair(&frame, place));
    });
  }
  // The frames whose findings the edit can change: the touched ones, every
  // frame of their threads as they were and as they are, and the frames
  // whose cross references name a touched frame's old or new name.
  std::unordered_set<uint32> touched;
  for (uint32 id : edited) kept.fLinks.AddLinked(id, touched);
  for (uint32 id : edited) {
    auto frame = now.find(id);
    kept.fLinks.Set(id, frame != now.end() ? frame->second.first : nullptr);
  }
  for (uint32 id : edited) kept.fLinks.AddLinked(id, touched);
  // The pages and masters those frames were on, and are on now (only the
  // touched ones move).
  std::set<int32> containers;
  for (uint32 id : touched) {
    auto was = kept.fContainerOf.find(id);
    if (was != kept.fContainerOf.end()) containers.insert(was->second);
  }
  for (const auto& [id, frame] : now) containers.insert(kept.ContainerOf(frame.second));
  // Their frames in scope, worked out again (the fonts of those not touched
  // kept).
  std::unordered_map<uint32, std::vector<doc::FontRef>> keptFonts;
  for (int32 c : containers)
    for (KeptFrame& frame : kept.fFrames[static_cast<std::size_t>(c)])
      if (kept.fFontsKnown && !touched.count(frame.fID)) keptFonts[frame.fID] = std::move(frame.fFonts);
  if (kept.fFontsKnown)
    for (auto& [font, counts] : kept.fFontFrames)
      for (int32 c : containers) counts[static_cast<std::size_t>(c)] = 0;
  std::vector<ScopedFrame> again, againAll;  // the touched frames in scope, and all of them, in order
  for (int32 c : containers) {
    std::vector<KeptFrame>& frames = kept.fFrames[static_cast<std::size_t>(c)];
    frames.clear();
    const doc::FramePlace container = kept.PlaceOf(c, 0);
    const std::vector<doc::Frame>& items = KeptFindings::FramesOf(document, container);
    for (std::size_t i = 0; i < items.size(); ++i) {
      const doc::FramePlace place = kept.PlaceOf(c, static_cast<int32>(i));
      kept.fContainerOf[items[i].id] = c;
      const bool isTouched = touched.count(items[i].id) > 0;
      if (isTouched) againAll.push_back({&items[i], place});
      if (!fScope.IsFrameInScope(document, items[i], place)) continue;
      KeptFrame frame{static_cast<int32>(i), items[i].id, {}};
      if (kept.fFontsKnown) {
        auto known = keptFonts.find(frame.fID);
        frame.fFonts = known != keptFonts.end() ? std::move(known->second) : CheckCache::FontsOf(items[i]);
        for (const doc::FontRef& font : frame.fFonts) {
          std::vector<int32>& counts = kept.fFontFrames[font];
          counts.resize(kept.ContainerCount());
          ++counts[static_cast<std::size_t>(c)];
        }
      }
      frames.push_back(std::move(frame));
      if (isTouched) again.push_back({&items[i], place});
    }
  }
  std::unordered_map<uint32, std::size_t> againOrder;
  for (std::size_t i = 0; i < againAll.size(); ++i) againOrder[againAll[i].fFrame->id] = i;

  CheckCache touchedCache(document, fScope, std::move(again), std::move(againAll));
  // For the rules that look at every frame: the frames in scope made from
  // the kept ones when a rule asks, and the fonts they use.
  CheckCache wholeCache(document, fScope);
  wholeCache.SetFramesSource([&] {
    std::vector<ScopedFrame> frames;
    for (std::size_t c = 0; c < kept.ContainerCount(); ++c) {
      const doc::FramePlace container = kept.PlaceOf(static_cast<int32>(c), 0);
      const std::vector<doc::Frame>& items = KeptFindings::FramesOf(document, container);
      for (const KeptFrame& frame : kept.fFrames[c])
        frames.push_back({&items[static_cast<std::size_t>(frame.fIndex)], kept.PlaceOf(static_cast<int32>(c), frame.fIndex)});
    }
    return frames;
  });
  if (kept.fFontsKnown) wholeCache.SetFontUses(KeptFontUses(document));
  // The text rules see the stories of the other frames as they were composed
  // in the check before.
  touchedCache.SetComposeOnly(std::vector<uint32>(touched.begin(), touched.end()));
  wholeCache.SetComposeOnly(std::vector<uint32>(touched.begin(), touched.end()));

  for (std::size_t r = 0; r < fRules.size(); ++r) {
    const RuleInput& rule = fRules[r];
    KeptRule& keptRule = kept.fRules[r];
    if (!rule.fDefinition->fCheck) continue;
    const RuleDepends depends = rule.fDefinition->fDepends;
    if (depends == RuleDepends::kDocumentOnly) continue;  // nothing it looks at changed
    if (IsOfEachFrame(depends) && keptRule.fByFrame) {
      RuleFindings found;
      rule.fDefinition->fCheck(RuleCheckContext(document, rule.fValues, fScope, &touchedCache), found);
      std::vector<RuleFinding> findings = found.Take();
      // The findings of each touched frame, in order (or the rule is run
      // over every frame after all).
      std::unordered_map<uint32, std::pair<std::size_t, std::size_t>> byFrame;
      bool inOrder = true;
      std::size_t last = 0;
      for (std::size_t f = 0; f < findings.size() && inOrder; ++f) {
        const RuleFinding& finding = findings[f];
        auto found = againOrder.find(finding.fFrameID);
        if (finding.fFrameID == 0 || found == againOrder.end() || found->second < last) {
          inOrder = false;
          break;
        }
        last = found->second;
        auto [it, added] = byFrame.try_emplace(finding.fFrameID, f, f + 1);
        if (!added) it->second.second = f + 1;
      }
      if (inOrder) {
        for (int32 c : containers) {
          std::vector<KeptInstance>& old = keptRule.fByContainer[static_cast<std::size_t>(c)];
          std::unordered_map<uint32, std::pair<std::size_t, std::size_t>> oldByFrame;
          for (std::size_t i = 0; i < old.size(); ++i) {
            auto [it, added] = oldByFrame.try_emplace(old[i].fFrameID, i, i + 1);
            if (!added) it->second.second = i + 1;
          }
          std::vector<KeptInstance> merged;
          for (const doc::Frame& frame : KeptFindings::FramesOf(document, kept.PlaceOf(c, 0))) {
            if (touched.count(frame.id)) {
              auto it = byFrame.find(frame.id);
              if (it != byFrame.end())
                for (std::size_t f = it->second.first; f < it->second.second; ++f)
                  merged.push_back(MakeInstance(r, std::move(findings[f])));
              continue;
            }
            auto it = oldByFrame.find(frame.id);
            if (it != oldByFrame.end())
              for (std::size_t i = it->second.first; i < it->second.second; ++i) merged.push_back(std::move(old[i]));
          }
          old = std::move(merged);
        }
        continue;
      }
    }
    RuleFindings findings;
    rule.fDefinition->fCheck(RuleCheckContext(document, rule.fValues, fScope, &wholeCache), findings);
    Keep(r, findings.Take(), nullptr);
  }
}

void CheckRun::AddRecords(IPreflightResults* results, PreflightRecordID parent, const doc::Document&) const {
  if (!fKept) return;
  Results* shared = dynamic_cast<Results*>(results);
  for (const std::string& category : NativeRuleCatalog::Categories()) {
    PreflightRecordID categoryID = 0;
    for (std::size_t r = 0; r < fRules.size(); ++r) {
      const NativeRuleDefinition& definition = *fRules[r].fDefinition;
      const KeptRule& kept = fKept->fRules[r];
      if (category != definition.fCategory || kept.IsEmpty()) continue;
      if (categoryID == 0)
        categoryID = results->AddChild(
            parent, PreflightResultRecord(kPreflightCategoryRecord, ZmString(category), ZmString(), WideString(category)));
      const WideString ruleKey(definition.fRuleID);
      const int32 severity = fRules[r].fSeverity;
      PreflightResultRecord rule(kPreflightRuleRecord, ZmString(definition.fDisplayName),
                                 ZmString(definition.fDescription), ruleKey);
      rule.SetSeverity(severity);
      const PreflightRecordID ruleRecord = results->AddChild(categoryID, rule);
      // Criteria records in the order their first instance comes, one per key.
      std::vector<PreflightRecordID> criteria(kept.fCriteria.size(), 0);
      kept.ForEachInstance([&](const KeptInstance& instance) {
        PreflightRecordID under = ruleRecord;
        if (instance.fCriteria != 0) {
          PreflightRecordID& record = criteria[instance.fCriteria - 1];
          if (record == 0) {
            const auto& [key, name] = kept.fCriteria[instance.fCriteria - 1];
            for (std::size_t c = 0; c < kept.fCriteria.size() && record == 0; ++c)
              if (criteria[c] != 0 && kept.fCriteria[c].first == key) record = criteria[c];
            if (record == 0) {
              PreflightResultRecord made(kPreflightCriteriaRecord, name, ZmString(),
                                         ruleKey + WideString("/") + WideString(key));
              made.SetIndent(true);
              made.SetSeverity(severity);
              record = results->AddChild(ruleRecord, made);
            }
          }
          under = record;
        }
        if (shared)
          shared->AddChild(under, instance.fRecord);
        else
          results->AddChild(under, *instance.fRecord);
      });
    }
  }
}

}  // namespace layoria::preflight
