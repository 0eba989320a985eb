/*
 * Runs commands, records the state before and after what they change, and builds each database's
 * undo and redo steps from these records. ProcessCommand opens a frame; while the command runs,
 * WillChange saves the old state of each UID in the open frames. The finished record then goes to
 * the enclosing command, the open step or the database's history. Undo and Redo replay the records
 * in opposite orders, and RestoreRecordedState gives the command being replayed its snapshots.
 * Lazy notifications are held meanwhile, so each hold needs its release on the way out.
 */
#include "layoria/core/CommandProcessor.h"

#include <optional>

#include "host/core/DebugAssert.h"
#include "host/core/ErrorUtils.h"
#include "layoria/core/DataBase.h"
#include "layoria/core/RunContext.h"
#include "layoria/core/SubjectRegistry.h"

namespace layoria {

// An open sequence has no records of its own: it points to the list that was current when it began
// and remembers that list's length, so the records from fMark on are its own. fSequences owns it,
// which is why AddRef and Release do nothing, and a pointer to it is dead once it has ended or
// been aborted.
class CommandProcessor::Sequence final : public ICommandSequence {
public:
  Sequence(bool abortable, IDataBase* target, std::vector<CommandRecord>* container, std::size_t frameDepth,
           bool ownsStep)
      : fAbortable(abortable),
        fTarget(target),
        fContainer(container),
        fMark(container->size()),
        fFrameDepth(frameDepth),
        fOwnsStep(ownsStep) {}

  IZmUnknown* QueryInterface(InterfaceID iid) const override {
    return iid == IID_ICOMMANDSEQUENCE || iid == IID_IUNKNOWN ? const_cast<Sequence*>(this) : nullptr;
  }
  void AddRef() const override {}
  void Release() const override {}

  void SetName(const ZmString& name) override { fName = name; }
  ZmString GetName() const override { return fName; }
  void SetUndoTarget(IDataBase* db) override { fTarget = db; }
  IDataBase* GetUndoTarget() const override { return fTarget; }
  bool IsAbortable() const override { return fAbortable; }
  bool HasFailed() const override { return fFailed; }
  ErrorCode GetFirstError() const override { return fFirstError; }

  // The first failure wins, so that the end of the sequence reports the error that began the
  // trouble and not one that followed from it.
  void Fail(ErrorCode error) {
    if (fFailed) return;
    fFailed = true;
    fFirstError = error;
  }

