// Bosses: creation from class definitions, one shared count, siblings found
// through any part, inheritance and add-ins, destruction with the last release.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "host/core/CZmUnknown.h"
#include "host/core/DebugAssert.h"
#include "host/core/InterfacePtr.h"
#include "layoria/core/Boss.h"
#include "layoria/core/ObjectModel.h"
#include "tests/support/Install.h"

namespace core_objects_test {

namespace {
// Interfaces, implementations and classes each have their own run of IDs (0x70xx, 0x71xx, 0x72xx),
// so an ID handed over in the wrong place cannot match one of another kind.
constexpr InterfaceID IID_ICOUNTER = 0x7001;
constexpr InterfaceID IID_INAME = 0x7002;
constexpr InterfaceID IID_IEXTRA = 0x7003;
constexpr ImplementationID kCounterImpl = 0x7101;
constexpr ImplementationID kNameImpl = 0x7102;
constexpr ImplementationID kOtherNameImpl = 0x7103;
constexpr ImplementationID kExtraImpl = 0x7104;
// SetUp leaves this one out on purpose; only the test of the uninstalled implementation binds it.
constexpr ImplementationID kMissingImpl = 0x7105;
constexpr ClassID kBaseBoss = 0x7201;
constexpr ClassID kDerivedBoss = 0x7202;
constexpr ClassID kBrokenBoss = 0x7203;

class ICounter : public IZmUnknown {
public:
  enum : InterfaceID { kDefaultIID = IID_ICOUNTER };
  virtual int Next() = 0;
};
class IName : public IZmUnknown {
public:
  enum : InterfaceID { kDefaultIID = IID_INAME };
  virtual const char* Name() const = 0;
  // Asks the sibling counter, to show that parts find each other.
  virtual int CountThroughSibling() const = 0;
};
class IExtra : public IZmUnknown {
public:
  enum : InterfaceID { kDefaultIID = IID_IEXTRA };
};

// Global because the model makes the parts, so a test has no other way to pass them a log. The
// order of the entries matters: the first test compares the whole list.
std::vector<std::string> gEvents;

class Counter : public CZmUnknown<ICounter> {
public:
  explicit Counter(IZmUnknown* boss) : CZmUnknown(boss) { gEvents.push_back("counter made"); }
  ~Counter() override { gEvents.push_back("counter gone"); }
  // Counts up before returning, so a new object answers 1. A second call that answers 2 shows that
  // both callers reached the same object.
  int Next() override { return ++fValue; }

private:
  int fValue = 0;
};

class NamePart : public CZmUnknown<IName> {
public:
  explicit NamePart(IZmUnknown* boss) : CZmUnknown(boss) { gEvents.push_back("name made"); }
  ~NamePart() override { gEvents.push_back("name gone"); }
  const char* Name() const override { return "base"; }
  // Looks the counter up from this part and gives -1 if the boss has none. Each call advances the
  // counter although the method is const. The pointer is local, so the lookup leaves no lasting
  // reference on the boss.
  int CountThroughSibling() const override {
    InterfacePtr<ICounter> counter(this, IID_ICOUNTER);
    return counter ? counter->Next() : -1;
  }
};

// Only Name() differs. The constructor and destructor still log "name made" and "name gone", so
// the log does not tell the two parts apart; Name() does.
class OtherName : public NamePart {
public:
  using NamePart::NamePart;
  const char* Name() const override { return "derived"; }
};

class Extra : public CZmUnknown<IExtra> {
public:
  using CZmUnknown::CZmUnknown;
};

constexpr PluginID kOwner = 0x1;

class BossTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The log and the recorded assertions outlive a single test in the same process, so both are
    // emptied here. Without that, the tests that compare exact logs and counts would depend on
    // which ran before.
    gEvents.clear();
    DebugAssertions::Clear();
    testsupport::Install<Counter>(fModel, kOwner, kCounterImpl);
    testsupport::Install<NamePart>(fModel, kOwner, kNameImpl);
    testsupport::Install<OtherName>(fModel, kOwner, kOtherNameImpl);
    testsupport::Install<Extra>(fModel, kOwner, kExtraImpl);
    // A failed ASSERT in SetUp keeps GoogleTest from running the test body, so the tests can rely
    // on both classes being defined.
    ASSERT_TRUE(fModel.GetClasses().Define(
        {kBaseBoss, "kBaseBoss", kInvalidClass, {{IID_ICOUNTER, kCounterImpl}, {IID_INAME, kNameImpl}}, {}, 0}, nullptr));
    // Binds only the name; a counter found on this class can therefore come only from kBaseBoss.
    ASSERT_TRUE(fModel.GetClasses().Define(
        {kDerivedBoss, "kDerivedBoss", kBaseBoss, {{IID_INAME, kOtherNameImpl}}, {}, 0}, nullptr));
  }
  // GoogleTest builds a new fixture for each test, so classes and add-ins that one test defines
  // are gone in the next.
  layoria::ObjectModel fModel;
};

