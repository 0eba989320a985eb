// Commands, sequences, undo and redo, rollback and the global error code.
#include <gmock/gmock.h>

#include "host/core/AutoUndoSequencePtr.h"
#include "host/core/CmdUtils.h"
#include "host/core/ErrorUtils.h"
#include "host/core/UIDRef.h"
#include "layoria/core/DataBase.h"
#include "tests/core_services/CoreServicesFixture.h"

namespace core_services_test {
namespace {

// Each test gets one database with two value bosses. Both start at 0, the default of TestValue, so
// {0, 0} stands for "everything undone" in all tests below.
class CommandTest : public CoreServicesTest {
protected:
  void SetUp() override {
    // The base class comes first because NewUID needs a running object model in which kValueBoss
    // is defined.
    CoreServicesTest::SetUp();
    fDB = std::make_unique<layoria::DataBase>(WideString("doc"));
    fFirst = fDB->NewUID(kValueBoss);
    fSecond = fDB->NewUID(kValueBoss);
    ASSERT_NE(fFirst, kInvalidUID);
    // Creating a boss marks the database modified. The flag is cleared here so that a later
    // IsModified can only come from the command under test.
    fDB->SetModified(false);
  }
  void TearDown() override {
    // The database and its bosses go while the object model that made them is still there; the
    // base TearDown then destroys the model.
    fDB.reset();
    CoreServicesTest::TearDown();
  }
  ICommandProcessor* Processor() { return CmdUtils::GetCommandProcessor(); }
  // Reads the first boss, then the second. A boss that no longer exists shows up as -1, so it
  // cannot be mistaken for an undone value of 0.
  std::vector<int32> Values() { return {ValueOf(fDB.get(), fFirst), ValueOf(fDB.get(), fSecond)}; }
  UIDList Both() {
    UIDList items(fDB.get(), fFirst);
    items.Append(fSecond);
    return items;
  }

