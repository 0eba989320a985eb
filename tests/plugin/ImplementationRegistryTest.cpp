// The plug-in's registry: every record carries an ID of the class table
// under that class's name, each once, with working factory functions.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "plugin/ImplementationRegistry.h"
#include "tests/plugin/ExpectedImplementations.h"

namespace plugin_test {

namespace {
std::map<ImplementationID, std::string> ExpectedByID() {
  std::map<ImplementationID, std::string> expected;
  for (const ExpectedImplementation& e : kExpectedImplementations) expected[e.fPrefix + e.fOffset] = e.fClassName;
  return expected;
}

TEST(ImplementationRegistry, TheClassTableHasOneHundredEightySevenDistinctEntries) {
  EXPECT_EQ(std::size(kExpectedImplementations), 187u);
  EXPECT_EQ(ExpectedByID().size(), 187u);
}

TEST(ImplementationRegistry, EveryRecordIsInTheTableUnderItsNameAndOnce) {
  const auto expected = ExpectedByID();
  std::map<ImplementationID, std::string> names;
  for (ImplementationNameRecord* name = gImplementationNameList; name; name = name->fNext)
    names[name->fImplementationID] = name->fClassName;

  std::set<ImplementationID> seen;
  for (ImplementationFactoryRecord* record = gImplementationFactoryList; record; record = record->fNext) {
    const ImplementationID id = record->fImplementationID;
    EXPECT_TRUE(seen.insert(id).second) << std::hex << "0x" << id << " is registered twice";
    auto it = expected.find(id);
    ASSERT_NE(it, expected.end()) << std::hex << "0x" << id << " is not an implementation ID of the plug-in";
    EXPECT_EQ(names[id], it->second) << std::hex << "0x" << id;
    EXPECT_NE(record->fCreate, nullptr);
    EXPECT_NE(record->fDestroy, nullptr);
    EXPECT_NE(record->fSize, nullptr);
    EXPECT_GT(record->fSize(), 0u);
    EXPECT_EQ(record->fReserved1, nullptr);
    EXPECT_EQ(record->fReserved2, nullptr);
    record->fDestroy(nullptr);  // a null object is ignored
  }
  // The table never holds more than the plug-in's 187 classes.
  EXPECT_LE(seen.size(), 187u);
  RecordProperty("registered", static_cast<int>(seen.size()));
}

TEST(ImplementationRegistry, NoClassFactoriesAreRegistered) { EXPECT_EQ(gClassRegistrationList, nullptr); }
}  // namespace

}  // namespace plugin_test