TEST_F(BossTest, PartsShareOneCountAndDieWithTheLastRelease) {
  // The cast must name the same interface as the ID in the call, because the compiler cannot check
  // one against the other.
  InterfacePtr<ICounter> counter(static_cast<ICounter*>(fModel.CreateObject(kBaseBoss, IID_ICOUNTER)));
  ASSERT_TRUE(counter);
  layoria::Boss* boss = layoria::Boss::From(counter.get());
  ASSERT_NE(boss, nullptr);
  // Creating the object and wrapping it leave a count of one together, so the smart pointer adds
  // no second reference to a fresh object.
  EXPECT_EQ(boss->GetRefCount(), 1);
  {
    // Building from a pointer to another interface asks the boss for its name part. The new
    // reference shows up in the boss's count, which goes from 1 to 2 and falls back at the end of
    // the block.
    InterfacePtr<IName> name(counter);
    ASSERT_TRUE(name);
    EXPECT_EQ(boss->GetRefCount(), 2);
    EXPECT_EQ(name->CountThroughSibling(), 1);
    EXPECT_EQ(counter->Next(), 2) << "the sibling is the same object, not a copy";
  }
  EXPECT_EQ(boss->GetRefCount(), 1);
  EXPECT_EQ(fModel.GetClassOf(counter.get()), kBaseBoss);
  // Released by hand, because the end of the scope would come after the log is compared. From here
  // on the boss pointer must not be used.
  counter.reset();
  // Parts are made in the order of the class's bindings and destroyed in reverse.
  EXPECT_EQ(gEvents, (std::vector<std::string>{"counter made", "name made", "name gone", "counter gone"}));
}

TEST_F(BossTest, AbsentInterfaceGivesNullAndLeavesTheCount) {
  InterfacePtr<ICounter> counter(static_cast<ICounter*>(fModel.CreateObject(kBaseBoss, IID_ICOUNTER)));
  InterfacePtr<IExtra> extra(counter);
  EXPECT_FALSE(extra);
  EXPECT_EQ(layoria::Boss::From(counter.get())->GetRefCount(), 1);
  // Creating with an interface the class lacks destroys the new boss at once.
  EXPECT_EQ(fModel.CreateObject(kBaseBoss, IID_IEXTRA), nullptr);
  // Two counters were made, but the first is still held by the pointer above, so only the one from
  // the failed creation may be gone.
  EXPECT_EQ(std::count(gEvents.begin(), gEvents.end(), "counter gone"), 1);
}

TEST_F(BossTest, ChildClassInheritsAndOverridesItsParent) {
  InterfacePtr<IName> name(static_cast<IName*>(fModel.CreateObject(kDerivedBoss, IID_INAME)));
  ASSERT_TRUE(name);
  EXPECT_STREQ(name->Name(), "derived");
  EXPECT_EQ(name->CountThroughSibling(), 1) << "the counter comes from the parent class";
  EXPECT_TRUE(fModel.IsClassDerivedFrom(kDerivedBoss, kBaseBoss));
  EXPECT_FALSE(fModel.IsClassDerivedFrom(kBaseBoss, kDerivedBoss));
}

TEST_F(BossTest, AddInReachesTheClassAndItsDescendants) {
  // Both classes were defined in SetUp, so the add-in has to reach classes that exist already, and
  // kDerivedBoss through its parent.
  fModel.GetClasses().AddIn({kBaseBoss, {{IID_IEXTRA, kExtraImpl}}, 0});
  for (ClassID cls : {kBaseBoss, kDerivedBoss}) {
    InterfacePtr<IExtra> extra(static_cast<IExtra*>(fModel.CreateObject(cls, IID_IEXTRA)));
    EXPECT_TRUE(extra) << std::hex << cls;
  }
}

TEST_F(BossTest, UninstalledImplementationIsLeftOutWithAnAssertion) {
  // Defining the class succeeds even though one implementation is not installed. The boss is still
  // made with its counter, and only the lookup of the extra part comes back empty.
  ASSERT_TRUE(fModel.GetClasses().Define(
      {kBrokenBoss, "kBrokenBoss", kInvalidClass, {{IID_ICOUNTER, kCounterImpl}, {IID_IEXTRA, kMissingImpl}}, {}, 0},
      nullptr));
  InterfacePtr<ICounter> counter(static_cast<ICounter*>(fModel.CreateObject(kBrokenBoss, IID_ICOUNTER)));
  EXPECT_TRUE(counter);
  EXPECT_FALSE(InterfacePtr<IExtra>(counter));
  EXPECT_EQ(DebugAssertions::Recorded().size(), 1u);
}

TEST_F(BossTest, UnknownClassAndCircularParentsMakeNoBoss) {
  EXPECT_EQ(fModel.CreateObject(0x7999, IID_ICOUNTER), nullptr);
  // The parent 0x7302 is not defined until the next statement, so Define has to accept a parent it
  // does not know yet; otherwise no circle could be built.
  ASSERT_TRUE(fModel.GetClasses().Define({0x7301, "kLoopA", 0x7302, {{IID_ICOUNTER, kCounterImpl}}, {}, 0}, nullptr));
  ASSERT_TRUE(fModel.GetClasses().Define({0x7302, "kLoopB", 0x7301, {}, {}, 0}, nullptr));
  // The class binds the counter itself, so the null result comes from the circle and not from an
  // absent interface.
  EXPECT_EQ(fModel.CreateObject(0x7301, IID_ICOUNTER), nullptr);
  EXPECT_EQ(fModel.GetClasses().CheckParents().size(), 2u);
}

TEST_F(BossTest, InstallingAnImplementationTwiceKeepsTheFirst) {
  // SetUp already installed NamePart under this ID. Had the second install replaced it, the name
  // below would be "derived".
  testsupport::Install<OtherName>(fModel, kOwner, kNameImpl);
  EXPECT_EQ(fModel.CountDuplicateInstalls(), 1);
  InterfacePtr<IName> name(static_cast<IName*>(fModel.CreateObject(kBaseBoss, IID_INAME)));
  EXPECT_STREQ(name->Name(), "base");
}
}  // namespace

}  // namespace core_objects_test