  std::unique_ptr<layoria::DataBase> fDB;
  UID fFirst = kInvalidUID;
  UID fSecond = kInvalidUID;
};

TEST_F(CommandTest, ACommandIsOneUndoStepThatUndoesAndRedoes) {
  // SetUp made two bosses outside a command, and that leaves nothing to undo.
  EXPECT_FALSE(Processor()->CanUndo(fDB.get()));
  ASSERT_EQ(SetValues(Both(), 5), kSuccess);
  EXPECT_EQ(Values(), (std::vector<int32>{5, 5}));
  EXPECT_TRUE(fDB->IsModified());
  EXPECT_TRUE(Processor()->CanUndo(fDB.get()));
  // The name is the one the SetValueCmd constructor sets. One command over two items gives one
  // step, not one per item.
  EXPECT_EQ(Processor()->GetUndoName(fDB.get()), ZmString("kSetValueCmd"));

  ASSERT_EQ(Processor()->Undo(fDB.get()), kSuccess);
  EXPECT_EQ(Values(), (std::vector<int32>{0, 0}));
  EXPECT_FALSE(Processor()->CanUndo(fDB.get()));
  EXPECT_EQ(Processor()->GetRedoName(fDB.get()), ZmString("kSetValueCmd"));
  // Undo with an empty history answers kFailure and is not an assertion or a crash; the redo step
  // stays available for the next check.
  EXPECT_EQ(Processor()->Undo(fDB.get()), kFailure) << "nothing left to undo";

  ASSERT_EQ(Processor()->Redo(fDB.get()), kSuccess);
  EXPECT_EQ(Values(), (std::vector<int32>{5, 5}));
  EXPECT_EQ(Processor()->CountRedoSteps(fDB.get()), 0);

  // A new command after an undo takes away the redo step.
  Processor()->Undo(fDB.get());
  // The undo left {0, 0} and a redo step to {5, 5}. Setting only the first boss to 9 gives {9, 0};
  // the second stays at 0 because the dropped redo step no longer applies.
  SetValues(UIDList(fDB.get(), fFirst), 9);
  EXPECT_FALSE(Processor()->CanRedo(fDB.get()));
  EXPECT_EQ(Values(), (std::vector<int32>{9, 0}));
}

TEST_F(CommandTest, ANamedSequenceIsOneUndoStep) {
  ICommandSequence* sequence = CmdUtils::BeginCommandSequence();
  ASSERT_NE(sequence, nullptr);
  sequence->SetName("kTwoChanges");
  // The first boss is changed twice, to 1 and then to 3. Undo must go back to 0 and not stop at 1,
  // and redo must end at 3, so the step has to keep the oldest and the newest state.
  SetValues(UIDList(fDB.get(), fFirst), 1);
  SetValues(UIDList(fDB.get(), fSecond), 2);
  SetValues(UIDList(fDB.get(), fFirst), 3);
  EXPECT_FALSE(Processor()->CanUndo(fDB.get())) << "no undo while the sequence is open";
  // Only ending the sequence turns the three commands into a step, which is why the count is taken
  // after this call.
  EXPECT_EQ(CmdUtils::EndCommandSequence(sequence), kSuccess);

  EXPECT_EQ(Processor()->CountUndoSteps(fDB.get()), 1);
  EXPECT_EQ(Processor()->GetUndoName(fDB.get()), ZmString("kTwoChanges"));
  ASSERT_EQ(Processor()->Undo(fDB.get()), kSuccess);
  EXPECT_EQ(Values(), (std::vector<int32>{0, 0}));
  ASSERT_EQ(Processor()->Redo(fDB.get()), kSuccess);
  EXPECT_EQ(Values(), (std::vector<int32>{3, 2}));
}

TEST_F(CommandTest, NestedSequencesAndAutoUndoSequencePtrMakeOneStep) {
  {
    // The inner pointer is given no database and the outer one is. The step still lands in fDB,
    // since the commands run inside them change bosses there.
    AutoUndoSequencePtr outer(fDB.get());
    SetValues(UIDList(fDB.get(), fFirst), 1);
    {
      AutoUndoSequencePtr inner;
      inner->SetName("kInner");
      SetValues(UIDList(fDB.get(), fSecond), 2);
    }
    // The inner sequence has ended here, but the outer one is still open, so no step exists yet.
    EXPECT_EQ(Processor()->CountUndoSteps(fDB.get()), 0);
  }
  EXPECT_EQ(Processor()->CountUndoSteps(fDB.get()), 1);
  // With no name on the outer sequence, the step takes the name of the sequence nested in it, and
  // not the name of a command that ran.
  EXPECT_EQ(Processor()->GetUndoName(fDB.get()), ZmString("kInner")) << "the outer sequence has no name";
  Processor()->Undo(fDB.get());
  EXPECT_EQ(Values(), (std::vector<int32>{0, 0}));
}

TEST_F(CommandTest, ACommandRunByAnotherIsUndoneWithIt) {
  InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kSetTwiceCmdBoss));
  auto* twice = dynamic_cast<SetTwiceCmd*>(command.get());
  twice->SetItemList(Both());
  // SetTwiceCmd::Do sets both items to 4 and then to 8 through two nested commands. The result is
  // {8, 8}, and a single undo must pass over the 4 and return to 0.
  twice->fFirst = 4;
  twice->fSecond = 8;
  ASSERT_EQ(CmdUtils::ProcessCommand(command.get()), kSuccess);
  EXPECT_EQ(Values(), (std::vector<int32>{8, 8}));
  EXPECT_EQ(Processor()->CountUndoSteps(fDB.get()), 1);
  // The step carries the name of the outer command; the nested kSetValueCmd steps are not seen on
  // their own.
  EXPECT_EQ(Processor()->GetUndoName(fDB.get()), ZmString("kSetTwiceCmd"));
  Processor()->Undo(fDB.get());
  EXPECT_EQ(Values(), (std::vector<int32>{0, 0}));
  Processor()->Redo(fDB.get());
  EXPECT_EQ(Values(), (std::vector<int32>{8, 8}));
}

TEST_F(CommandTest, NewAndDeletedUIDsComeAndGoWithUndoAndRedo) {
  InterfacePtr<ICommand> make(CmdUtils::CreateCommand(kNewValueCmdBoss));
  auto* newValue = dynamic_cast<NewValueCmd*>(make.get());
  // This command has no item list to take a database from, so the target must be set before it is
  // processed.
  newValue->fDataBase = fDB.get();
  newValue->fValue = 17;
  ASSERT_EQ(CmdUtils::ProcessCommand(make.get()), kSuccess);
  // Do fills fMadeUID, so it is read only after processing. The copy is then used to show that
  // redo brings back the same UID instead of handing out a new one.
  UID made = newValue->fMadeUID;
  EXPECT_EQ(ValueOf(fDB.get(), made), 17);
  Processor()->Undo(fDB.get());
  EXPECT_FALSE(UIDRef(fDB.get(), made).ExistsInDB());
  Processor()->Redo(fDB.get());
  EXPECT_EQ(ValueOf(fDB.get(), made), 17) << "made again under the same UID, with its data";

  InterfacePtr<ICommand> remove(CmdUtils::CreateCommand(kDeleteValueCmdBoss));
  remove->SetItemList(UIDList(fDB.get(), made));
  ASSERT_EQ(CmdUtils::ProcessCommand(remove.get()), kSuccess);
  // Deleting through a command takes the UID out of the database, but enough is recorded for the
  // undo below to restore both the class and the value 17.
  EXPECT_FALSE(fDB->IsValidUID(made));
  Processor()->Undo(fDB.get());
  EXPECT_EQ(fDB->GetClass(made), kValueBoss);
  EXPECT_EQ(ValueOf(fDB.get(), made), 17);
  // The restored boss is asked for its own reference, which shows that it knows its database and
  // UID again and is not only listed there.
  EXPECT_EQ(GetUIDRef(InterfacePtr<IZmUnknown>(fDB->Instantiate(made, IID_IUNKNOWN)).get()), UIDRef(fDB.get(), made));
}

