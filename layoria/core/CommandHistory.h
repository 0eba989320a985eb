// The undo and redo steps of one database, and what a step is made of.
#pragma once

#include <cstddef>
#include <map>
#include <utility>
#include <vector>

#include "host/core/ICommand.h"
#include "host/core/InterfacePtr.h"
#include "layoria/core/BossSnapshot.h"

namespace layoria {

// A UID of a database, the database named by its serial (DataBase::GetSerial).
using SnapshotKey = std::pair<uint64, UID>;
using SnapshotMap = std::map<SnapshotKey, BossSnapshot>;

// One processed command: the state of everything it (and the commands it
// ran) changed, before and after, and those inner commands.
struct CommandRecord {
  InterfacePtr<ICommand> fCommand;
  SnapshotMap fBefore;
  SnapshotMap fAfter;
  uint64 fFirstChanged = 0;  // serial of the first database it changed
  std::vector<CommandRecord> fNested;
};

struct UndoStep {
  ZmString fName;
  std::vector<CommandRecord> fRecords;
};

class CommandHistory {
public:
  // Steps beyond this many are forgotten, oldest first.
  static constexpr std::size_t kMaxSteps = 100;

  // A new step: it goes on the undo stack and the redo stack is emptied.
  void Push(UndoStep step) {
    fUndo.push_back(std::move(step));
    if (fUndo.size() > kMaxSteps) fUndo.erase(fUndo.begin());
    fRedo.clear();
  }
  void Clear() {
    fUndo.clear();
    fRedo.clear();
  }

  std::vector<UndoStep> fUndo;  // the last is undone first
  std::vector<UndoStep> fRedo;  // the last is redone first
};

}  // namespace layoria
