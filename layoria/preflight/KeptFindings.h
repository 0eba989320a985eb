// What a finished check of a document found, kept so that the check after
// an edit of a few frames re-runs the rules on those frames only and takes
// the rest from here: per rule, the instance records it made (in blocks
// shared with the results trees, never changed once made), grouped by page
// or master for the rules whose findings are each of one frame; and the
// frames the scope let the check see, by page or master. It holds no
// pointer into the model.
#pragma once

#include <algorithm>
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "host/core/ZmString.h"
#include "host/preflight/PreflightResultRecord.h"
#include "layoria/doc/model/Document.h"
#include "layoria/preflight/FrameLinks.h"
#include "layoria/preflight/SharedTextPool.h"

namespace layoria::preflight {

// Instance records (each an error instance) made together, shared once made
// and never changed after: a rule's records on one page or master, or all
// of a rule's. A re-check makes new blocks only where findings changed; the
// others stay shared with the trees made before.
struct KeptBlock {
  std::vector<PreflightResultRecord> fRecords;
  std::vector<uint32> fFrameIDs;  // the frame of each record
  std::vector<uint32> fCriteria;  // of each record: index + 1 into the rule's criteria; 0: none

  std::size_t Size() const { return fRecords.size(); }
  bool IsEmpty() const { return fRecords.empty(); }
};

// A rule's instance records as one immutable whole, that a results tree
// holds by one reference: its blocks, and where each block's records are,
// side by side, so that a tree is laid out without visiting each block.
struct KeptRecords {
  struct Run {
    const PreflightResultRecord* fRecords = nullptr;
    const uint32* fCriteria = nullptr;
    uint32 fCount = 0;
    bool fAnyCriteria = false;  // whether a record of the block has criteria
  };
  // By container when the rule's records are kept by frame (null: none
  // there), else one block; and a run for each of them.
  std::vector<std::shared_ptr<const KeptBlock>> fBlocks;
  std::vector<Run> fRuns;
  std::size_t fCount = 0;  // records in all

  static Run RunOf(const KeptBlock* block) {
    if (!block) return Run();
    return Run{block->fRecords.data(), block->fCriteria.data(), static_cast<uint32>(block->Size()),
               std::any_of(block->fCriteria.begin(), block->fCriteria.end(), [](uint32 c) { return c != 0; })};
  }
  explicit KeptRecords(std::vector<std::shared_ptr<const KeptBlock>> blocks) : fBlocks(std::move(blocks)) {
    fRuns.reserve(fBlocks.size());
    for (const auto& block : fBlocks) {
      fRuns.push_back(RunOf(block.get()));
      fCount += fRuns.back().fCount;
    }
  }
  // A copy with some blocks replaced: (index, block or null for none).
  using Replacements = std::vector<std::pair<std::size_t, std::shared_ptr<const KeptBlock>>>;
  KeptRecords(const KeptRecords& old, Replacements replaced)
      : fBlocks(old.fBlocks), fRuns(old.fRuns), fCount(old.fCount) {
    for (auto& [index, block] : replaced) {
      fCount -= fRuns[index].fCount;
      fRuns[index] = RunOf(block.get());
      fCount += fRuns[index].fCount;
      fBlocks[index] = std::move(block);
    }
  }
};

struct KeptRule {
  // The instances by container (masters, then pages), each in frame order;
  // otherwise all of them in one block, in the order found.
  bool fByFrame = false;
  std::shared_ptr<const KeptRecords> fRecords;  // null: none
  // The criteria met so far: key and name as the findings gave them.
  std::vector<std::pair<std::string, ZmString>> fCriteria;

  // Index + 1 of the criteria, added when new; 0 for an empty key.
  std::size_t CriteriaOf(const std::string& key, const ZmString& name) {
    if (key.empty()) return 0;
    for (std::size_t c = 0; c < fCriteria.size(); ++c)
      if (fCriteria[c].first == key && fCriteria[c].second == name) return c + 1;
    fCriteria.emplace_back(key, name);
    return fCriteria.size();
  }
  // The block of container |c| (by frame), or null.
  const KeptBlock* BlockOf(std::size_t c) const {
    return fRecords && c < fRecords->fBlocks.size() ? fRecords->fBlocks[c].get() : nullptr;
  }
  std::size_t InstanceCount() const { return fRecords ? fRecords->fCount : 0; }
  bool IsEmpty() const { return InstanceCount() == 0; }
};

// A frame the scope let the check see: its index in its page or master.
struct KeptFrame {
  int32 fIndex = 0;
  uint32 fID = 0;
  std::vector<doc::FontRef> fFonts;  // when fFontsKnown: the distinct fonts of its text
};

struct KeptFindings {
  int32 fMasterCount = 0;
  int32 fPageCount = 0;
  std::vector<KeptRule> fRules;                    // as the run's rules
  std::vector<std::vector<KeptFrame>> fFrames;     // by container, in frame order
  // Every frame, in scope or not, to its container (a removed frame may
  // linger: it only makes a re-check look at its page again).
  std::unordered_map<uint32, int32> fContainerOf;
  // The fonts of the frames, when the check asked which fonts they use: per
  // font, how many frames set text in it, by container.
  bool fFontsKnown = false;
  std::map<doc::FontRef, std::vector<int32>> fFontFrames;
  // Threads and cross references of every frame, as the document is now.
  FrameLinks fLinks;
  // The texts and details of the kept records, shared among them; the
  // pool's size when it last let go of the values no record holds.
  SharedTextPool fTexts;
  std::size_t fTextsAfterPrune = 0;

  KeptFindings(int32 masters, int32 pages)
      : fMasterCount(masters), fPageCount(pages), fFrames(static_cast<std::size_t>(masters + pages)) {}

  std::size_t ContainerCount() const { return fFrames.size(); }
  int32 ContainerOf(const doc::FramePlace& place) const {
    return place.OnMaster() ? place.masterIndex : fMasterCount + place.pageIndex;
  }
  doc::FramePlace PlaceOf(int32 container, int32 index) const {
    doc::FramePlace place;
    if (container < fMasterCount) place.masterIndex = container;
    else place.pageIndex = container - fMasterCount;
    place.frameIndex = index;
    return place;
  }
  static const std::vector<doc::Frame>& FramesOf(const doc::Document& document, const doc::FramePlace& place) {
    return place.OnMaster() ? document.masters[static_cast<std::size_t>(place.masterIndex)].frames
                            : document.pages[static_cast<std::size_t>(place.pageIndex)].frames;
  }
};

}  // namespace layoria::preflight