// A failing command, alone or in each kind of sequence: what stays, what
// the caller is told, and what undo then finds.
struct FailureCase {
  // Becomes the last part of the test's name, so it must be unique among the cases and hold only
  // letters, digits or underscores.
  const char* fName;
  // Selects the branch of the switch in the test body: how the failing command is wrapped, or, for
  // kAbortedByCaller, that no command fails and the caller gives up.
  enum Grouping { kAlone, kPlainSequence, kAbortableSequence, kAbortedByCaller, kInsideAnotherCommand } fGrouping;
  std::vector<int32> fValuesAfter;
  ErrorCode fEndResult;  // what ending the sequence (or the outer command) answers
  // Steps left in the history afterwards. Anything above 0 also makes the test undo once and
  // expect {0, 0}.
  int32 fUndoSteps;
};

class CommandFailureTest : public CommandTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(CommandFailureTest, FailuresLeaveNothingHalfDone) {
  const FailureCase& c = GetParam();
  ErrorCode end = kSuccess;
  switch (c.fGrouping) {
    case FailureCase::kAlone:
      // SetValueCmd writes 6 first and then returns kFormatError, so there is a real change to
      // take back. Seeing 0 afterwards proves the rollback.
      end = SetValues(UIDList(fDB.get(), fFirst), 6, kFormatError);
      break;
    case FailureCase::kPlainSequence:
    case FailureCase::kAbortableSequence:
    case FailureCase::kAbortedByCaller: {
      // Both kinds of sequence run the same commands below; only the way they begin differs, and
      // with it what a failure does to the commands before it.
      ICommandSequence* sequence = c.fGrouping == FailureCase::kPlainSequence ? CmdUtils::BeginCommandSequence()
                                                                              : CmdUtils::BeginAbortableCmdSeq();
      EXPECT_EQ(SetValues(UIDList(fDB.get(), fFirst), 1), kSuccess);
      if (c.fGrouping == FailureCase::kAbortedByCaller) {
        // Aborting returns no result, so end keeps its initial kSuccess, which is what the
        // "aborted" row expects. The value 1 set just before is taken back.
        CmdUtils::AbortCommandSequence(sequence);
        break;
      }
      // The second boss briefly holds 6. In the plain sequence the result is {1, 0}: the failing
      // command undoes its own change, while the earlier one survives.
      EXPECT_EQ(SetValues(UIDList(fDB.get(), fSecond), 6, kFormatError), kFormatError);
      // The sequence knows of the failure before it is ended, in the plain kind too, although
      // ending that kind still answers kSuccess.
      EXPECT_TRUE(sequence->HasFailed());
      end = CmdUtils::EndCommandSequence(sequence);
      break;
    }
    case FailureCase::kInsideAnotherCommand: {
      InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kSetTwiceCmdBoss));
      auto* twice = dynamic_cast<SetTwiceCmd*>(command.get());
      twice->SetItemList(Both());
      twice->fFirst = 1;
      twice->fSecond = 6;
      // The nested command that sets 1 succeeds and the one that sets 6 fails. SetTwiceCmd::Do
      // passes that error on, and the outer failure takes back both, giving {0, 0}.
      twice->fSecondFails = kFormatError;
      end = CmdUtils::ProcessCommand(command.get());
      break;
    }
  }
  EXPECT_EQ(Values(), c.fValuesAfter);
  EXPECT_EQ(end, c.fEndResult);
  EXPECT_EQ(Processor()->CountUndoSteps(fDB.get()), c.fUndoSteps);
  // The global code keeps the failure even where ending the plain sequence answered kSuccess. In
  // the aborted case no command failed, so nothing was set.
  EXPECT_EQ(ErrorUtils::ZmGetGlobalErrorCode(), c.fGrouping == FailureCase::kAbortedByCaller ? kSuccess : kFormatError);
  // A failure or abort must not leave the processor believing that a command is still running.
  EXPECT_FALSE(Processor()->IsProcessing());
  // Only the plain row gets here: its one step holds the first boss's change from 0 to 1.
  if (c.fUndoSteps > 0) {
    Processor()->Undo(fDB.get());
    EXPECT_EQ(Values(), (std::vector<int32>{0, 0}));
  }
}

