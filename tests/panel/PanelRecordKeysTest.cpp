// The errors tree's record keys: a record's own key where it is free, else
// its parent's key appended and, where that is free, its sibling index too;
// records taken depth first, so a repeated key resolves the same way every
// time; a key still taken with the parent's key names the later record.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/core/InterfacePtr.h"
#include "host/preflight/IPreflightManager.h"
#include "host/preflight/IPreflightResults.h"
#include "host/preflight/PreflightResultRecord.h"
#include "preflightui/source/panel/PreflightUIRecordKeys.h"
#include "tests/support/HostTest.h"

namespace {

// One record: its parent (an index into the case's records, -1 for the
// root), its own key and the key the panel must give it.
struct Row {
  int fParent;
  std::string fKey;
  std::string fExpected;
  int fOwner = -1;  // the row whose record |fExpected| names; -1: this row's
};

struct KeysCase {
  const char* fName;
  std::vector<Row> fRows;
  std::vector<std::string> fUnknown{};  // keys that name no record
};

class PanelRecordKeysTest : public testsupport::HostTest {
protected:
  // Keys a tree of the case's rows and checks each row's key, the record
  // each key names, the root's key and the keys that name nothing.
  static void ExpectKeys(const KeysCase& c) {
    SCOPED_TRACE(c.fName);
    InterfacePtr<IPreflightManager> engine(QueryPreflightManager());
    InterfacePtr<IPreflightResults> tree(engine->CreateResults());
    std::vector<PreflightRecordID> ids;
    for (const Row& row : c.fRows) {
      const PreflightRecordID parent = row.fParent < 0 ? tree->GetRootRecordID() : ids[row.fParent];
      ids.push_back(tree->AddChild(parent, PreflightResultRecord(kPreflightErrorInstanceRecord, ZmString(),
                                                                 ZmString(), WideString(row.fKey))));
    }
    PreflightUIRecordKeys keys;
    keys.Rebuild(*tree);
    for (size_t i = 0; i < ids.size(); ++i) {
      const Row& row = c.fRows[i];
      EXPECT_EQ(keys.GetKey(ids[i]).GetUTF8String(), row.fExpected) << i;
      EXPECT_EQ(keys.GetRecordID(WideString(row.fExpected)), ids[row.fOwner < 0 ? i : row.fOwner]) << i;
    }
    EXPECT_EQ(keys.GetRecordID(WideString("root")), tree->GetRootRecordID());
    for (const std::string& unknown : c.fUnknown)
      EXPECT_EQ(keys.GetRecordID(WideString(unknown)), kInvalidPreflightRecordID) << unknown;
  }
};

TEST_F(PanelRecordKeysTest, RepeatedKeysResolveByParentKeyThenSiblingIndexInDepthFirstOrder) {
  const std::vector<KeysCase> cases = {
      {"free keys are kept", {{-1, "a", "a"}, {-1, "b", "b"}, {0, "c", "c"}}},
      {"a repeated sibling takes the parent's key and its index", {{-1, "a", "a"}, {-1, "a", "aroot1"}}},
      {"the same key under another parent takes that parent's key and its index",
       {{-1, "r1", "r1"}, {-1, "r2", "r2"}, {0, "f", "f"}, {1, "f", "fr20"}}},
      {"every later sibling of one key resolves on its own index",
       {{-1, "r", "r"}, {0, "f", "f"}, {0, "f", "fr1"}, {0, "f", "fr2"}}},
      // Breadth first, the root's second child would keep "y".
      {"a child is keyed before its parent's next sibling", {{-1, "x", "x"}, {0, "y", "y"}, {-1, "y", "yroot1"}}},
  };
  for (const KeysCase& c : cases) ExpectKeys(c);
}

// Where a made key meets another record's key, the later of two records with
// one key wins it.
TEST_F(PanelRecordKeysTest, MadeKeysMeetingOtherKeysResolveInDepthFirstOrder) {
  const std::vector<KeysCase> cases = {
      {"a key made with the index that is taken names the later record",
       {{-1, "a", "a", -1}, {-1, "aroot2", "aroot2", 2}, {-1, "a", "aroot2", -1}},
       {"aroot"}},
      {"an own key equal to a made one is made unique in turn",
       {{-1, "a", "a", -1}, {-1, "a", "aroot1", -1}, {-1, "aroot1", "aroot1root2", -1}},
       {"aroot1root"}},
      {"four equal siblings, one made key taken by a record before them",
       {{-1, "p", "p", -1},
        {0, "xp2", "xp2", 3},
        {0, "x", "x", -1},
        {0, "x", "xp2", -1},
        {0, "x", "xp3", -1},
        {0, "x", "xp4", -1}},
       {"xp", "xp1"}},
      {"a made key takes the parent's made key",
       {{-1, "p", "p", -1}, {-1, "p", "proot1", -1}, {0, "c", "c", -1}, {1, "c", "cproot10", -1}},
       {"cproot1", "cp"}},
      {"an empty parent key leaves the repeated key to the later record",
       {{-1, "", "", -1}, {0, "a", "a", 2}, {0, "a", "a", -1}},
       {"aroot"}},
      {"the root's own key and a many-digit index",
       {{-1, "root", "rootroot0", -1}, {-1, "s", "s", -1},   {-1, "s", "sroot2", -1},
        {-1, "s", "sroot3", -1},        {-1, "s", "sroot4", -1}, {-1, "s", "sroot5", -1},
        {-1, "s", "sroot6", -1},        {-1, "s", "sroot7", -1}, {-1, "s", "sroot8", -1},
        {-1, "s", "sroot9", -1},        {-1, "s", "sroot10", -1}, {-1, "s", "sroot11", -1},
        {-1, "sroot1", "sroot1", -1},   {-1, "s", "sroot13", -1}},
       {"rootroot", "sroot12"}},
      {"keys beyond ASCII",
       {{-1, "\xC3\xA9t\xC3\xA9", "\xC3\xA9t\xC3\xA9", -1},
        {-1, "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80", -1},
        {1, "\xC3\xA9t\xC3\xA9", "\xC3\xA9t\xC3\xA9\xF0\x9F\x98\x80" "0", -1}},
       {"\xC3\xA9t\xC3\xA9\xF0\x9F\x98\x80"}},
  };
  for (const KeysCase& c : cases) ExpectKeys(c);
}

TEST_F(PanelRecordKeysTest, AKeyStillTakenNamesTheLaterRecordAndUnknownsGiveNothing) {
  InterfacePtr<IPreflightManager> engine(QueryPreflightManager());
  InterfacePtr<IPreflightResults> tree(engine->CreateResults());
  auto add = [&](PreflightRecordID parent, const char* key) {
    return tree->AddChild(parent, PreflightResultRecord(kPreflightErrorInstanceRecord, ZmString(), ZmString(),
                                                        WideString(key)));
  };
  const PreflightRecordID root = tree->GetRootRecordID();
  const PreflightRecordID group = add(root, "p");
  const PreflightRecordID first = add(group, "aroot");
  add(group, "a");
  // "a" is taken, and so is "a" with the root's key.
  const PreflightRecordID later = add(root, "a");
  PreflightUIRecordKeys keys;
  keys.Rebuild(*tree);
  EXPECT_EQ(keys.GetKey(first).GetUTF8String(), "aroot");
  EXPECT_EQ(keys.GetKey(later).GetUTF8String(), "aroot");
  EXPECT_EQ(keys.GetRecordID(WideString("aroot")), later);

  EXPECT_EQ(keys.GetRecordID(WideString("none")), kInvalidPreflightRecordID);
  EXPECT_EQ(keys.GetKey(9999).GetUTF8String(), "");
  keys.Clear();
  EXPECT_EQ(keys.GetRecordID(WideString("p")), kInvalidPreflightRecordID);
  EXPECT_EQ(keys.GetKey(group).GetUTF8String(), "");
}

}  // namespace
