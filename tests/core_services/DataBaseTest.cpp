// Databases, UIDRef and UIDList.
#include <gmock/gmock.h>

#include "host/core/CmdUtils.h"
#include "host/core/DebugAssert.h"
#include "host/core/UIDList.h"
#include "layoria/core/DataBase.h"
#include "tests/core_services/CoreServicesFixture.h"

using ::testing::ElementsAre;

namespace core_services_test {
namespace {

class DataBaseTest : public CoreServicesTest {};

TEST_F(DataBaseTest, BossesLiveInTheDataBaseUnderTheirUIDs) {
  layoria::DataBase db(WideString("doc"));
  EXPECT_EQ(db.GetName(), WideString("doc"));
  UID first = db.NewUID(kValueBoss);
  UID second = db.NewUID(kValueBoss);
  EXPECT_NE(first, kInvalidUID);
  EXPECT_NE(first, second);
  // The UIDs come back in the order in which they were made.
  EXPECT_THAT(db.GetAllUIDs(), ElementsAre(first, second));
  EXPECT_EQ(db.GetClass(first), kValueBoss);
  // Creating bosses is enough to mark the database modified; no value has been set yet.
  EXPECT_TRUE(db.IsModified());

  InterfacePtr<ITestValue> value(db.InstantiateAs<ITestValue>(first));
  ASSERT_TRUE(value);
  // Any interface of a boss leads back to its database and UID, here starting from the value and
  // not from the boss itself.
  EXPECT_EQ(GetUIDRef(value.get()), UIDRef(&db, first));
  EXPECT_EQ(GetDataBase(value.get()), &db);
  EXPECT_EQ(GetUID(value.get()), first);
  EXPECT_TRUE(UIDRef(&db, first).ExistsInDB());

  // Unknown UIDs and classes.
  EXPECT_EQ(db.Instantiate(999, IID_ITESTVALUE), nullptr);
  // 999 was never handed out. Looking it up gives a null or invalid answer, and deleting it gives
  // an error code.
  EXPECT_EQ(db.GetClass(999), kInvalidClass);
  EXPECT_EQ(db.DeleteUID(999), kNotFoundError);
  // No class is defined under 0x7FFF, so no boss is made. Unlike the lookups with an unknown UID,
  // this is also expected to leave an assertion on record.
  EXPECT_EQ(db.NewUID(0x7FFF), kInvalidUID);
  EXPECT_FALSE(DebugAssertions::Recorded().empty());
  EXPECT_FALSE(UIDRef(&db, 999).ExistsInDB());
  EXPECT_FALSE(UIDRef().ExistsInDB());

  // A boss deleted while someone holds it lives on outside the database.
  EXPECT_EQ(db.DeleteUID(first), kSuccess);
  EXPECT_FALSE(db.IsValidUID(first));
  // The InterfacePtr from above still holds the boss, so its value can be read although its UID is
  // gone from the database.
  EXPECT_EQ(value->Get(), 0);
  EXPECT_TRUE(GetUIDRef(value.get()).IsNull());
  // The deleted UID is free again but must not come back, or an old UIDRef could point to a
  // different boss.
  EXPECT_NE(db.NewUID(kValueBoss), first) << "UIDs are not used twice";

  // A boss outside every database.
  InterfacePtr<IZmUnknown> loose = Make(kValueBoss);
  EXPECT_TRUE(GetUIDRef(loose.get()).IsNull());
}

TEST_F(DataBaseTest, PreDirtyOutsideACommandOnlyMarksTheDataBaseModified) {
  layoria::DataBase db(WideString("doc"));
  UID uid = db.NewUID(kValueBoss);
  db.SetModified(false);
  // Set calls PreDirty before it stores. With no command running there is nothing to attach an
  // undo step to, so only the modified flag changes.
  InterfacePtr<ITestValue>(db.InstantiateAs<ITestValue>(uid))->Set(4);
  EXPECT_TRUE(db.IsModified());
  EXPECT_FALSE(CmdUtils::GetCommandProcessor()->CanUndo(&db));

  InterfacePtr<IZmUnknown> loose = Make(kValueBoss);
  // PreDirty also runs for a boss that has no database, and must cope with that.
  InterfacePtr<ITestValue>(loose.get(), IID_ITESTVALUE)->Set(5);  // not persistent: nothing to record
}

// Uses no fixture, so no object model is running and assertions have to be silenced and cleared by
// hand. The UIDs are plain numbers with no boss behind them; the list does not check that they
// exist.
TEST(UIDListTest, EditsKeepOrderAndRefuseWhatDoesNotBelong) {
  layoria::DataBase mine(WideString("mine")), theirs(WideString("theirs"));
  layoria::DataBase* db = &mine;
  layoria::DataBase* other = &theirs;
  DebugAssertions::SetPrinting(false);
  DebugAssertions::Clear();

  UIDList list(db);
  list.Append(UID(10));
  list.Append(UIDRef(db, 20));
  // Inserting 5 at index 0 moves 10 and 20 up, and 30 at index 99 goes to the end, which gives 5,
  // 10, 20, 30.
  list.Insert(5, 0);
  list.Insert(30, 99);  // past the end: appended
  EXPECT_THAT(list.GetUIDs(), ElementsAre(5, 10, 20, 30));
  EXPECT_EQ(list.Location(20), 2);
  EXPECT_EQ(list.Location(21), -1);
  EXPECT_TRUE(list.Contains(UIDRef(db, 10)));
  // The same number in another database is a different reference, so it does not count as
  // contained.
  EXPECT_FALSE(list.Contains(UIDRef(other, 10)));
  EXPECT_EQ(list.GetRef(1), UIDRef(db, 10));

  struct Misuse {
    const char* fWhat;
    std::function<void(UIDList&)> fDo;
  };
  // The list holds four UIDs, so 4 is the first index past the end and -1 lies just before the
  // start.
  const Misuse misuses[] = {
      {"At out of range", [](UIDList& l) { EXPECT_EQ(l.At(4), kInvalidUID); }},
      {"Remove out of range", [](UIDList& l) { l.Remove(-1); }},
      {"Replace out of range", [](UIDList& l) { l.Replace(4, 1); }},
      {"Append from another database", [&](UIDList& l) { l.Append(UIDRef(other, 40)); }},
      {"SetDataBase of a list with UIDs", [&](UIDList& l) { l.SetDataBase(other); }},
  };
  for (const Misuse& misuse : misuses) {
    // Cleared for each row, so the count of one below belongs to this misuse alone. All rows share
    // one list, which works only because a refused edit leaves it unchanged.
    DebugAssertions::Clear();
    misuse.fDo(list);
    EXPECT_EQ(DebugAssertions::Recorded().size(), 1u) << misuse.fWhat;
    EXPECT_THAT(list.GetUIDs(), ElementsAre(5, 10, 20, 30)) << misuse.fWhat;
    EXPECT_EQ(list.GetDataBase(), db) << misuse.fWhat;
  }

  list.Remove(0);
  // The result tells whether the UID was in the list, so removing it a second time answers false
  // and is not a misuse.
  EXPECT_TRUE(list.RemoveUID(30));
  EXPECT_FALSE(list.RemoveUID(30));
  EXPECT_THAT(list.GetUIDs(), ElementsAre(10, 20));

  // Made without a database. While it is empty it may take one from a reference; once it has UIDs,
  // a reference from elsewhere is refused, as shown above.
  UIDList adopting;
  adopting.Append(UIDRef(other, 7));
  EXPECT_EQ(adopting.GetDataBase(), other) << "an empty list takes the first reference's database";
}

}  // namespace
}  // namespace core_services_test
