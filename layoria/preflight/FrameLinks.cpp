/*
 * Records text threads and cross-reference targets in both directions, keyed by frame ID, so that
 * a change to one frame can be spread to those depending on it. Set clears a frame's old entries
 * and has Add write the new ones; AddLinked reads the maps. It sees current links only, so frames
 * of a former thread must be collected before Set.
 */
#include "layoria/preflight/FrameLinks.h"

#include <algorithm>

namespace layoria::preflight {

// Removes only the link leading out of the frame; links into it belong to other frames. If 1 and 3
// both continue in 2, clearing 1 leaves 3 listed under 2.
void FrameLinks::Set(uint32 id, const doc::Frame* frame) {
  if (auto next = fNext.find(id); next != fNext.end()) {
    auto previous = fPrevious.find(next->second);
    if (previous != fPrevious.end()) {
      std::erase(previous->second, id);
      if (previous->second.empty()) fPrevious.erase(previous);
    }
    fNext.erase(next);
  }
  if (fReferences) {
    fNameOf.erase(id);
    if (auto targets = fTargetsOf.find(id); targets != fTargetsOf.end()) {
      for (const std::string& target : targets->second) {
        auto referrers = fReferrers.find(target);
        if (referrers == fReferrers.end()) continue;
        referrers->second.erase(id);
        if (referrers->second.empty()) fReferrers.erase(referrers);
      }
      fTargetsOf.erase(targets);
    }
  }
  if (frame) Add(id, *frame);
}

// The ID must have no entries yet: a second call would list it twice under its next frame.
void FrameLinks::Add(uint32 id, const doc::Frame& frame) {
  if (!frame.text) return;
  if (frame.text->threadNext) {
    fNext[id] = *frame.text->threadNext;
    fPrevious[*frame.text->threadNext].push_back(id);
  }
  if (!fReferences) return;
  if (!frame.name.empty()) fNameOf[id] = frame.name;
  std::vector<std::string> targets;
  for (const doc::Paragraph& paragraph : frame.text->paragraphs)
    for (const doc::TextRun& run : paragraph.runs)
      if (run.crossReference && std::find(targets.begin(), targets.end(), run.crossReference->target) == targets.end())
        targets.push_back(run.crossReference->target);
  if (targets.empty()) return;
  for (const std::string& target : targets) fReferrers[target].insert(id);
  fTargetsOf[id] = std::move(targets);
}

void FrameLinks::AddLinked(uint32 id, std::unordered_set<uint32>& into) const {
  // The thread: every frame reached along the links either way.
  std::unordered_set<uint32> seen{id};
  // With 1 -> 2 -> 3, starting at 2 reaches all three; seen ends the walk when a thread loops.
  std::vector<uint32> pending{id};
  while (!pending.empty()) {
    const uint32 at = pending.back();
    pending.pop_back();
    into.insert(at);
    if (auto next = fNext.find(at); next != fNext.end() && seen.insert(next->second).second)
      pending.push_back(next->second);
    if (auto previous = fPrevious.find(at); previous != fPrevious.end())
      for (uint32 frame : previous->second)
        if (seen.insert(frame).second) pending.push_back(frame);
  }
  // Referrers are looked up for the starting frame's name only, not for the rest of its thread.
  if (!fReferences) return;
  auto name = fNameOf.find(id);
  if (name == fNameOf.end()) return;
  if (auto referrers = fReferrers.find(name->second); referrers != fReferrers.end())
    into.insert(referrers->second.begin(), referrers->second.end());
}

}  // namespace layoria::preflight
