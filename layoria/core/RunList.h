// A list of objects that others own, kept for one run (the installed idle
// tasks, the document listeners): a registry kind of its own for each T.
//
//   using IdleTaskList = RunList<IdleTask>;
//   LAYORIA_RUN_REGISTRY(IdleTaskList, RunRank::kUserInterface);
//   IdleTaskList::AddToRunning(task, "IdleTasks::Install");
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "host/core/DebugAssert.h"
#include "layoria/core/RunContext.h"

namespace layoria {

template <class T>
class RunList final : public RunRegistry {
public:
  // The running context's list, or null.
  static RunList* Current() { return RunContext::Find<RunList>(); }

  // The running list's face: without a running host nothing is added (an
  // assertion names |caller|), nothing is there and nothing is removed.
  static void AddToRunning(T* item, const char* caller) {
    RunList* list = Current();
    if (!item) return;
    if (!list) {
      ZmAssertFail(std::string(caller) + ": no host runs");
      return;
    }
    list->Add(item);
  }
  static void RemoveFromRunning(const T* item) {
    if (RunList* list = Current()) list->Remove(item);
  }
  static bool RunningContains(const T* item) {
    const RunList* list = Current();
    return list && list->Contains(item);
  }
  // A copy: whoever walks it may add and remove meanwhile.
  static std::vector<T*> RunningItems() {
    const RunList* list = Current();
    return list ? list->fItems : std::vector<T*>();
  }

  // At the end; nothing when it is there already.
  void Add(T* item) {
    if (!Contains(item)) fItems.push_back(item);
  }
  void Remove(const T* item) { std::erase(fItems, item); }
  bool Contains(const T* item) const { return std::find(fItems.begin(), fItems.end(), item) != fItems.end(); }

private:
  std::vector<T*> fItems;  // not owned, in the order they were added
};

}  // namespace layoria