// Each row gives name, grouping, values afterwards, end result and number of undo steps, in the
// order of the fields of FailureCase.
INSTANTIATE_TEST_SUITE_P(
    Groupings, CommandFailureTest,
    ::testing::Values(FailureCase{"alone", FailureCase::kAlone, {0, 0}, kFormatError, 0},
                      // What succeeded before the failure stays, as one step.
                      FailureCase{"plain", FailureCase::kPlainSequence, {1, 0}, kSuccess, 1},
                      FailureCase{"abortable", FailureCase::kAbortableSequence, {0, 0}, kFormatError, 0},
                      FailureCase{"aborted", FailureCase::kAbortedByCaller, {0, 0}, kSuccess, 0},
                      FailureCase{"nested", FailureCase::kInsideAnotherCommand, {0, 0}, kFormatError, 0}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.fName); });

TEST_F(CommandTest, TheGlobalErrorCodeStaysUntilCleared) {
  EXPECT_EQ(ErrorUtils::ZmGetGlobalErrorCode(), kSuccess);
  // No boss has UID 999, so SetValueCmd::Do finds no value to set and answers kNotFoundError. The
  // processor copies that result into the global code.
  EXPECT_EQ(SetValues(UIDList(fDB.get(), 999), 1), kNotFoundError);
  EXPECT_EQ(ErrorUtils::ZmGetGlobalErrorCode(), kNotFoundError);
  EXPECT_EQ(SetValues(UIDList(fDB.get(), fFirst), 1), kSuccess);
  EXPECT_EQ(ErrorUtils::ZmGetGlobalErrorCode(), kNotFoundError) << "a success does not hide the earlier failure";
  // Setting kSuccess by hand is what clears the code; the successful command above did not.
  ErrorUtils::ZmSetGlobalErrorCode(kSuccess);
  EXPECT_EQ(ErrorUtils::ZmGetGlobalErrorCode(), kSuccess);
  EXPECT_EQ(CmdUtils::ProcessCommand(nullptr), kInvalidParameterError);
  EXPECT_EQ(ErrorUtils::ZmGetGlobalErrorCode(), kInvalidParameterError);
}

TEST_F(CommandTest, UndoWaitsForTheOpenSequenceAndHistoryDiesWithItsDataBase) {
  SetValues(UIDList(fDB.get(), fFirst), 1);
  ICommandSequence* sequence = CmdUtils::BeginCommandSequence();
  // There is a step from the command above, but it cannot be undone while a sequence is open, so
  // the value stays 1.
  EXPECT_EQ(Processor()->Undo(fDB.get()), kFailure);
  EXPECT_EQ(ValueOf(fDB.get(), fFirst), 1);
  CmdUtils::EndCommandSequence(sequence);
  EXPECT_EQ(CmdUtils::EndCommandSequence(sequence), kInvalidParameterError) << "ended twice";

  // A not undoable command runs but adds no step.
  InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kSetValueCmdBoss));
  // SetValues cannot be used here, because the undoability has to be changed between creating the
  // command and processing it.
  dynamic_cast<SetValueCmd*>(command.get())->fValue = 3;
  command->SetItemList(UIDList(fDB.get(), fSecond));
  command->SetUndoability(ICommand::Undoability::kNotUndoable);
  EXPECT_EQ(CmdUtils::ProcessCommand(command.get()), kSuccess);
  // The one step is still the first command's. Neither the empty sequence nor the command that is
  // not undoable added another.
  EXPECT_EQ(Processor()->CountUndoSteps(fDB.get()), 1);
  EXPECT_EQ(ValueOf(fDB.get(), fSecond), 3);

  fDB.reset();  // the history goes with the database; nothing dangles
  layoria::DataBase other(WideString("other"));
  EXPECT_FALSE(Processor()->CanUndo(&other));
}

}  // namespace
}  // namespace core_services_test
