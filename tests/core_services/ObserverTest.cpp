// Subjects and observers: order, protocols, muting, lazy delivery, and
// attaching or detaching while a broadcast runs.
#include <gmock/gmock.h>

#include "host/core/AutoUndoSequencePtr.h"
#include "host/core/ISubject.h"
#include "layoria/core/Subject.h"
#include "layoria/core/SubjectRegistry.h"
#include "tests/core_services/CoreServicesFixture.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace core_services_test {
namespace {

// The log prints protocols in decimal, so 0x7401 appears as 29697 in the expected entries and
// 0x7402 as 29698.
constexpr ProtocolID kProtocol = 0x7401;
constexpr ProtocolID kOtherProtocol = 0x7402;

// Each test gets one subject, on a value boss that lives outside any database. The boss and its
// ISubject interface are held separately, so a test that wants the subject to die must let go of
// both.
class ObserverTest : public CoreServicesTest {
protected:
  void SetUp() override {
    CoreServicesTest::SetUp();
    fSubjectBoss = Make(kValueBoss);
    fSubject = InterfacePtr<ISubject>(fSubjectBoss.get(), IID_ISUBJECT);
    ASSERT_TRUE(fSubject);
  }
  void TearDown() override {
    // Both references are dropped before the base class destroys the model that made the boss. A
    // test may already have cleared them.
    fSubject = nullptr;
    fSubjectBoss = nullptr;
    CoreServicesTest::TearDown();
  }
  IObserver* Observer(const InterfacePtr<IZmUnknown>& boss) { return ObserverOf(boss.get()); }

