// The samples: each loads; with every rule on the clean document has no
// problem and the all-rules document makes every registered rule fire; the
// book checks both its chapters; together they stay small.
//
// PRELUMEN_WRITE_SAMPLES=1 test_samples --gtest_filter=Samples.MadeAgainWhenAsked
// writes them again (SampleFiles.cpp says how each is made).
#include <cstdlib>
#include <functional>
#include <set>

#include <gtest/gtest.h>

#include "SampleFiles.h"
#include "host/core/DebugAssert.h"
#include "host/core/InterfacePtr.h"
#include "host/preflight/IPreflightBookOptions.h"
#include "host/preflight/IPreflightManager.h"
#include "host/preflight/IPreflightOptions.h"
#include "host/preflight/IPreflightResults.h"
#include "host/preflight/PreflightCmdUtils.h"
#include "layoria/core/Application.h"
#include "layoria/core/DataBase.h"
#include "layoria/doc/BookFile.h"
#include "layoria/doc/DocumentFile.h"
#include "layoria/preflight/CheckRun.h"
#include "layoria/preflight/InterchangeFile.h"
#include "layoria/preflight/PreflightEngine.h"

namespace samples {
namespace {

namespace fs = std::filesystem;
namespace doc = layoria::doc;
using namespace layoria::preflight;

// Loads the sample files from disk and runs the preflight rules over them inside a running host.
// Each test gets its own application on a fresh temporary state folder. The document tests load a
// document and pass it to Firing, which checks it with the rules of the sample profile and turns
// the result tree into a map from rule to problems. The book test takes the manager and command
// route instead, and needs the book open in the engine while the command runs.
class Samples : public ::testing::Test {
protected:
  void SetUp() override {
    DebugAssertions::SetPrinting(false);
    std::string pattern = (fs::temp_directory_path() / "layoria-samples-XXXXXX").string();
    // mkdtemp overwrites the X's in place, so it needs the string's writable buffer, and pattern
    // holds the real folder name only after this call.
    ASSERT_TRUE(::mkdtemp(pattern.data()));
    fState = pattern;
    ApplicationOptions options;
    options.fStateFolder = fState.string();
    options.fLoadDefaultPlugIns = false;
    std::string error;
    fApplication = Application::Start(options, &error);
    ASSERT_TRUE(fApplication) << error;
  }
  void TearDown() override {
    // The application must end before its state folder is removed below; the error_code overload
    // keeps a failed removal from throwing out of the teardown.
    fApplication.reset();
    std::error_code ignored;
    fs::remove_all(fState, ignored);
  }

  static ProfileData Profile() {
    ProfileData profile;
    std::string error;
    // EXPECT, not ASSERT, because a fatal assertion cannot be used in a function that returns a
    // value; the caller goes on with whatever was read.
    EXPECT_EQ(InterchangeFile::Read(LYFile(SamplesFolder() / "all-rules.lyprofile"), &profile, &error), kSuccess)
        << error;
    return profile;
  }

  // The rules that find something in |document| with every rule on, and
  // what each found (for the failure message).
  static std::map<std::string, std::vector<std::string>> Firing(const doc::Document& document) {
    CheckRun run(CheckRun::RulesOf(Profile()),
                 CheckRun::ScopeOf(IPreflightOptions::kAllPages, WideString(), 0, false, false, document), 1);
    run.RunAll(document);
    InterfacePtr<IPreflightManager> manager(QueryPreflightManager());
    InterfacePtr<IPreflightResults> results(manager->CreateResults());
    run.AddRecords(results.get(), results->GetRootRecordID(), document);
    std::map<std::string, std::vector<std::string>> firing;
    // Walks the result tree depth first. The rule is passed by value, so a rule record sets it for
    // its own subtree only: a problem "p" anywhere below rule "R" ends up in firing["R"], and the
    // next sibling starts again with its parent's rule. Record ID 0 ends a list of siblings.
    std::function<void(PreflightRecordID, std::string)> walk = [&](PreflightRecordID id, std::string rule) {
      const PreflightResultRecord* record = results->QueryRecord(id);
      if (record->GetKind() == kPreflightRuleRecord) rule = record->GetKey().GetUTF8String();
      if (record->IsErrorInstance()) firing[rule].push_back(record->GetKey().GetUTF8String());
      for (PreflightRecordID c = results->GetFirstChild(id); c != 0; c = results->GetNextSibling(c)) walk(c, rule);
    };
    walk(results->GetRootRecordID(), "");
    return firing;
  }

