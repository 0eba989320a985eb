/*
 * Runs preflight rules over a document and keeps their findings as ready-made records, so that a
 * later check can redo only what an edit touched. RunNext drives the work: the first call prepares
 * through Begin, then a full check runs one rule per call, while a re-check does everything in a
 * single call to Recheck. Findings pass through Keep and AddInstance into blocks, one per master
 * or page where the rule allows it. KeptFindings carries these blocks, the frame lists, the font
 * counts and the thread links from one check to the next. AddRecords finally writes the kept
 * records into a results tree.
 */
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

// Without |kept| this is a full check, and |touched| is not looked at.
CheckRun::CheckRun(std::vector<RuleInput> rules, CheckScope scope, uint32 documentKey,
                   std::unique_ptr<KeptFindings> kept, std::vector<uint32> touched)
    : fRules(std::move(rules)), fKept(std::move(kept)), fTouched(std::move(touched)), fRecheck(fKept != nullptr),
      fScope(std::move(scope)), fDocumentKey(documentKey) {
  // Kept findings are matched to rules by position alone. A different number of rules makes them
  // useless and turns the run into a full check; with an equal number, the caller has to pass the
  // same rules in the same order.
  if (fKept && fKept->fRules.size() != fRules.size()) {
    fKept.reset();
    fRecheck = false;
  }
}

CheckRun::~CheckRun() = default;

