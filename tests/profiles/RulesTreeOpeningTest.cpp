// The rules tree on its own opens on the profile in use: the front
// document's embedded profile when its options say so, else the working
// profile, else the built-in one.
#include <gtest/gtest.h>

#include "host/core/CmdUtils.h"
#include "host/core/ICommand.h"
#include "host/core/IObjectModel.h"
#include "host/core/LYFile.h"
#include "host/core/UIDRef.h"
#include "host/core/Utils.h"
#include "host/doc/IDocument.h"
#include "host/doc/IDocumentCmdUtils.h"
#include "host/doc/ILayoutUIUtils.h"
#include "host/preflight/IPreflightManager.h"
#include "host/preflight/IPreflightOptions.h"
#include "host/preflight/PreflightCmdUtils.h"
#include "host/preflight/PreflightIDs.h"
#include "tests/profiles/RulesTreeFixture.h"
#include "tests/support/DocumentBuilder.h"

namespace rulestreetest {
namespace {

struct OpeningCase {
  const char* fCase;
  const char* fWorking;  // made the working profile (null: the built-in one stays)
  bool fDocument;        // a document embeds "Embedded"
  bool fUseEmbedded;     // and is checked with it
  const char* fShown;
  bool fShownIsEmbedded;
};

class RulesTreeOpeningTest : public RulesTreeTest, public ::testing::WithParamInterface<OpeningCase> {
 protected:
  // Opens a document with a copy of the stored profile |embed| embedded,
  // checked with it when |useEmbedded|, else with the stored profile |other|.
  void OpenDocument(const std::string& embed, bool useEmbedded, const std::string& other) {
    const auto file = testsupport::DocumentBuilder("opening").Text(1, "Hello").Save(fFolder.Path());
    Utils<IDocumentCmdUtils> commands;
    InterfacePtr<ICommand> open(commands->CreateOpenDocCommand(LYFile(file.string()), kSuppressUI));
    ASSERT_TRUE(open && CmdUtils::ProcessCommand(open.get()) == kSuccess);
    IDataBase* db = ::GetDataBase(Utils<ILayoutUIUtils>()->GetFrontDocument());
    ASSERT_EQ(PreflightCmdUtils::EmbedProfile(::GetUIDRef(Stored(embed).get()), db), kSuccess);
    InterfacePtr<IPreflightManager> engine(QueryPreflightManager());
    InterfacePtr<IPreflightOptions> current(engine->QueryOptions(db));
    InterfacePtr<IPreflightOptions> options(CreateObject2<IPreflightOptions>(kPreflightOptionsBoss));
    options->CopyOptions(current.get());
    options->SetUseEmbeddedProfile(useEmbedded);
    options->SetProfileName(ZmString(useEmbedded ? embed : other, ZmString::kNoTranslate));
    ASSERT_EQ(PreflightCmdUtils::SetDocumentOptions(db, options.get()), kSuccess);
  }
};

TEST_P(RulesTreeOpeningTest, TheTreeOpensOnTheProfileInUse) {
  const OpeningCase& c = GetParam();
  ASSERT_EQ(PreflightCmdUtils::CreateProfile(ZmString("Embedded", ZmString::kNoTranslate), ZmString()), kSuccess);
  if (c.fWorking) UseWorkingProfile(c.fWorking);
  if (c.fDocument) OpenDocument("Embedded", c.fUseEmbedded, "Print");
  OpenTree();
  InterfacePtr<IPreflightProfile> shown(Manager()->QuerySelectedProfile());
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->GetName().GetUTF8String(), c.fShown);
  EXPECT_EQ(Manager()->GetProfileIndex(shown.get()) < Manager()->GetEmbeddedProfileCount(), c.fShownIsEmbedded);
  InterfacePtr<IPreflightProfile> edit(DlgUtils()->QueryEditProfile());
  EXPECT_EQ(edit->GetName().GetUTF8String(), c.fShown);
  EXPECT_FALSE(DlgUtils()->IsDirty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RulesTreeOpeningTest,
    ::testing::Values(OpeningCase{"NothingChosen", nullptr, false, false, "kDefaultProfileName", false},
                      OpeningCase{"AWorkingProfile", "Print", false, false, "Print", false},
                      OpeningCase{"ADocumentCheckedWithItsOwn", "Print", true, true, "Embedded", true},
                      OpeningCase{"ADocumentCheckedWithTheWorkingOne", "Print", true, false, "Print", false}),
    [](const auto& info) { return std::string(info.param.fCase); });

}  // namespace
}  // namespace rulestreetest
