// The host's command processor: runs commands, records what they change
// (PreDirty, new and deleted UIDs) and keeps the undo history of every
// database. The run's context owns one (RunContext::GetCommands); the host's
// main thread uses it.
//
// A command's Do runs inside a frame; every change it announces is
// snapshotted (before) in that frame and in every frame around it. A
// failing command is rolled back. A command run by another command becomes
// part of that command's record; a command run inside a sequence becomes part
// of the sequence's step; otherwise it is a step of its own.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "host/core/ICommandProcessor.h"
#include "host/core/ICommandSequence.h"
#include "layoria/core/CommandHistory.h"

namespace layoria {

class DataBase;

class CommandProcessor final : public ICommandProcessor {
public:
  CommandProcessor();
  ~CommandProcessor() override;

  // The running context's processor, or null.
  static CommandProcessor* Current();

  IZmUnknown* QueryInterface(InterfaceID iid) const override;
  void AddRef() const override {}
  void Release() const override {}

  ErrorCode ProcessCommand(ICommand* command) override;
  ICommandSequence* BeginCommandSequence(bool abortable, IDataBase* undoTarget) override;
  ErrorCode EndCommandSequence(ICommandSequence* sequence) override;
  void AbortCommandSequence(ICommandSequence* sequence) override;
  bool CanUndo(const IDataBase* db) const override;
  bool CanRedo(const IDataBase* db) const override;
  ErrorCode Undo(IDataBase* db) override;
  ErrorCode Redo(IDataBase* db) override;
  ZmString GetUndoName(const IDataBase* db) const override;
  ZmString GetRedoName(const IDataBase* db) const override;
  int32 CountUndoSteps(const IDataBase* db) const override;
  int32 CountRedoSteps(const IDataBase* db) const override;
  void ClearHistory(IDataBase* db) override;
  bool IsProcessing() const override { return !fFrames.empty() || !fSequences.empty(); }

  // |uid| of |db| is about to change (PreDirty, NewUID, DeleteUID): its
  // current state is recorded in every running command that has not yet
  // recorded it.
  void WillChange(const DataBase& db, UID uid);
  // The database is going away: its history goes with it.
  void ForgetDataBase(const DataBase* db);
  // Every history goes (their commands may belong to a plug-in that is
  // about to unload).
  void ForgetAllHistories() { fHistories.clear(); }

  // The default Undo and Redo of Command: put back the recorded state of
  // |command|, which must be the one being undone or redone.
  ErrorCode RestoreRecordedState(const ICommand* command, bool before);

private:
  class Sequence;
  struct Frame {
    CommandRecord fRecord;
    std::size_t fSequenceDepth = 0;  // open sequences when the command started
  };
  struct Replay {
    const CommandRecord* fRecord = nullptr;
  };

  std::vector<CommandRecord>& CurrentContainer();
  void MarkSequencesFailed(ErrorCode error);
  void EndSequencesAbove(std::size_t depth);
  void RollBack(std::vector<CommandRecord>& records, std::size_t from);
  void UndoRecord(const CommandRecord& record);
  void RedoRecord(const CommandRecord& record);
  static void RestoreSnapshots(const SnapshotMap& snapshots);
  static DataBase* TargetOf(const CommandRecord& record);
  void FinishStep(UndoStep step, IDataBase* target);
  void ClearRedoOf(const SnapshotMap& touched);
  std::size_t IndexOf(const ICommandSequence* sequence) const;
  const CommandHistory* FindHistory(const IDataBase* db) const;

  std::vector<Frame*> fFrames;                      // running commands, innermost last
  std::vector<std::unique_ptr<Sequence>> fSequences;  // open sequences, innermost last
  UndoStep fOpenStep;                               // what the outermost sequence collects
  IDataBase* fOpenStepTarget = nullptr;             // the first undo target an inner sequence named
  std::vector<Replay> fReplays;                     // records being undone or redone
  std::map<uint64, CommandHistory> fHistories;      // by database serial
};

}  // namespace layoria
