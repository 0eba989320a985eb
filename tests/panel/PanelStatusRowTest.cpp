// The Preflight panel's status row: the error count in words, the row when
// the panel comes back after a restart (the panel keeps its rows per error
// and nothing it shows), and never "off" because the engine let go.
#include <fstream>
#include <set>
#include <sstream>
#include <utility>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "host/core/ZmString.h"
#include "host/preflight/IPreflightResults.h"
#include "host/preflight/PreflightCmdUtils.h"
#include "layoria/preflight/PreflightEngine.h"
#include "plugin/PrelumenImplIDs.h"
#include "preflightui/source/panel/IPreflightUIPanelData.h"
#include "tests/panel/PanelFixture.h"

namespace paneltest {
namespace {

std::string Hex(uint32 id) {
  std::ostringstream text;
  text << "0x" << std::uppercase << std::hex << id;
  return text.str();
}

// The status row as a user sees it: icon, whether it is enabled, text.
struct StatusRow {
  RsrcID fIcon;
  bool fIconEnabled;
  std::string fText;
  bool operator==(const StatusRow&) const = default;
};

void PrintTo(const StatusRow& row, std::ostream* out) {
  *out << "{" << row.fIcon << (row.fIconEnabled ? " enabled" : " disabled") << " \"" << row.fText << "\"}";
}

class PanelStatusRowTest : public PanelTest {
protected:
  // The (widget, implementation) pairs the state folder keeps for the panel.
  std::set<std::pair<std::string, std::string>> KeptParts() const {
    std::ifstream in(StateFolder() / "panels.json");
    std::set<std::pair<std::string, std::string>> parts;
    if (!in) return parts;
    try {
      const nlohmann::json file = nlohmann::json::parse(in);
      for (const auto& part : file.at("panels").at(Hex(kPreflightUIPanelWID)))
        parts.insert({part.at("widget").get<std::string>(), part.at("implementation").get<std::string>()});
    } catch (const nlohmann::json::exception& e) {
      ADD_FAILURE() << "panels.json: " << e.what();
    }
    return parts;
  }

  StatusRow ShownStatusRow() const {
    IControlView* icon = Widget(kPreflightUIStatusIconWID);
    return {icon ? icon->GetRsrcID() : 0, icon && icon->IsEnabled(), ShownText(kPreflightUIStatusTextWID).GetUTF8String()};
  }
};

TEST_F(PanelStatusRowTest, ARestartWithoutADocumentShowsTheNoDocumentRowAndKeepsOnlyTheRowsPerError) {
  struct Case {
    const char* fName;
    bool fPreflightOn;  // the application's switch when the panel comes back
    StatusRow fExpected;
  };
  const Case cases[] = {
      {"preflight on", true, {kPreflightUIOffIconRsrcID, true, ""}},
      {"preflight off", false, {kPreflightUIOffIconRsrcID, false, "Preflight off"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fName);
    std::filesystem::remove(StateFolder() / "panels.json");
    StartHost();
    ASSERT_TRUE(Open(WriteDocument("first", 2)));
    ShowPanel();
    ASSERT_TRUE(Data()->HasResults());
    Data()->SetMaxRowsPerError(50);
    StopHost();
    EXPECT_EQ(KeptParts(), (std::set<std::pair<std::string, std::string>>{
                               {Hex(kPreflightUIErrorTreeWID), Hex(kPreflightUIPanelPrefsImpl)}}));

    StartHost();
    ASSERT_EQ(PreflightCmdUtils::SetPreflightOnForAll(c.fPreflightOn), kSuccess);
    ShowPanel();
    EXPECT_EQ(ShownStatusRow(), c.fExpected);
    EXPECT_EQ(Data()->GetMaxRowsPerError(), 50u);
    ASSERT_EQ(PreflightCmdUtils::SetPreflightOnForAll(true), kSuccess);
  }
}

TEST_F(PanelStatusRowTest, TheCountOfACompletedCheckReadsNoErrorsOneErrorOrTheNumber) {
  struct Case {
    int fMissingFonts;  // one problem each
    RsrcID fIcon;
    const char* fKey;
    std::string fEnglish;
  };
  const Case cases[] = {
      {0, kPreflightUINoErrorsIconRsrcID, "kTotalErrorStatusText_NoErrors", "No errors"},
      {1, kPreflightUIErrorsFoundIconRsrcID, "kTotalErrorStatusText_OneError", "1 error"},
      {2, kPreflightUIErrorsFoundIconRsrcID, "kTotalErrorStatusText", "2 errors"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fEnglish);
    StartHost();
    ASSERT_TRUE(Open(WriteDocument("count", c.fMissingFonts, false)));
    ShowPanel();
    InterfacePtr<IPreflightResults> results(Data()->QueryResults());
    ASSERT_TRUE(results && Data()->HasResults());
    ASSERT_EQ(results->CountErrors(results->GetRootRecordID()), c.fMissingFonts);
    ZmString text(c.fKey);
    text.Translate();
    text.ReplaceStringParameters(WideString::FromNumber(c.fMissingFonts));
    EXPECT_EQ(text.GetUTF8String(), c.fEnglish);
    EXPECT_EQ(ShownStatusRow(), (StatusRow{c.fIcon, true, c.fEnglish}));
  }
}

// The engine lets go of every document as it stops, while the documents are
// still open and the panel still follows one of them.
TEST_F(PanelStatusRowTest, AnEngineThatLetsGoOfTheFrontDocumentLeavesTheStatusRowAsItWas) {
  IDataBase* db = Open(WriteDocument("followed", 2));
  ASSERT_TRUE(db);
  ShowPanel();
  const StatusRow before = ShownStatusRow();
  ASSERT_EQ(before.fIcon, kPreflightUIErrorsFoundIconRsrcID);
  layoria::preflight::PreflightEngine::Current()->CloseDocument(db);
  EXPECT_EQ(Data()->GetProcessID(), 0u);
  EXPECT_EQ(ShownStatusRow(), before);
  EXPECT_NE(ShownStatusRow().fText, "Preflight off");
}

}  // namespace
}  // namespace paneltest