  InterfacePtr<IZmUnknown> fSubjectBoss;
  InterfacePtr<ISubject> fSubject;
};

TEST_F(ObserverTest, RegularObserversGetUpdateInAttachOrderForTheirProtocolOnly) {
  auto a = MakeObserver("a"), b = MakeObserver("b"), c = MakeObserver("c"), other = MakeObserver("other");
  // Attached as b, a, c although made as a, b, c, so the log shows that the order of attaching
  // decides.
  for (auto* boss : {&b, &a, &c}) EXPECT_TRUE(fSubject->AttachObserver(Observer(*boss), kProtocol));
  EXPECT_TRUE(fSubject->AttachObserver(Observer(other), kOtherProtocol));
  // The triple is observer, protocol and attach ID. A repeat is refused, so the observer is not
  // called twice for one change.
  EXPECT_FALSE(fSubject->AttachObserver(Observer(a), kProtocol)) << "a second attachment of the same triple";
  EXPECT_TRUE(fSubject->IsAttached(Observer(a), kProtocol));
  EXPECT_FALSE(fSubject->IsAttached(Observer(a), kOtherProtocol));
  // Counts b, a and c; "other" listens to a different protocol and is left out.
  EXPECT_EQ(fSubject->CountObservers(kProtocol), 3);

  int data = 7;
  fSubject->Change(0x55, kProtocol, &data);
  // Change 0x55 is 85 in decimal. "other" is missing because the broadcast names only kProtocol.
  EXPECT_THAT(Log(), ElementsAre("b:Update:85:29697", "a:Update:85:29697", "c:Update:85:29697"));
  EXPECT_EQ(ObserverOf(a.get())->fLastSubject, fSubject.get());
  EXPECT_EQ(ObserverOf(a.get())->fLastChangedBy, &data);

  Log().clear();
  fSubject->DetachObserver(Observer(a), kProtocol);
  fSubject->DetachObserver(Observer(a), kProtocol);  // again: nothing happens
  fSubject->Change(0x56, kProtocol);
  EXPECT_THAT(Log(), ElementsAre("b:Update:86:29697", "c:Update:86:29697"));
  fSubject->DetachObserver(Observer(b), kProtocol);
  fSubject->DetachObserver(Observer(c), kProtocol);
  fSubject->DetachObserver(Observer(other), kOtherProtocol);
}

TEST_F(ObserverTest, TheAttachIDTellsApartTwoObserversOfOneBoss) {
  auto boss = MakeObserver("first");
  auto* second = ImplOf<LoggingObserver>(boss.get(), IID_ISECONDOBSERVER);
  second->fName = "second";
  EXPECT_TRUE(fSubject->AttachObserver(Observer(boss), kProtocol));
  EXPECT_TRUE(fSubject->AttachObserver(second, kProtocol, IID_ISECONDOBSERVER));
  // Leaving out the attach ID means IID_IOBSERVER, so the question is about an attachment that was
  // never made. Detaching must name the same ID as attaching did.
  EXPECT_FALSE(fSubject->IsAttached(second, kProtocol)) << "attached under its own ID, not IID_IOBSERVER";
  fSubject->Change(1, kProtocol);
  EXPECT_THAT(Log(), ElementsAre("first:Update:1:29697", "second:Update:1:29697"));
  fSubject->DetachObserver(second, kProtocol, IID_ISECONDOBSERVER);
  fSubject->DetachObserver(Observer(boss), kProtocol);
}

TEST_F(ObserverTest, AMutedSubjectBroadcastsNothingRegularOrLazy) {
  auto regular = MakeObserver("regular"), lazy = MakeObserver("lazy");
  fSubject->AttachObserver(Observer(regular), kProtocol);
  fSubject->AttachLazyObserver(Observer(lazy), kProtocol);
  fSubject->Mute(true);
  EXPECT_TRUE(fSubject->IsMuted());
  fSubject->Change(1, kProtocol);
  // Forces out anything that might be queued, so the empty log shows that the lazy notification
  // was dropped and not merely delayed.
  layoria::SubjectRegistry::FlushLazyNotifications();
  EXPECT_THAT(Log(), IsEmpty());
  fSubject->Mute(false);
  fSubject->Change(2, kProtocol);
  // Change 1 is not made up for after unmuting. The lazy observer follows the regular one without
  // a flush, as its update is delivered when the outermost Change ends.
  EXPECT_THAT(Log(), ElementsAre("regular:Update:2:29697", "lazy:Lazy:29697:2,"));
  fSubject->DetachObserver(Observer(regular), kProtocol);
  fSubject->DetachLazyObserver(Observer(lazy), kProtocol);
}

TEST_F(ObserverTest, LazyObserversGetOneLazyUpdateAfterTheOutermostChange) {
  auto lazy = MakeObserver("lazy"), nester = MakeObserver("nester");
  ASSERT_TRUE(fSubject->AttachLazyObserver(Observer(lazy), kProtocol));
  EXPECT_FALSE(fSubject->IsAttached(Observer(lazy), kProtocol));
  EXPECT_TRUE(fSubject->IsLazilyAttached(Observer(lazy), kProtocol));
  // A regular observer that broadcasts twice more from inside its Update.
  fSubject->AttachObserver(Observer(nester), kOtherProtocol);
  // The nester listens to kOtherProtocol and broadcasts on kProtocol, so it does not call itself
  // again. All three changes happen inside the outer Change, where lazy updates must wait.
  ObserverOf(nester.get())->fOnUpdate = [&] {
    fSubject->Change(11, kProtocol);
    fSubject->Change(12, kProtocol);
    fSubject->Change(11, kProtocol);
    EXPECT_TRUE(layoria::SubjectRegistry::HasPendingLazyNotifications()) << "not queued, or delivered too early";
  };
  fSubject->Change(10, kOtherProtocol);
  // The changes 11, 12 and 11 arrive as one update with 11 and 12: repeats are dropped and the
  // first occurrence sets the order. Change 10 is absent because it went out under the other
  // protocol.
  EXPECT_THAT(Log(), ElementsAre("nester:Update:10:29698", "lazy:Lazy:29697:11,12,"));
  EXPECT_FALSE(layoria::SubjectRegistry::HasPendingLazyNotifications());
  fSubject->DetachObserver(Observer(nester), kOtherProtocol);
  fSubject->DetachLazyObserver(Observer(lazy), kProtocol);
}

// An open sequence holds lazy updates back even though each Change below is an outermost one. Both
// changes are then delivered together when the sequence goes out of scope.
TEST_F(ObserverTest, LazyUpdatesWaitForTheEndOfACommandSequence) {
  auto lazy = MakeObserver("lazy");
  fSubject->AttachLazyObserver(Observer(lazy), kProtocol);
  {
    AutoUndoSequencePtr sequence;
    fSubject->Change(1, kProtocol);
    fSubject->Change(2, kProtocol);
    EXPECT_THAT(Log(), IsEmpty());
  }
  EXPECT_THAT(Log(), ElementsAre("lazy:Lazy:29697:1,2,"));
  fSubject->DetachLazyObserver(Observer(lazy), kProtocol);
}

TEST_F(ObserverTest, DetachingInsideUpdateStopsFurtherCallsOfThatBroadcast) {
  auto a = MakeObserver("a"), b = MakeObserver("b"), c = MakeObserver("c"), lazy = MakeObserver("lazy");
  for (auto* boss : {&a, &b, &c}) fSubject->AttachObserver(Observer(*boss), kProtocol);
  fSubject->AttachLazyObserver(Observer(lazy), kProtocol);
  // a detaches itself, c and the lazy observer before they are called.
  ObserverOf(a.get())->fOnUpdate = [&] {
    // Here a is removing itself while it is being called, and c while it is still waiting for its
    // turn. The broadcast must go on to b and skip c.
    fSubject->DetachObserver(Observer(a), kProtocol);
    fSubject->DetachObserver(Observer(c), kProtocol);
    fSubject->DetachLazyObserver(Observer(lazy), kProtocol);
  };
  fSubject->Change(1, kProtocol);
  // The lazy observer is missing too: it was detached before the end of the broadcast, when its
  // update would have been delivered.
  EXPECT_THAT(Log(), ElementsAre("a:Update:1:29697", "b:Update:1:29697"));
  Log().clear();
  fSubject->Change(2, kProtocol);
  EXPECT_THAT(Log(), ElementsAre("b:Update:2:29697"));
  fSubject->DetachObserver(Observer(b), kProtocol);
}

TEST_F(ObserverTest, AnObserverAttachedInsideUpdateWaitsForTheNextBroadcast) {
  auto a = MakeObserver("a"), late = MakeObserver("late");
  fSubject->AttachObserver(Observer(a), kProtocol);
  // Runs again on the second change, where the attachment already exists and is refused, so "late"
  // is still called only once.
  ObserverOf(a.get())->fOnUpdate = [&] { fSubject->AttachObserver(Observer(late), kProtocol); };
  fSubject->Change(1, kProtocol);
  EXPECT_THAT(Log(), ElementsAre("a:Update:1:29697"));
  Log().clear();
  fSubject->Change(2, kProtocol);
  EXPECT_THAT(Log(), ElementsAre("a:Update:2:29697", "late:Update:2:29697"));
  fSubject->DetachObserver(Observer(a), kProtocol);
  fSubject->DetachObserver(Observer(late), kProtocol);
}

TEST_F(ObserverTest, AnObserverWhoseBossDiesIsForgotten) {
  auto survivor = MakeObserver("survivor");
  auto doomed = MakeObserver("doomed");
  auto dies = MakeObserver("dies-in-broadcast");
  // Attached both ways, so its death has to be noticed in the regular and in the lazy list.
  fSubject->AttachObserver(Observer(doomed), kProtocol);
  fSubject->AttachLazyObserver(Observer(doomed), kProtocol);
  fSubject->AttachObserver(Observer(survivor), kProtocol);
  fSubject->AttachObserver(Observer(dies), kProtocol);
  doomed = nullptr;  // dies while attached, without detaching
  // Leaves the survivor and "dies-in-broadcast"; the dead observer is already gone from the count
  // before any broadcast.
  EXPECT_EQ(fSubject->CountObservers(kProtocol), 2);
  // The survivor drops the last reference to a later observer's boss.
  ObserverOf(survivor.get())->fOnUpdate = [&] { dies = nullptr; };
  // The survivor is called first and destroys the boss that would be next, so the broadcast has to
  // check again before each call.
  fSubject->Change(1, kProtocol);
  // An update queued for the dead lazy observer would be delivered here and would show up in the
  // log, or crash.
  layoria::SubjectRegistry::FlushLazyNotifications();
  EXPECT_THAT(Log(), ElementsAre("survivor:Update:1:29697"));
  EXPECT_EQ(fSubject->CountObservers(kProtocol), 1);
  fSubject->DetachObserver(Observer(survivor), kProtocol);
}

TEST_F(ObserverTest, QueuedLazyUpdatesOfASubjectThatDiesAreDropped) {
  auto lazy = MakeObserver("lazy");
  fSubject->AttachLazyObserver(Observer(lazy), kProtocol);
  {
    // The sequence keeps the lazy update queued, so the subject can die before delivery. Closing
    // the scope then must neither call the observer nor touch the dead subject.
    AutoUndoSequencePtr sequence;
    fSubject->Change(1, kProtocol);
    fSubject = nullptr;
    fSubjectBoss = nullptr;  // the subject dies with a notification queued
  }
  EXPECT_THAT(Log(), IsEmpty());
  EXPECT_FALSE(layoria::SubjectRegistry::HasPendingLazyNotifications());
}

TEST_F(ObserverTest, AnObserverMayReleaseTheSubjectInsideUpdate) {
  auto a = MakeObserver("a"), b = MakeObserver("b");
  fSubject->AttachObserver(Observer(a), kProtocol);
  fSubject->AttachObserver(Observer(b), kProtocol);
  // Kept as a plain pointer because the callback sets fSubject to null while Change is running on
  // it.
  ISubject* subject = fSubject.get();
  ObserverOf(a.get())->fOnUpdate = [&] {
    fSubject = nullptr;
    fSubjectBoss = nullptr;  // the broadcast keeps the subject alive until it ends
  };
  subject->Change(1, kProtocol);
  // b is still called although a released the last outside references. Nothing is detached
  // afterwards, since the subject is gone by then.
  EXPECT_THAT(Log(), ElementsAre("a:Update:1:29697", "b:Update:1:29697"));
}

TEST_F(ObserverTest, LazyUpdatesThatKeepCausingEachOtherAreCutOff) {
  auto echo = MakeObserver("echo");
  fSubject->AttachLazyObserver(Observer(echo), kProtocol);
  // Each lazy update causes a new change, which queues the next lazy update, so delivery would
  // never end without a limit.
  ObserverOf(echo.get())->fOnLazyUpdate = [&] { fSubject->Change(1, kProtocol); };
  fSubject->Change(1, kProtocol);
  EXPECT_FALSE(layoria::SubjectRegistry::HasPendingLazyNotifications());
  // Delivery stops after 100 updates, records one assertion and leaves the queue empty, so the
  // endless chain does not spill into later broadcasts.
  EXPECT_EQ(Log().size(), 100u);
  EXPECT_EQ(DebugAssertions::Recorded().size(), 1u);
  fSubject->DetachLazyObserver(Observer(echo), kProtocol);
}

}  // namespace
}  // namespace core_services_test