// The rules come out in catalog order, whatever the order in the profile. Rules that the profile
// lacks or has switched off are left out, and a null profile gives an empty list.
std::vector<CheckRun::RuleInput> CheckRun::RulesOf(const IPreflightProfile* profile) {
  std::vector<RuleInput> rules;
  InterfacePtr<IPreflightRuleList> list(profile ? profile->QueryRuleList() : nullptr);
  if (!list) return rules;
  for (const NativeRuleDefinition& definition : NativeRuleCatalog::All()) {
    InterfacePtr<IPreflightRuleInfo> rule(list->QueryRule(WideString(definition.fRuleID)));
    if (!rule || !rule->IsOn()) continue;
    RuleInput input{&definition, definition.fDefaultData, rule->GetSeverity()};
    InterfacePtr<IPreflightRuleData> data(rule->QueryRuleData());
    // Only keys the definition has a default for are asked for, so other stored data is ignored.
    // The default stays wherever the profile has no value of its own.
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
    // A stored value replaces the default only if it has the same type, so the check of the rule
    // can rely on the types its definition sets.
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
  // For any other kind of scope the range text is not read and fPages stays as constructed.
  if (scope == IPreflightOptions::kPageRange) result.fPages = PageRange::Parse(pageRange.GetUTF8String(), document);
  result.fLayerChoice = layerChoice;
  result.fIncludePasteboard = pasteboard;
  result.fIncludeNonPrinting = nonPrinting;
  // A document without a file has no folder to resolve links against, so the folder stays as
  // constructed.
  if (!document.file.empty()) result.fDocumentFolder = document.file.parent_path();
  return result;
}

// The names are read for a re-check too, since PageTextOf needs them for the new records.
void CheckRun::Begin(const doc::Document& document) {
  fPageNames.clear();
  for (const std::string& name : PageRange::PageNames(document)) fPageNames.emplace_back(name);
  fMasterNames.clear();
  for (const doc::MasterPage& master : document.masters) fMasterNames.emplace_back(master.name);
  const auto masters = static_cast<int32>(document.masters.size());
  const auto pages = static_cast<int32>(document.pages.size());
  // Containers are known by number, so adding or removing a master or a page would attach kept
  // findings to the wrong one. The kept state is dropped and the full set-up below runs instead.
  if (fRecheck && (fKept->fMasterCount != masters || fKept->fPageCount != pages)) {
    fKept.reset();
    fRecheck = false;
  }
  if (fRecheck) return;
  fCache = std::make_unique<CheckCache>(document, fScope);
  fCacheDocument = &document;
  fKept = std::make_unique<KeptFindings>(masters, pages);
  fKept->fRules.resize(fRules.size());
  // The extra bookkeeping is asked for only when a rule needs it, and before the first frame is
  // added to fLinks.
  if (std::any_of(fRules.begin(), fRules.end(), [](const RuleInput& rule) {
        return rule.fDefinition->fDepends == RuleDepends::kEachFrameAndTargets;
      }))
    fKept->fLinks.KeepReferences();
  const std::vector<ScopedFrame>& frames = fCache->Frames();
  // The order of Frames() is preserved inside each container, which lets KeepFonts match fonts to
  // frames with one running index. The font lists start empty.
  for (const ScopedFrame& frame : frames)
    fKept->fFrames[static_cast<std::size_t>(fKept->ContainerOf(frame.fPlace))].push_back(
        {frame.fPlace.frameIndex, frame.fFrame->id, {}});
  // Every frame, in scope or not: removing one shifts the others of its page.
  const std::vector<ScopedFrame>& all = fCache->DocumentFrames();
  fKept->fContainerOf.reserve(all.size());
  fOrderOf.reserve(all.size());
  // fOrderOf holds the position of each frame in the whole document. Keep compares these positions
  // to see whether a rule reported its findings in order.
  for (std::size_t i = 0; i < all.size(); ++i) {
    fKept->fContainerOf[all[i].fFrame->id] = fKept->ContainerOf(all[i].fPlace);
    fOrderOf[all[i].fFrame->id] = i;
    fKept->fLinks.Add(all[i].fFrame->id, *all[i].fFrame);
  }
}

// Does one step; the caller repeats it until IsDone(). All steps of a run work on the kept state
// that the first one prepared.
void CheckRun::RunNext(const doc::Document& document) {
  if (IsDone()) return;
  if (fNext == 0 && fCacheDocument != &document) Begin(document);
  // Tested after Begin, which may have turned the re-check into a full check. Moving fNext to the
  // end marks every rule as done.
  if (fRecheck) {
    Recheck(document);
    fNext = fRules.size();
    return;
  }
  // The cache holds a reference to its document, so a different document object needs a new cache.
  // The kept state and fOrderOf stay as Begin made them.
  if (!fCache || fCacheDocument != &document) {
    fCache = std::make_unique<CheckCache>(document, fScope);
    fCacheDocument = &document;
  }
  const RuleInput& rule = fRules[fNext];
  RuleFindings findings;
  // A rule without a check function still goes through Keep with no findings, so that its fRecords
  // is set like that of the others.
  if (rule.fDefinition->fCheck)
    rule.fDefinition->fCheck(RuleCheckContext(document, rule.fValues, fScope, fCache.get()), findings);
  Keep(fNext, findings.Take(), &fOrderOf);
  ++fNext;
  // Any of the rules may be the one that makes the cache walk the fonts, so they are collected
  // only after the last.
  if (IsDone()) {
    fOrderOf.clear();
    KeepFonts();
  }
}

void CheckRun::KeepFonts() {
  // If no rule asked for fonts there is nothing to keep, and fFontsKnown is not set; a re-check
  // then skips all upkeep of fonts.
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
      // With fewer lists than kept frames the two do not match, so fFontsKnown is left unset.
      if (i >= fonts.size()) return;
      frame.fFonts = std::move(fonts[i++]);
      for (const doc::FontRef& font : frame.fFonts) {
        if (!lastFont || !(*lastFont == font)) {
          // Each font has one counter per container. With four containers, a font used by two
          // frames of container 1 and one of container 3 ends up with 0, 2, 0, 1.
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

// Builds what CheckCache::FontUses() would give, but from the kept counters and without reading
// the text again. The counters and kept frames must already match the document.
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
    // For counters 0, 2, 0, 1 this gives first = 1 and total = 3.
    for (std::size_t c = 0; c < counts.size(); ++c) {
      if (counts[c] > 0 && first < 0) first = static_cast<int32>(c);
      total += counts[c];
    }
    // The last frame using this font has gone or changed, so its entry is dropped here.
    if (total == 0) {
      it = kept.fFontFrames.erase(it);
      continue;
    }
    const std::vector<KeptFrame>& frames = kept.fFrames[static_cast<std::size_t>(first)];
    // Only the first container with the font is searched, and only up to the first frame that has
    // it, as that frame becomes fFirst.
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
  // The map does not hold fonts in the order they are met. Sorting by container, frame and place
  // within the frame restores it: (0, 3, 0) comes before (2, 0, 0), and that before (2, 0, 1).
  std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
    return std::tie(a.fContainer, a.fFrame, a.fPlace) < std::tie(b.fContainer, b.fFrame, b.fPlace);
  });
  std::vector<CheckCache::FontUse> uses;
  for (Found& f : found) uses.push_back(std::move(f.fUse));
  return uses;
}

// Gives one shared text per page or master, made when the first finding there needs it. A valid
// page index wins over the master index; if neither is in range, the text is empty.
const PreflightText& CheckRun::PageTextOf(const doc::FramePlace& place) {
  static const PreflightText kNone;
  auto shared = [&](std::vector<PreflightText>& texts, const std::vector<WideString>& names, int32 index) -> const PreflightText& {
    if (index < 0 || static_cast<std::size_t>(index) >= names.size()) return kNone;
    texts.resize(names.size());
    PreflightText& text = texts[static_cast<std::size_t>(index)];
    const WideString& name = names[static_cast<std::size_t>(index)];
    // The name is the document's own wording, so it is marked as not to be translated.
    if (text.IsNone() && !name.empty()) text = fKept->fTexts.Share(ZmString(name, ZmString::kNoTranslate));
    return text;
  };
  if (place.pageIndex >= 0 && place.pageIndex < static_cast<int>(fPageNames.size()))
    return shared(fPageTexts, fPageNames, place.pageIndex);
  return shared(fMasterTexts, fMasterNames, place.masterIndex);
}

// Turns one finding into a record at the end of |block|. The records, frame IDs and criteria of a
// block run in parallel, so each call adds exactly one entry to all three.
void CheckRun::AddInstance(std::size_t r, RuleFinding&& finding, KeptBlock& block) {
  KeptRule& kept = fKept->fRules[r];
  const RuleInput& rule = fRules[r];
  // The key joins rule, criteria and item with slashes, as in rule/criteria/item, or rule/item
  // when the finding has no criteria.
  std::string key = rule.fDefinition->fRuleID;
  if (!finding.fCriteriaKey.empty()) key.append("/").append(finding.fCriteriaKey);
  key.append("/").append(finding.fItemKey);
  SharedTextPool& texts = fKept->fTexts;
  PreflightResultRecord& instance = block.fRecords.emplace_back();
  instance.SetKind(kPreflightErrorInstanceRecord);
  instance.SetKey(WideString(key));
  instance.ShareName(texts.Share(std::move(finding.fName)));
  instance.ShareDescription(texts.Share(std::move(finding.fDescription)));
  instance.ShareDetails(texts.Share(std::move(finding.fDetails)));
  const doc::FramePlace& place = finding.fPlace;
  instance.SharePageText(PageTextOf(place));
  instance.SetIndent(true);
  instance.SetSeverity(rule.fSeverity);
  PreflightActionTarget target{fDocumentKey, place.pageIndex, place.masterIndex, finding.fFrameID};
  // A finding of a frame selects that frame and one of a page shows the page. A finding on a
  // master without a frame gets no action.
  if (finding.fFrameID != 0)
    instance.SetAction(kPreflightSelectItemAction, target);
  else if (place.pageIndex >= 0)
    instance.SetAction(kPreflightShowPageAction, target);
  block.fFrameIDs.push_back(finding.fFrameID);
  // The number is 0 for no criteria, otherwise one more than the position in kept.fCriteria;
  // AddRecords takes the 1 off again.
  block.fCriteria.push_back(static_cast<uint32>(kept.CriteriaOf(finding.fCriteriaKey, finding.fCriteriaName)));
}

// Replaces the records of rule |r|. Without |orderOf| the rule is not kept by frame, whatever its
// definition says.
void CheckRun::Keep(std::size_t r, std::vector<RuleFinding> findings,
                    const std::unordered_map<uint32, std::size_t>* orderOf) {
  KeptRule& kept = fKept->fRules[r];
  kept.fRecords.reset();
  // Kept by frame when every finding is of a frame in scope, in their order.
  kept.fByFrame = orderOf && IsOfEachFrame(fRules[r].fDefinition->fDepends);
  std::size_t last = 0;
  // Positions 4, 4, 7 pass, since a frame may have several findings. Positions 4, 7, 5 do not,
  // because splitting them by container and frame could change their order. One finding without a
  // known frame is enough to give up as well, and later re-checks then run this rule over all
  // frames.
  for (const RuleFinding& finding : findings) {
    if (!kept.fByFrame) break;
    auto found = orderOf->find(finding.fFrameID);
    if (finding.fFrameID == 0 || found == orderOf->end() || found->second < last) kept.fByFrame = false;
    else last = found->second;
  }
  std::vector<std::shared_ptr<const KeptBlock>> shared;
  if (kept.fByFrame) {
    std::vector<KeptBlock> blocks(fKept->ContainerCount());
    for (RuleFinding& finding : findings)
      AddInstance(r, std::move(finding), blocks[static_cast<std::size_t>(fKept->fContainerOf[finding.fFrameID])]);
    // Containers without findings keep a null entry, so that the position in |shared| remains the
    // container number.
    shared.resize(blocks.size());
    for (std::size_t c = 0; c < blocks.size(); ++c)
      if (!blocks[c].IsEmpty()) shared[c] = std::make_shared<const KeptBlock>(std::move(blocks[c]));
  } else {
    // Here the single block holds the findings of all containers in the order reported, so its
    // position says nothing about a page.
    KeptBlock all;
    all.fRecords.reserve(findings.size());
    for (RuleFinding& finding : findings) AddInstance(r, std::move(finding), all);
    if (!all.IsEmpty()) shared.push_back(std::make_shared<const KeptBlock>(std::move(all)));
  }
  kept.fRecords = std::make_shared<const KeptRecords>(std::move(shared));
}

// Brings the kept state up to date in a fixed order: first links, then the frames and fonts of the
// affected containers, then the rules, which rely on both. Rules kept by frame run on the touched
// frames and have their results merged in; the others run on the whole document.
void CheckRun::Recheck(const doc::Document& document) {
  KeptFindings& kept = *fKept;
  // The touched frames as they are now (absent: removed).
  std::unordered_map<uint32, std::pair<const doc::Frame*, doc::FramePlace>> now;
  const std::unordered_set<uint32> edited(fTouched.begin(), fTouched.end());
  // Up to 16 different IDs are looked up one by one; from 17 on, a single walk over the document
  // finds them all.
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
  // All old links are read before any is overwritten, and all new ones are set before any is read.
  // If a frame moves from the thread of A to that of D, A is found only in this pass and D only in
  // the last one.
  for (uint32 id : edited) kept.fLinks.AddLinked(id, touched);
  for (uint32 id : edited) {
    auto frame = now.find(id);
    kept.fLinks.Set(id, frame != now.end() ? frame->second.first : nullptr);
  }
  for (uint32 id : edited) kept.fLinks.AddLinked(id, touched);
  // The pages and masters those frames were on, and are on now (only the
  // touched ones move).
  std::set<int32> containers;
  // fContainerOf still has the old places here; the loop over the containers below overwrites
  // them.
  for (uint32 id : touched) {
    auto was = kept.fContainerOf.find(id);
    if (was != kept.fContainerOf.end()) containers.insert(was->second);
  }
  for (const auto& [id, frame] : now) containers.insert(kept.ContainerOf(frame.second));
  // Their frames in scope, worked out again (the fonts of those not touched
  // kept).
  std::unordered_map<uint32, std::vector<doc::FontRef>> keptFonts;
  // The fonts have to be moved out now, because the frame lists of these containers are cleared
  // below.
  for (int32 c : containers)
    for (KeptFrame& frame : kept.fFrames[static_cast<std::size_t>(c)])
      if (kept.fFontsKnown && !touched.count(frame.fID)) keptFonts[frame.fID] = std::move(frame.fFonts);
  // Only the counters of the affected containers restart at zero and are counted again below; the
  // rest still hold.
  if (kept.fFontsKnown)
    for (auto& [font, counts] : kept.fFontFrames)
      for (int32 c : containers) counts[static_cast<std::size_t>(c)] = 0;
  std::vector<ScopedFrame> again, againAll;  // the touched frames in scope, and all of them, in order
  // The set is sorted, so both lists come out in ascending container order, with the frames of
  // each container in their present order.
  for (int32 c : containers) {
    std::vector<KeptFrame>& frames = kept.fFrames[static_cast<std::size_t>(c)];
    frames.clear();
    const doc::FramePlace container = kept.PlaceOf(c, 0);
    const std::vector<doc::Frame>& items = KeptFindings::FramesOf(document, container);
    // Untouched frames are entered again as well, since their index changes when a frame before
    // them is added or removed.
    for (std::size_t i = 0; i < items.size(); ++i) {
      const doc::FramePlace place = kept.PlaceOf(c, static_cast<int32>(i));
      kept.fContainerOf[items[i].id] = c;
      const bool isTouched = touched.count(items[i].id) > 0;
      // Added before the scope test, because this list stands for DocumentFrames(), which includes
      // frames out of scope.
      if (isTouched) againAll.push_back({&items[i], place});
      if (!fScope.IsFrameInScope(document, items[i], place)) continue;
      KeptFrame frame{static_cast<int32>(i), items[i].id, {}};
      if (kept.fFontsKnown) {
        auto known = keptFonts.find(frame.fID);
        // Touched frames, and those that were not in scope before, have no kept fonts and are read
        // anew.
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
  // Has to be filled before |againAll| is moved into the cache below. The numbers are positions
  // among the touched frames only, which is enough to compare their order.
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
  // Set once the counters are right again and before any rule runs, so that FontUses() has no need
  // to walk every frame.
  if (kept.fFontsKnown) wholeCache.SetFontUses(KeptFontUses(document));
  // The text rules see the stories of the other frames as they were composed
  // in the check before.
  touchedCache.SetComposeOnly(std::vector<uint32>(touched.begin(), touched.end()));
  wholeCache.SetComposeOnly(std::vector<uint32>(touched.begin(), touched.end()));

  for (std::size_t r = 0; r < fRules.size(); ++r) {
    const RuleInput& rule = fRules[r];
    KeptRule& keptRule = kept.fRules[r];
    // Such a rule keeps the records it has.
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
      // Findings in order put those of one frame side by side, so a start and an end describe
      // them. Findings of frames 8, 8, 9 give 0 to 2 for frame 8 and 2 to 3 for frame 9, the end
      // not included.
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
      // Findings are moved from only inside this branch. Otherwise they are dropped and the rule
      // runs again on all frames below, where Keep stops treating it as kept by frame.
      if (inOrder) {
        KeptRecords::Replacements replaced;
        for (int32 c : containers) {
          const KeptBlock* old = keptRule.BlockOf(static_cast<std::size_t>(c));
          std::unordered_map<uint32, std::pair<std::size_t, std::size_t>> oldByFrame;
          bool changes = false;  // whether a touched frame had or has instances here
          if (old)
            for (std::size_t i = 0; i < old->Size(); ++i) {
              auto [it, added] = oldByFrame.try_emplace(old->fFrameIDs[i], i, i + 1);
              if (!added) it->second.second = i + 1;
              // An old finding of a touched frame forces a new block even if the frame has none
              // now, or the outdated record would stay.
              changes = changes || touched.count(old->fFrameIDs[i]) > 0;
            }
          const std::vector<doc::Frame>& frames = KeptFindings::FramesOf(document, kept.PlaceOf(c, 0));
          for (std::size_t i = 0; i < frames.size() && !changes; ++i)
            changes = touched.count(frames[i].id) > 0 && byFrame.count(frames[i].id) > 0;
          if (!changes) continue;  // the block stays as it is, shared with the trees before
          KeptBlock merged;
          // Walking the frames as they are now sets the order of the new block. A removed frame
          // does not come up, so its old records fall away.
          for (const doc::Frame& frame : frames) {
            if (touched.count(frame.id)) {
              auto it = byFrame.find(frame.id);
              if (it != byFrame.end())
                for (std::size_t f = it->second.first; f < it->second.second; ++f)
                  AddInstance(r, std::move(findings[f]), merged);
              continue;
            }
            auto it = oldByFrame.find(frame.id);
            if (it != oldByFrame.end())
              for (std::size_t i = it->second.first; i < it->second.second; ++i) {
                // The criteria number can be copied as it is, since the new block belongs to the
                // same rule that numbered it.
                merged.fRecords.push_back(old->fRecords[i]);
                merged.fFrameIDs.push_back(old->fFrameIDs[i]);
                merged.fCriteria.push_back(old->fCriteria[i]);
              }
          }
          // A container that lost its last finding gets null in place of an empty block.
          replaced.emplace_back(static_cast<std::size_t>(c),
                                merged.IsEmpty() ? nullptr : std::make_shared<const KeptBlock>(std::move(merged)));
        }
        // The rule's records anew, sharing every other block.
        if (!replaced.empty())
          keptRule.fRecords = std::make_shared<const KeptRecords>(*keptRule.fRecords, std::move(replaced));
        continue;
      }
    }
    RuleFindings findings;
    rule.fDefinition->fCheck(RuleCheckContext(document, rule.fValues, fScope, &wholeCache), findings);
    // Passing no order keeps all findings in one block, which the next re-check replaces as a
    // whole.
    Keep(r, findings.Take(), nullptr);
  }
  // Texts of findings gone over many edits are let go now and then.
  if (kept.fTexts.Size() > 2 * kept.fTextsAfterPrune + 1024) {
    kept.fTexts.Prune();
    kept.fTextsAfterPrune = kept.fTexts.Size();
  }
}

void CheckRun::AddRecords(IPreflightResults* results, PreflightRecordID parent, const doc::Document&) const {
  // In a full check there is nothing to add until Begin has made fKept.
  if (!fKept) return;
  Results* tree = dynamic_cast<Results*>(results);
  // A tree of the engine's own is laid out in one go and holds the blocks
  // of kept records; any other gets a copy of each record.
  std::size_t records = 0;
  // The 2 stands for the rule's own record and the category record it may be the first to need, so
  // the sum is an upper bound.
  for (const KeptRule& kept : fKept->fRules) records += kept.InstanceCount() + kept.fCriteria.size() + 2;
  if (tree) tree->BeginLayout(records);
  auto add = [&](PreflightRecordID under, PreflightResultRecord record) {
    return tree ? tree->Append(under, std::move(record)) : results->AddChild(under, record);
  };
  for (const std::string& category : NativeRuleCatalog::Categories()) {
    // The category record is made for the first rule that has findings, so a category without any
    // does not appear.
    PreflightRecordID categoryID = 0;
    for (std::size_t r = 0; r < fRules.size(); ++r) {
      const NativeRuleDefinition& definition = *fRules[r].fDefinition;
      const KeptRule& kept = fKept->fRules[r];
      if (category != definition.fCategory || kept.IsEmpty()) continue;
      if (categoryID == 0)
        categoryID =
            add(parent, PreflightResultRecord(kPreflightCategoryRecord, ZmString(category), ZmString(), WideString(category)));
      const WideString ruleKey(definition.fRuleID);
      const int32 severity = fRules[r].fSeverity;
      PreflightResultRecord rule(kPreflightRuleRecord, ZmString(definition.fDisplayName),
                                 ZmString(definition.fDescription), ruleKey);
      rule.SetSeverity(severity);
      const PreflightRecordID ruleRecord = add(categoryID, std::move(rule));
      // Criteria records in the order their first instance comes, one per key.
      std::vector<PreflightRecordID> criteria(kept.fCriteria.size(), 0);
      // Two criteria numbers can share a key under different names. If 1 and 3 do and 1 comes
      // first, 3 finds the record of 1 and goes under it, with the name that came first.
      auto criteriaRecord = [&](uint32 of) {
        PreflightRecordID& record = criteria[of - 1];
        if (record != 0) return record;
        const auto& [key, name] = kept.fCriteria[of - 1];
        for (std::size_t c = 0; c < kept.fCriteria.size() && record == 0; ++c)
          if (criteria[c] != 0 && kept.fCriteria[c].first == key) record = criteria[c];
        if (record == 0) {
          PreflightResultRecord made(kPreflightCriteriaRecord, name, ZmString(), ruleKey + WideString("/") + WideString(key));
          made.SetIndent(true);
          made.SetSeverity(severity);
          record = add(ruleRecord, std::move(made));
        }
        return record;
      };
      for (const KeptRecords::Run& run : kept.fRecords->fRuns) {
        if (run.fCount == 0) continue;
        if (!run.fAnyCriteria) {
          if (tree) tree->AppendShared(ruleRecord, run.fRecords, run.fCount, true);
          else for (uint32 i = 0; i < run.fCount; ++i) results->AddChild(ruleRecord, run.fRecords[i]);
          continue;
        }
        // The records of a row with the same criteria go in together.
        for (uint32 i = 0, end = 0; i < run.fCount; i = end) {
          const uint32 of = run.fCriteria[i];
          for (end = i + 1; end < run.fCount && run.fCriteria[end] == of;) ++end;
          const PreflightRecordID under = of != 0 ? criteriaRecord(of) : ruleRecord;
          if (tree) tree->AppendShared(under, run.fRecords + i, end - i, true);
          else for (uint32 k = i; k < end; ++k) results->AddChild(under, run.fRecords[k]);
        }
      }
      // AppendShared is given pointers into the kept blocks, so the tree takes a share in them; a
      // later re-check may replace the rule's own.
      if (tree) tree->Hold(kept.fRecords);
    }
  }
  if (tree) tree->EndLayout();
}

}  // namespace layoria::preflight