  const bool fAbortable;
  ZmString fName;
  IDataBase* fTarget;
  bool fFailed = false;
  ErrorCode fFirstError = kSuccess;
  std::vector<CommandRecord>* const fContainer;  // where the records of its commands go
  const std::size_t fMark;                       // records before this index are not its own
  const std::size_t fFrameDepth;                 // running commands when it began
  const bool fOwnsStep;                          // the outermost sequence outside any command
};

CommandProcessor* CommandProcessor::Current() {
  RunContext* context = RunContext::Current();
  return context ? &context->GetCommands() : nullptr;
}

CommandProcessor::CommandProcessor() = default;
// Defined here because fSequences owns its elements through unique_ptr, and deleting them needs
// the full definition of Sequence.
CommandProcessor::~CommandProcessor() = default;

IZmUnknown* CommandProcessor::QueryInterface(InterfaceID iid) const {
  return iid == IID_ICOMMANDPROCESSOR || iid == IID_IUNKNOWN ? const_cast<CommandProcessor*>(this) : nullptr;
}

// A running command takes precedence over the open step: what it runs becomes part of its own
// record, even when a sequence is open around it.
std::vector<CommandRecord>& CommandProcessor::CurrentContainer() {
  return fFrames.empty() ? fOpenStep.fRecords : fFrames.back()->fRecord.fNested;
}

// Has to be called before the change, as the snapshot copies what is there now. Changes made
// outside a command are not recorded.
void CommandProcessor::WillChange(const DataBase& db, UID uid) {
  if (fFrames.empty()) return;
  SnapshotKey key{db.GetSerial(), uid};
  // An outer frame has everything an inner one has.
  if (fFrames.back()->fRecord.fBefore.count(key)) return;
  std::optional<BossSnapshot> snapshot;
  // One snapshot serves every frame that lacks the key. If a command changes UID 7 and then runs
  // another that changes it again, the outer frame keeps the state before both changes and the
  // inner one gets the state between them.
  for (Frame* frame : fFrames) {
    if (frame->fRecord.fBefore.count(key)) continue;
    if (!snapshot) snapshot = BossSnapshot::Take(db, uid);
    frame->fRecord.fBefore.emplace(key, *snapshot);
    if (frame->fRecord.fFirstChanged == 0) frame->fRecord.fFirstChanged = db.GetSerial();
  }
}

// The targets are plain pointers and must not outlive the database. Records may stay, since they
// name it by serial and RestoreSnapshots skips a serial that no longer leads to a database.
void CommandProcessor::ForgetDataBase(const DataBase* db) {
  fHistories.erase(db->GetSerial());
  if (fOpenStepTarget == db) fOpenStepTarget = nullptr;
  for (const std::unique_ptr<Sequence>& sequence : fSequences)
    if (sequence->fTarget == db) sequence->fTarget = nullptr;
}

void CommandProcessor::RestoreSnapshots(const SnapshotMap& snapshots) {
  for (const auto& [key, snapshot] : snapshots) {
    DataBase* db = DataBase::FromSerial(key.first);
    if (!db) continue;  // the database has gone
    snapshot.Restore(*db, key.second);
    db->SetModified(true);
  }
}

ErrorCode CommandProcessor::RestoreRecordedState(const ICommand* command, bool before) {
  if (fReplays.empty() || fReplays.back().fRecord->fCommand.get() != command) {
    ZmAssertFail("Command::Undo and Command::Redo only run while the processor undoes or redoes the command");
    return kFailure;
  }
  const CommandRecord& record = *fReplays.back().fRecord;
  RestoreSnapshots(before ? record.fBefore : record.fAfter);
  return kSuccess;
}

// Inner commands are undone first, last to first. The outer record's fBefore covers their changes
// as well, so when the command restores it last, the state from before the whole command stands.
void CommandProcessor::UndoRecord(const CommandRecord& record) {
  for (auto it = record.fNested.rbegin(); it != record.fNested.rend(); ++it) UndoRecord(*it);
  // This entry lets RestoreRecordedState accept the command, and while it is there no other
  // command or sequence can start.
  fReplays.push_back({&record});
  ErrorCode error = record.fCommand->Undo();
  fReplays.pop_back();
  ZmAssert(error == kSuccess, "CommandProcessor: a command failed to undo");
  record.fCommand->DoNotify();
}

void CommandProcessor::RedoRecord(const CommandRecord& record) {
  // Here too the inner ones come first, but in their original order; the outer fAfter was taken
  // once all of them had run.
  for (const CommandRecord& nested : record.fNested) RedoRecord(nested);
  fReplays.push_back({&record});
  ErrorCode error = record.fCommand->Redo();
  fReplays.pop_back();
  ZmAssert(error == kSuccess, "CommandProcessor: a command failed to redo");
  record.fCommand->DoNotify();
}

void CommandProcessor::RollBack(std::vector<CommandRecord>& records, std::size_t from) {
  // With 5 records and |from| 3, record 4 is undone, then record 3, and records 0 to 2 stay. Each
  // may build on the state its predecessor left, hence the order.
  for (std::size_t i = records.size(); i > from; --i) UndoRecord(records[i - 1]);
  records.erase(records.begin() + static_cast<std::ptrdiff_t>(from), records.end());
}

// The failing command's frame is already popped, so fFrames.size() is the depth it was called
// from. A failure inside a command at depth 1 leaves a sequence begun at depth 0 unmarked.
void CommandProcessor::MarkSequencesFailed(ErrorCode error) {
  // Only the sequences opened where the failing command ran learn of it; a
  // command that ran it may still recover.
  for (const std::unique_ptr<Sequence>& sequence : fSequences)
    if (sequence->fFrameDepth == fFrames.size()) sequence->Fail(error);
}

// The database the command names comes before the first one it changed. Null means that neither is
// known or still there.
DataBase* CommandProcessor::TargetOf(const CommandRecord& record) {
  if (DataBase* target = DataBase::From(record.fCommand->GetTargetDataBase())) return target;
  return record.fFirstChanged ? DataBase::FromSerial(record.fFirstChanged) : nullptr;
}

// A step goes to the history of one database, even if its commands changed several: |target| if
// given, otherwise that of the first record that has one.
void CommandProcessor::FinishStep(UndoStep step, IDataBase* target) {
  DataBase* db = DataBase::From(target);
  for (std::size_t i = 0; !db && i < step.fRecords.size(); ++i) db = TargetOf(step.fRecords[i]);
  if (!db) return;  // nothing persistent changed: nothing to undo
  if (step.fName.empty() && !step.fRecords.empty()) step.fName = step.fRecords.front().fCommand->GetName();
  fHistories[db->GetSerial()].Push(std::move(step));
}

void CommandProcessor::ClearRedoOf(const SnapshotMap& touched) {
  for (const auto& [key, snapshot] : touched) {
    auto it = fHistories.find(key.first);
    if (it != fHistories.end()) it->second.fRedo.clear();
  }
}

ErrorCode CommandProcessor::ProcessCommand(ICommand* command) {
  if (!command) {
    ZmAssertFail("CmdUtils::ProcessCommand: no command");
    ErrorUtils::ZmSetGlobalErrorCode(kInvalidParameterError);
    MarkSequencesFailed(kInvalidParameterError);
    return kInvalidParameterError;
  }
  if (!fReplays.empty()) {
    ZmAssertFail("CmdUtils::ProcessCommand: a command cannot run while another is undone or redone");
    ErrorUtils::ZmSetGlobalErrorCode(kFailure);
    return kFailure;
  }
  SubjectRegistry::HoldLazyNotifications();
  Frame frame;
  frame.fRecord.fCommand.reset(command, true);
  frame.fSequenceDepth = fSequences.size();
  fFrames.push_back(&frame);
  ErrorCode error = command->Do();
  // These sequences point into this frame's list of nested records, so they must be closed while
  // the frame is still in place.
  if (fSequences.size() > frame.fSequenceDepth) {
    ZmAssertFail("CmdUtils::ProcessCommand: the command left a command sequence open");
    EndSequencesAbove(frame.fSequenceDepth);
  }
  fFrames.pop_back();

  if (error != kSuccess) {
    // A failed command leaves nothing half done.
    RollBack(frame.fRecord.fNested, 0);
    // The failed command's own Undo is not called; its snapshots are put back directly, after the
    // commands it ran have been undone.
    RestoreSnapshots(frame.fRecord.fBefore);
    ErrorUtils::ZmSetGlobalErrorCode(error);
    MarkSequencesFailed(error);
    SubjectRegistry::ReleaseLazyNotifications();
    return error;
  }

  // Same keys as fBefore, so redo reaches all that undo reaches. For a boss made by the command,
  // fBefore says that none exists and fAfter holds its data: undo removes it and redo makes it
  // again.
  for (const auto& [key, before] : frame.fRecord.fBefore) {
    DataBase* db = DataBase::FromSerial(key.first);
    frame.fRecord.fAfter[key] = db ? BossSnapshot::Take(*db, key.second) : BossSnapshot();
  }
  command->DoNotify();

  // The record of a command that is not undoable is dropped. If it ran inside another command,
  // that one's snapshots still cover its changes.
  if (command->GetUndoability() == ICommand::Undoability::kUndoable) {
    if (!fFrames.empty() || !fSequences.empty()) {
      CurrentContainer().push_back(std::move(frame.fRecord));
    } else {
      // Worked out before the record is moved into the step.
      DataBase* target = TargetOf(frame.fRecord);
      UndoStep step;
      step.fName = command->GetName();
      step.fRecords.push_back(std::move(frame.fRecord));
      FinishStep(std::move(step), target);
    }
  } else if (fFrames.empty()) {
    // Redoing older steps would overwrite what this command did.
    ClearRedoOf(frame.fRecord.fAfter);
  }
  SubjectRegistry::ReleaseLazyNotifications();
  return kSuccess;
}

ICommandSequence* CommandProcessor::BeginCommandSequence(bool abortable, IDataBase* undoTarget) {
  if (!fReplays.empty()) {
    ZmAssertFail("CmdUtils::BeginCommandSequence: no sequence can begin while a command is undone or redone");
    return nullptr;
  }
  SubjectRegistry::HoldLazyNotifications();
  // Just the outermost sequence outside a command turns fOpenStep into an undo step. The others
  // add their records to a list that an enclosing sequence or command finishes.
  bool ownsStep = fFrames.empty() && fSequences.empty();
  if (ownsStep) {
    fOpenStep = UndoStep();
    fOpenStepTarget = nullptr;
  }
  fSequences.push_back(
      std::make_unique<Sequence>(abortable, undoTarget, &CurrentContainer(), fFrames.size(), ownsStep));
  return fSequences.back().get();
}

// Gives fSequences.size() for a sequence that is not open. The pointer is compared and not
// followed, since an ended sequence is already deleted.
std::size_t CommandProcessor::IndexOf(const ICommandSequence* sequence) const {
  for (std::size_t i = 0; i < fSequences.size(); ++i)
    if (fSequences[i].get() == sequence) return i;
  return fSequences.size();
}

void CommandProcessor::EndSequencesAbove(std::size_t depth) {
  while (fSequences.size() > depth) EndCommandSequence(fSequences.back().get());
}

ErrorCode CommandProcessor::EndCommandSequence(ICommandSequence* sequence) {
  std::size_t index = IndexOf(sequence);
  if (index == fSequences.size()) {
    ZmAssertFail("CmdUtils::EndCommandSequence: the sequence is not open");
    return kInvalidParameterError;
  }
  // Sequences close in reverse order of opening, so those begun later are ended first, each with
  // its own rollback and release.
  if (fSequences.size() > index + 1) {
    ZmAssertFail("CmdUtils::EndCommandSequence: a sequence begun inside it is still open");
    EndSequencesAbove(index + 1);
  }
  Sequence& open = *fSequences.back();
  ErrorCode result = kSuccess;
  // Without the abortable flag a failed sequence keeps what succeeded, and the result stays
  // kSuccess.
  if (open.fAbortable && open.fFailed) {
    RollBack(*open.fContainer, open.fMark);
    result = open.fFirstError;
  } else if (!open.fOwnsStep && open.fContainer == &fOpenStep.fRecords) {
    // An inner sequence names the step and its target when the outermost does not.
    if (fOpenStep.fName.empty()) fOpenStep.fName = open.fName;
    if (!fOpenStepTarget) fOpenStepTarget = open.fTarget;
  }
  // A rolled back inner sequence makes its enclosing sequences fail too.
  if (result != kSuccess)
    for (std::size_t i = 0; i + 1 < fSequences.size(); ++i)
      if (fSequences[i]->fFrameDepth == open.fFrameDepth) fSequences[i]->Fail(result);

  // Copied out because pop_back deletes the sequence that |open| refers to.
  const bool ownsStep = open.fOwnsStep;
  const ZmString name = open.fName;
  IDataBase* target = open.fTarget ? open.fTarget : fOpenStepTarget;
  fSequences.pop_back();
  if (ownsStep) {
    UndoStep step = std::move(fOpenStep);
    fOpenStep = UndoStep();
    fOpenStepTarget = nullptr;
    if (!name.empty()) step.fName = name;
    // After a complete rollback no record is left and no step is pushed, so the redo stack is not
    // emptied.
    if (!step.fRecords.empty()) FinishStep(std::move(step), target);
  }
  SubjectRegistry::ReleaseLazyNotifications();
  return result;
}

void CommandProcessor::AbortCommandSequence(ICommandSequence* sequence) {
  std::size_t index = IndexOf(sequence);
  if (index == fSequences.size()) {
    ZmAssertFail("CmdUtils::AbortCommandSequence: the sequence is not open");
    return;
  }
  while (fSequences.size() > index + 1) AbortCommandSequence(fSequences.back().get());
  Sequence& open = *fSequences.back();
  // Rolls back whether or not the sequence is abortable or has failed and, unlike
  // EndCommandSequence, does not mark the enclosing sequences as failed.
  RollBack(*open.fContainer, open.fMark);
  const bool ownsStep = open.fOwnsStep;
  fSequences.pop_back();
  if (ownsStep) {
    fOpenStep = UndoStep();
    fOpenStepTarget = nullptr;
  }
  SubjectRegistry::ReleaseLazyNotifications();
}

// Looks up without creating an entry, so that asking about a database leaves no empty history
// behind.
const CommandHistory* CommandProcessor::FindHistory(const IDataBase* db) const {
  const DataBase* host = dynamic_cast<const DataBase*>(db);
  if (!host) return nullptr;
  auto it = fHistories.find(host->GetSerial());
  return it == fHistories.end() ? nullptr : &it->second;
}

bool CommandProcessor::CanUndo(const IDataBase* db) const {
  const CommandHistory* history = FindHistory(db);
  return history && !history->fUndo.empty() && !IsProcessing();
}

bool CommandProcessor::CanRedo(const IDataBase* db) const {
  const CommandHistory* history = FindHistory(db);
  return history && !history->fRedo.empty() && !IsProcessing();
}

ErrorCode CommandProcessor::Undo(IDataBase* db) {
  DataBase* host = DataBase::From(db);
  if (!host) return kInvalidParameterError;
  if (IsProcessing() || !fReplays.empty()) return kFailure;
  auto it = fHistories.find(host->GetSerial());
  if (it == fHistories.end() || it->second.fUndo.empty()) return kFailure;
  UndoStep step = std::move(it->second.fUndo.back());
  it->second.fUndo.pop_back();
  SubjectRegistry::HoldLazyNotifications();
  for (auto record = step.fRecords.rbegin(); record != step.fRecords.rend(); ++record) UndoRecord(*record);
  // Looked up again by serial instead of through |it|: the commands' Undo and DoNotify have run
  // since, and an erased entry would have left |it| dangling.
  fHistories[host->GetSerial()].fRedo.push_back(std::move(step));
  host->SetModified(true);
  SubjectRegistry::ReleaseLazyNotifications();
  return kSuccess;
}

ErrorCode CommandProcessor::Redo(IDataBase* db) {
  DataBase* host = DataBase::From(db);
  if (!host) return kInvalidParameterError;
  if (IsProcessing() || !fReplays.empty()) return kFailure;
  auto it = fHistories.find(host->GetSerial());
  if (it == fHistories.end() || it->second.fRedo.empty()) return kFailure;
  UndoStep step = std::move(it->second.fRedo.back());
  it->second.fRedo.pop_back();
  SubjectRegistry::HoldLazyNotifications();
  for (const CommandRecord& record : step.fRecords) RedoRecord(record);
  // Added directly, because Push would empty the redo stack and lose the steps still waiting
  // there.
  fHistories[host->GetSerial()].fUndo.push_back(std::move(step));
  host->SetModified(true);
  SubjectRegistry::ReleaseLazyNotifications();
  return kSuccess;
}

ZmString CommandProcessor::GetUndoName(const IDataBase* db) const {
  const CommandHistory* history = FindHistory(db);
  return history && !history->fUndo.empty() ? history->fUndo.back().fName : ZmString();
}

ZmString CommandProcessor::GetRedoName(const IDataBase* db) const {
  const CommandHistory* history = FindHistory(db);
  return history && !history->fRedo.empty() ? history->fRedo.back().fName : ZmString();
}

int32 CommandProcessor::CountUndoSteps(const IDataBase* db) const {
  const CommandHistory* history = FindHistory(db);
  return history ? static_cast<int32>(history->fUndo.size()) : 0;
}

int32 CommandProcessor::CountRedoSteps(const IDataBase* db) const {
  const CommandHistory* history = FindHistory(db);
  return history ? static_cast<int32>(history->fRedo.size()) : 0;
}

void CommandProcessor::ClearHistory(IDataBase* db) {
  // Erasing the entry drops both stacks at once; the next FinishStep for this database starts a
  // new one.
  if (DataBase* host = DataBase::From(db)) fHistories.erase(host->GetSerial());
}

}  // namespace layoria
