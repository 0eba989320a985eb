// Document processes: the processing states 0 to 5 in idle steps, the stamp
// that changes with every change of state or results and at no other time,
// re-runs, preflight on and off, and finding processes.
#include "PreflightTestFixture.h"

#include "host/preflight/IPreflightProcessManager.h"
#include "host/preflight/IPreflightRuleInfo.h"
#include "host/preflight/IPreflightRuleList.h"
#include "host/preflight/PreflightCmdUtils.h"

namespace preflight_engine_test {
namespace {

class ProcessTest : public PreflightEngineTest {
protected:
  // How many rules the built-in profile (the first of the application's
  // list) turns on: each takes one visiting step.
  int32 RulesOnInTheBuiltInProfile() const {
    InterfacePtr<IPreflightProfile> profile(AppProfiles()->QueryNthProfile(0));
    InterfacePtr<IPreflightRuleList> rules(profile->QueryRuleList());
    int32 on = 0;
    for (int32 n = 0; n < rules->GetRuleCount(); ++n)
      if (InterfacePtr<IPreflightRuleInfo>(rules->QueryNthRule(n))->IsOn()) ++on;
    return on;
  }
};

struct Observation {
  uint32 fState;
  uint32 fStamp;
};

Observation Observe(const IPreflightProcess* process) {
  return {process->GetProcessingState(), process->GetStamp()};
}

TEST_F(ProcessTest, IdleStepsThroughTheStatesAndTheStampFollowsEveryChange) {
  OpenDocument& document = Open(ProblemDocument());
  InterfacePtr<IPreflightProcess> process(ProcessOf(document));
  ASSERT_TRUE(process);
  RecordingObserver observer;
  observer.Follow(Engine().GetManagerBoss(), {IID_IPREFLIGHTPROCESSMANAGER});

  std::vector<Observation> seen{Observe(process.get())};
  while (Engine().Idle()) seen.push_back(Observe(process.get()));
  seen.push_back(Observe(process.get()));

  // Waiting, composition, expanding, then one visiting step per rule that is
  // on in the built-in profile, then complete.
  std::vector<uint32> expected{1, 2, 3};
  expected.insert(expected.end(), RulesOnInTheBuiltInProfile(), 4);
  expected.push_back(5);
  ASSERT_EQ(seen.size(), expected.size());
  int32 stateChanges = 0;
  for (std::size_t i = 0; i < seen.size(); ++i) {
    EXPECT_EQ(seen[i].fState, expected[i]) << "step " << i;
    if (i == 0) continue;
    const bool stateChanged = seen[i].fState != seen[i - 1].fState;
    EXPECT_EQ(seen[i].fStamp != seen[i - 1].fStamp, stateChanged) << "step " << i;
    stateChanges += stateChanged;
  }
  EXPECT_EQ(observer.Count(kPreflightProcessChangedMsg, IID_IPREFLIGHTPROCESSMANAGER), stateChanges);

  // Settled: more idle time changes nothing.
  const uint32 stamp = process->GetStamp();
  observer.fEntries.clear();
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(Engine().Idle());
  EXPECT_EQ(process->GetStamp(), stamp);
  EXPECT_TRUE(observer.fEntries.empty());
}

TEST_F(ProcessTest, ResultsExistOnlyWhenComplete) {
  OpenDocument& document = Open(ProblemDocument());
  InterfacePtr<IPreflightProcess> process(ProcessOf(document));
  for (int step = 0; process->GetProcessingState() != kPreflightResultsComplete; ++step) {
    EXPECT_FALSE(InterfacePtr<IPreflightResults>(process->QueryResults())) << "state " << process->GetProcessingState();
    ASSERT_LT(step, RulesOnInTheBuiltInProfile() + 4);
    Engine().Idle();
  }
  InterfacePtr<IPreflightResults> results(process->QueryResults());
  ASSERT_TRUE(results);
  EXPECT_EQ(results->CountErrors(results->GetRootRecordID()), 4);
  EXPECT_EQ(results->GetResultsDataBase(), document.DB());
}

TEST_F(ProcessTest, ChangesStartARunAgainButOnlyWhenTheInputsChanged) {
  OpenDocument& document = Open(ProblemDocument());
  InterfacePtr<IPreflightProcess> process(ProcessOf(document));
  Engine().RunUntilSettled();
  ASSERT_EQ(process->GetProcessingState(), kPreflightResultsComplete);

  // The document changes: a new run, a new stamp.
  uint32 stamp = process->GetStamp();
  Engine().DocumentChanged(document.DB());
  EXPECT_EQ(process->GetProcessingState(), kPreflightWaiting);
  EXPECT_NE(process->GetStamp(), stamp);
  // A second change while still waiting keeps state and stamp.
  stamp = process->GetStamp();
  Engine().DocumentChanged(document.DB());
  EXPECT_EQ(process->GetStamp(), stamp);
  Engine().RunUntilSettled();

  // Options that do not change the check's inputs leave the results alone ...
  stamp = process->GetStamp();
  InterfacePtr<IPreflightOptions> same(CreateObject2<IPreflightOptions>(kPreflightOptionsBoss));
  same->CopyOptions(OptionsOf(document).get());
  EXPECT_EQ(PreflightCmdUtils::SetDocumentOptions(document.DB(), same.get()), kSuccess);
  Engine().RunUntilSettled();
  EXPECT_EQ(process->GetStamp(), stamp);
  // ... and so does a change of a profile the document is not checked with.
  ASSERT_EQ(PreflightCmdUtils::CreateProfile(ZmString("Other", ZmString::kNoTranslate), ZmString()), kSuccess);
  Engine().RunUntilSettled();
  EXPECT_EQ(process->GetStamp(), stamp);

  // A change of the profile in use runs the check again, even one made
  // through the profile's own setters rather than a command.
  InterfacePtr<IPreflightProfile> builtIn(AppProfile(kDefaultProfileNameKey));
  InterfacePtr<IPreflightRuleList> rules(builtIn->QueryRuleList());
  InterfacePtr<IPreflightRuleInfo> resolution(rules->QueryRule(WideString("LYPF_ImageResolution")));
  ASSERT_TRUE(resolution);
  resolution->SetRuleState(kPreflightRuleOn);
  Engine().FlushChanges();
  EXPECT_EQ(process->GetProcessingState(), kPreflightWaiting);
  EXPECT_NE(process->GetStamp(), stamp);
  Engine().RunUntilSettled();
  InterfacePtr<IPreflightResults> results(process->QueryResults());
  ASSERT_TRUE(results);
  EXPECT_EQ(results->CountErrors(results->GetRootRecordID()), 5) << "the 72 ppi image as well";
}

TEST_F(ProcessTest, TurningPreflightOffAndOnMovesBetweenStateZeroAndARun) {
  OpenDocument& document = Open(ProblemDocument());
  InterfacePtr<IPreflightProcess> process(ProcessOf(document));
  Engine().RunUntilSettled();

  uint32 stamp = process->GetStamp();
  ASSERT_EQ(PreflightCmdUtils::SetPreflightOn(document.DB(), false), kSuccess);
  EXPECT_EQ(process->GetProcessingState(), kPreflightNothingToDo);
  EXPECT_NE(process->GetStamp(), stamp);
  EXPECT_FALSE(Manager()->IsPreflightOn(document.DB()));
  EXPECT_FALSE(InterfacePtr<IPreflightResults>(process->QueryResults()));
  EXPECT_EQ(Engine().RunUntilSettled(), 0) << "an off process has no work";

  stamp = process->GetStamp();
  ASSERT_EQ(PreflightCmdUtils::SetPreflightOn(document.DB(), true), kSuccess);
  EXPECT_EQ(process->GetProcessingState(), kPreflightWaiting);
  EXPECT_NE(process->GetStamp(), stamp);
  Engine().RunUntilSettled();
  EXPECT_EQ(process->GetProcessingState(), kPreflightResultsComplete);

  // All off: every document and the application; a document opened then starts off.
  ASSERT_EQ(PreflightCmdUtils::SetPreflightOnForAll(false), kSuccess);
  EXPECT_EQ(process->GetProcessingState(), kPreflightNothingToDo);
  EXPECT_FALSE(Manager()->IsPreflightOn(nullptr));
  OpenDocument& later = Open(ProblemDocument("later.lydoc"));
  EXPECT_EQ(ProcessOf(later)->GetProcessingState(), kPreflightNothingToDo);
  ASSERT_EQ(PreflightCmdUtils::SetPreflightOnForAll(true), kSuccess);
  EXPECT_TRUE(Manager()->IsPreflightOn(later.DB()));
  EXPECT_EQ(ProcessOf(later)->GetProcessingState(), kPreflightWaiting);
}

TEST_F(ProcessTest, TheProcessManagerFindsProcessesByClassAndKey) {
  RecordingObserver observer;
  observer.Follow(Engine().GetManagerBoss(), {IID_IPREFLIGHTPROCESSMANAGER});
  OpenDocument& first = Open(ProblemDocument("first.lydoc"));
  OpenDocument& second = Open(ProblemDocument("second.lydoc"));
  EXPECT_EQ(observer.Count(kPreflightProcessListChangedMsg, IID_IPREFLIGHTPROCESSMANAGER), 2);

  InterfacePtr<IPreflightProcessManager> processes(Manager()->QueryProcessManager());
  EXPECT_EQ(processes->GetProcessCount(), 2);
  const uint32 key = processes->GetDocumentProcessKey(first.DB());
  EXPECT_NE(key, 0u);
  EXPECT_NE(key, processes->GetDocumentProcessKey(second.DB()));
  InterfacePtr<IPreflightProcess> process(processes->QueryProcess(kPreflightDocumentProcessBoss, key));
  ASSERT_TRUE(process);
  EXPECT_EQ(process->GetProcessDataBase(), first.DB());
  InterfacePtr<IPreflightProcess> byID(processes->QueryProcessByID(process->GetProcessID()));
  EXPECT_EQ(byID.get(), process.get());
  EXPECT_NE(ProcessOf(second)->GetProcessID(), process->GetProcessID());

  // What is not a document's process counts as none.
  layoria::DataBase stranger(WideString("not a document"));
  EXPECT_EQ(processes->GetDocumentProcessKey(&stranger), 0u);
  EXPECT_FALSE(InterfacePtr<IPreflightProcess>(processes->QueryProcess(kPreflightResultsBoss, key)));
  EXPECT_FALSE(InterfacePtr<IPreflightProcess>(processes->QueryProcess(kPreflightDocumentProcessBoss, 0)));
  EXPECT_FALSE(Manager()->HasPreflightData(&stranger));
  EXPECT_TRUE(Manager()->HasPreflightData(first.DB()));

  Close(first);
  EXPECT_EQ(observer.Count(kPreflightProcessListChangedMsg, IID_IPREFLIGHTPROCESSMANAGER), 3);
  EXPECT_EQ(processes->GetProcessCount(), 1);
  EXPECT_FALSE(InterfacePtr<IPreflightProcess>(processes->QueryProcess(kPreflightDocumentProcessBoss, key)));
}

}  // namespace
}  // namespace preflight_engine_test
