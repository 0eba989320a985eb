// How frames' findings hang together beyond the frame itself: text flows
// from frame to frame along threads, and a thread is laid out as one story,
// so what each of its frames shows depends on every frame of it; and a cross
// reference's finding depends on the text frame its target names. Kept
// between checks (it holds no pointer into the model) so that a re-check
// after an edit re-runs the rules on every frame the edit can change.
#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "host/core/ZmTypes.h"
#include "layoria/doc/model/Document.h"

namespace layoria::preflight {

class FrameLinks {
public:
  // Also keeps which frames name which targets, and the names of the text
  // frames (only the rules that read cross references need them).
  void KeepReferences() { fReferences = true; }
  bool KeepsReferences() const { return fReferences; }

  // Records the links of frame |id| as it is now; null: it is gone.
  void Set(uint32 id, const doc::Frame* frame);
  // The same for a frame not recorded yet.
  void Add(uint32 id, const doc::Frame& frame);
  // Adds to |into| the frames whose findings may depend on frame |id|, as
  // recorded now: every frame of its thread (threads that loop or meet are
  // taken whole), and the frames whose references name its name.
  void AddLinked(uint32 id, std::unordered_set<uint32>& into) const;

private:
  std::unordered_map<uint32, uint32> fNext;                   // frame -> the frame its text continues in
  std::unordered_map<uint32, std::vector<uint32>> fPrevious;  // frame -> the frames continuing in it
  bool fReferences = false;
  std::unordered_map<uint32, std::string> fNameOf;  // frames with text and a name
  std::unordered_map<uint32, std::vector<std::string>> fTargetsOf;  // frame -> the targets it names
  std::unordered_map<std::string, std::unordered_set<uint32>> fReferrers;  // target -> frames naming it
};

}  // namespace layoria::preflight
