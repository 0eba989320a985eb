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
};

struct KeysCase {
  const char* fName;
  std::vector<Row> fRows;
};

class PanelRecordKeysTest : public testsupport::HostTest {};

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
  InterfacePtr<IPreflightManager> engine(QueryPreflightManager());
  for (const KeysCase& c : cases) {
    SCOPED_TRACE(c.fName);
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
      EXPECT_EQ(keys.GetKey(ids[i]).GetUTF8String(), c.fRows[i].fExpected) << i;
      EXPECT_EQ(keys.GetRecordID(WideString(c.fRows[i].fExpected)), ids[i]) << i;
    }
    EXPECT_EQ(keys.GetRecordID(WideString("root")), tree->GetRootRecordID());
  }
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
