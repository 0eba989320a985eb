// What a lazy observer learns about the changes it was not told of one by
// one: every change ID broadcast on the protocol since its last LazyUpdate,
// in the order of their first broadcast, each once.
#pragma once

#include <algorithm>
#include <vector>

#include "host/core/ZmTypes.h"

class LazyNotificationData {
public:
  void AddChange(ChangeID change) {
    if (!HasChange(change)) fChanges.push_back(change);
  }
  bool HasChange(ChangeID change) const { return std::find(fChanges.begin(), fChanges.end(), change) != fChanges.end(); }
  const std::vector<ChangeID>& GetChanges() const { return fChanges; }

private:
  std::vector<ChangeID> fChanges;
};