  fs::path fState;
  std::unique_ptr<Application> fApplication;
};

TEST_F(Samples, MadeAgainWhenAsked) {
  // Only the presence of the variable counts, so setting it to 0 writes the samples too.
  if (!std::getenv("PRELUMEN_WRITE_SAMPLES")) GTEST_SKIP() << "set PRELUMEN_WRITE_SAMPLES=1 to write the samples again";
  WriteSamples(SamplesFolder());
}

TEST_F(Samples, TheProfileTurnsEveryRegisteredRuleOn) {
  const ProfileData profile = Profile();
  // A rule added to the catalogue while the profile file stays as it was makes the counts differ
  // and stops the test here.
  ASSERT_EQ(profile.fRules.size(), NativeRuleCatalog::All().size());
  for (const ProfileData::Rule& rule : profile.fRules) EXPECT_EQ(rule.fState, kPreflightRuleOn) << rule.fID.GetUTF8String();
}

TEST_F(Samples, TheCleanDocumentHasNoProblemWithEveryRuleOn) {
  const doc::Document clean = doc::DocumentFile::Load(SamplesFolder() / "clean.lydoc");
  // A rule gets an entry in the map only together with its first problem, so front() has something
  // to return.
  for (const auto& [rule, problems] : Firing(clean)) ADD_FAILURE() << rule << " finds " << problems.front();
}

TEST_F(Samples, TheAllRulesDocumentMakesEveryRuleFire) {
  const doc::Document document = doc::DocumentFile::Load(SamplesFolder() / "all-rules/all-rules.lydoc");
  const auto firing = Firing(document);
  for (const NativeRuleDefinition& rule : NativeRuleCatalog::All())
    EXPECT_TRUE(firing.count(rule.fRuleID)) << rule.fRuleID << " finds nothing";
}

TEST_F(Samples, TheBookChecksBothChapters) {
  doc::Book book = doc::BookFile::Load(SamplesFolder() / "book/book.lybook");
  ASSERT_EQ(book.documents.size(), 2u);
  std::vector<LYFile> files;
  // Entries are resolved against the folder of the book file, and the files keep the book's order,
  // which the expected error counts below rely on.
  for (const doc::BookEntry& entry : book.documents) files.emplace_back(entry.Resolve(book.Folder()));
  DataBase db(WideString(book.name));
  // The engine is given pointers to both locals, so db and book have to outlive the run up to
  // CloseBook.
  PreflightEngine::Current()->OpenBook(&db, &book);
  InterfacePtr<IPreflightManager> manager(QueryPreflightManager());
  InterfacePtr<IPreflightBookOptions> options(manager->QueryDefaultBookOptions());
  IPreflightResults* made = nullptr;
  ASSERT_EQ(PreflightCmdUtils::RunBookPreflight(&db, options.get(), files, nullptr, &made), kSuccess);
  InterfacePtr<IPreflightResults> results(made);
  std::vector<int32> errors;
  // Visits only the direct children of the root, one for each document, and takes the error count
  // of each.
  for (PreflightRecordID d = results->GetFirstChild(results->GetRootRecordID()); d != 0; d = results->GetNextSibling(d))
    errors.push_back(results->CountErrors(d));
  EXPECT_EQ(errors.size(), 2u) << "a document record per chapter";
  EXPECT_EQ(errors, (std::vector<int32>{0, 2})) << "chapter 2 has overset text and a caption without a value";
  PreflightEngine::Current()->CloseBook(&db);
}

TEST_F(Samples, TheSamplesAreSmall) {
  std::uintmax_t total = 0;
  for (const auto& entry : fs::recursive_directory_iterator(SamplesFolder()))
    if (entry.is_regular_file()) total += entry.file_size();
  // The limit is 1048576 / 4 = 262144 bytes for all regular files together, subfolders included.
  EXPECT_LT(total, 1024u * 1024u / 4);
}

}  // namespace
}  // namespace samples
