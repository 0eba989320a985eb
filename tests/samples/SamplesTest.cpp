// The samples: they are what their recipe makes (tests/support/SampleFiles.cpp;
// build/bin/make_samples writes them again); each loads; with every rule on
// the clean document has no problem and the all-rules document makes every
// registered rule fire; the book checks both its chapters; together they
// stay small.
#include <functional>
#include <map>
#include <regex>
#include <set>

#include <gtest/gtest.h>

#include "host/core/InterfacePtr.h"
#include "host/preflight/IPreflightBookOptions.h"
#include "host/preflight/IPreflightManager.h"
#include "host/preflight/IPreflightOptions.h"
#include "host/preflight/IPreflightResults.h"
#include "host/preflight/PreflightCmdUtils.h"
#include "layoria/core/DataBase.h"
#include "layoria/doc/BookFile.h"
#include "layoria/doc/DocumentFile.h"
#include "layoria/package/PackageGatherer.h"
#include "layoria/preflight/CheckRun.h"
#include "layoria/preflight/InterchangeFile.h"
#include "layoria/preflight/PreflightEngine.h"
#include "tests/support/HostTest.h"
#include "tests/support/SampleFiles.h"

namespace samples_test {
namespace {

namespace fs = std::filesystem;
namespace doc = layoria::doc;
namespace samples = testsupport::samples;
using namespace layoria::preflight;

// The steps the tests share: reading the profile with all rules on, running it over a document,
// and reading a folder of samples in a form that two folders can be compared in.
class Samples : public testsupport::HostTest {
protected:
  // Uses EXPECT because gtest's fatal assertions need a function that returns void. After a failed
  // read the caller goes on with whatever the profile holds by then.
  static ProfileData Profile() {
    ProfileData profile;
    std::string error;
    EXPECT_EQ(InterchangeFile::Read(LYFile(samples::SamplesFolder() / "all-rules.lyprofile"), &profile, &error), kSuccess)
        << error;
    return profile;
  }

  // The rules that find something in |document| with every rule on, and
  // what each found (for the failure message).
  static std::map<std::string, std::vector<std::string>> Firing(const doc::Document& document) {
    // Takes the rules from the sample profile and the scope from the document, runs them all, and
    // then files what they found as a tree of records. The tree is needed because an error record
    // does not name its rule; that follows from the record it lies under.
    CheckRun run(CheckRun::RulesOf(Profile()),
                 CheckRun::ScopeOf(IPreflightOptions::kAllPages, WideString(), 0, false, false, document), 1);
    run.RunAll(document);
    InterfacePtr<IPreflightManager> manager(QueryPreflightManager());
    InterfacePtr<IPreflightResults> results(manager->CreateResults());
    run.AddRecords(results.get(), results->GetRootRecordID(), document);
    std::map<std::string, std::vector<std::string>> firing;
    // Visits a record and then its children, handing down the key of the nearest rule record
    // above. The key is passed by value, so a rule's name reaches its own descendants but not its
    // siblings. An error below rule record A, however deep, is added to firing["A"]. The ID 0 ends
    // a chain of siblings.
    std::function<void(PreflightRecordID, std::string)> walk = [&](PreflightRecordID id, std::string rule) {
      const PreflightResultRecord* record = results->GetRecord(id);
      if (record->GetKind() == kPreflightRuleRecord) rule = record->GetKey().GetUTF8String();
      // The only place that adds an entry: a rule without errors has no key in the map. So an
      // empty map means a clean document, count() tells whether a rule fired, and each list has at
      // least one element.
      if (record->IsErrorInstance()) firing[rule].push_back(record->GetKey().GetUTF8String());
      for (PreflightRecordID c = results->GetFirstChild(id); c != 0; c = results->GetNextSibling(c)) walk(c, rule);
    };
    walk(results->GetRootRecordID(), "");
    return firing;
  }

  // The files below |folder| (relative, sorted) and their bytes; the time a
  // placed file had when the recipe ran is left out.
  static std::map<std::string, std::string> Contents(const fs::path& folder) {
    static const std::regex placedTime("\"placedFileTime\": \"[^\"]*\"");
    std::map<std::string, std::string> contents;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
      // The README is skipped because the recipe's output is compared with this folder in both
      // directions, and it would count as a file the recipe does not make.
      if (!entry.is_regular_file() || entry.path().filename() == "README.md") continue;
      // Paths relative to the folder serve as keys, so the same file has the same key in both
      // trees. Any recorded time becomes "placedFileTime": "" on both sides, and the rest is
      // compared byte for byte.
      contents[fs::relative(entry.path(), folder).string()] =
          std::regex_replace(testsupport::TempFolder::Read(entry.path()), placedTime, "\"placedFileTime\": \"\"");
    }
    return contents;
  }
};

// Writes the samples into the test's own folder and compares the two trees both ways. The first
// loop finds files that are absent or differ, the second finds files that are left over.
TEST_F(Samples, AreWhatTheRecipeMakes) {
  samples::WriteSamples(fFolder.Path());
  const auto made = Contents(fFolder.Path());
  const auto kept = Contents(samples::SamplesFolder());
  const char* const again = " (build/bin/make_samples writes the samples again)";
  for (const auto& [file, bytes] : made) {
    auto it = kept.find(file);
    // Compared as a bool so that a failure names the file without printing the contents of both.
    if (it == kept.end()) ADD_FAILURE() << "samples/" << file << " is missing" << again;
    else EXPECT_TRUE(it->second == bytes) << "samples/" << file << " is not what the recipe makes" << again;
  }
  for (const auto& [file, bytes] : kept) EXPECT_TRUE(made.count(file)) << "samples/" << file << " is not made by the recipe";
}

TEST_F(Samples, TheProfileTurnsEveryRegisteredRuleOn) {
  const ProfileData profile = Profile();
  // The loop below sees only rules that are in the profile; one left out shows up here, as a
  // difference in number.
  ASSERT_EQ(profile.fRules.size(), NativeRuleCatalog::All().size());
  for (const ProfileData::Rule& rule : profile.fRules) EXPECT_EQ(rule.fState, kPreflightRuleOn) << rule.fID.GetUTF8String();
}

TEST_F(Samples, TheCleanDocumentHasNoProblemWithEveryRuleOn) {
  const doc::Document clean = doc::DocumentFile::Load(samples::SamplesFolder() / "clean.lydoc");
  // Passes when the map is empty. Otherwise each rule that fired gives one failure with its first
  // finding, and front() is valid because a listed rule has at least one.
  for (const auto& [rule, problems] : Firing(clean)) ADD_FAILURE() << rule << " finds " << problems.front();
}

TEST_F(Samples, TheAllRulesDocumentMakesEveryRuleFire) {
  const doc::Document document = doc::DocumentFile::Load(samples::SamplesFolder() / "all-rules/all-rules.lydoc");
  const auto firing = Firing(document);
  // Goes through the catalog and not through the map, as a silent rule has no entry there and
  // could not be named.
  for (const NativeRuleDefinition& rule : NativeRuleCatalog::All())
    EXPECT_TRUE(firing.count(rule.fRuleID)) << rule.fRuleID << " finds nothing";
}

TEST_F(Samples, TheBookChecksBothChapters) {
  doc::Book book = doc::BookFile::Load(samples::SamplesFolder() / "book/book.lybook");
  ASSERT_EQ(book.documents.size(), 2u);
  std::vector<LYFile> files;
  // Entries are resolved against the book's own folder, so the test does not depend on the working
  // directory.
  for (const doc::BookEntry& entry : book.documents) files.emplace_back(entry.Resolve(book.Folder()));
  layoria::DataBase db(WideString(book.name));
  // Ties the open book to the database before the check, which is handed the database and the
  // files but not the book.
  PreflightEngine::Current()->OpenBook(&db, &book);
  InterfacePtr<IPreflightManager> manager(QueryPreflightManager());
  InterfacePtr<IPreflightBookOptions> options(manager->QueryDefaultBookOptions());
  IPreflightResults* made = nullptr;
  ASSERT_EQ(PreflightCmdUtils::RunBookPreflight(&db, options.get(), files, nullptr, &made), kSuccess);
  InterfacePtr<IPreflightResults> results(made);
  std::vector<int32> errors;
  // The direct children of the root are the document records, one for each chapter. The counts are
  // gathered in the order of the records, so {0, 2} also checks that the clean chapter comes
  // first.
  for (PreflightRecordID d = results->GetFirstChild(results->GetRootRecordID()); d != 0; d = results->GetNextSibling(d))
    errors.push_back(results->CountErrors(d));
  EXPECT_EQ(errors.size(), 2u) << "a document record per chapter";
  EXPECT_EQ(errors, (std::vector<int32>{0, 2})) << "chapter 2 has overset text and a caption without a value";
  PreflightEngine::Current()->CloseBook(&db);
}

TEST_F(Samples, ThePackageDocumentHasEveryCount) {
  // Out of date is left out: a checkout gives every placed file a new time.
  const doc::Document document = doc::DocumentFile::Load(samples::SamplesFolder() / "package/package.lydoc");
  doc::FontManager fonts;
  const layoria::package::PackageFacts facts = layoria::package::PackageGatherer::Gather(document, fonts, nullptr);
  // Count(true) takes in hidden layers and Count(false) does not, so the difference is what
  // appears on hidden layers alone: 5 fonts in all and 4 shown would leave 1.
  const layoria::package::PackageCounts shown = facts.Count(false), all = facts.Count(true);
  const std::pair<const char*, int32> counts[] = {
      {"fonts missing", shown.fFontsMissing},        {"fonts embedded", shown.fFontsEmbedded},
      {"fonts incomplete", shown.fFontsIncomplete},  {"fonts protected", shown.fFontsProtected},
      {"document-installed fonts", shown.fFontsDocumentInstalled},
      {"links missing", shown.fLinksMissing},        {"FPO links", shown.fLinksFPO},
      {"inaccessible links", shown.fLinksInaccessible}, {"embedded images", shown.fEmbeddedImages},
      {"RGB images", shown.fRGBImages},              {"OPI links", shown.fOPILinks},
      {"layer overrides", shown.fLayerOverrides},    {"cloud text assets", shown.fCloudTextAssets},
      {"spot inks", shown.fSpotInks},                {"duplicate spots", shown.fDuplicateSpots},
      {"images without a profile", shown.fMissingProfiles},
      {"fonts only on hidden layers", all.fFontsUsed - shown.fFontsUsed},
      {"links only on hidden layers", all.fLinksFound - shown.fLinksFound},
  };
  // Only asks for more than zero, so the sample can gain fonts or links without a change here; the
  // name tells which count is empty.
  for (const auto& [name, count] : counts) EXPECT_GT(count, 0) << name;
  // Problems found are not a failed gathering: the three status fields stay 0 although the counts
  // above are not.
  EXPECT_EQ(shown.fFontStatus, 0);
  EXPECT_EQ(shown.fLinkStatus, 0);
  EXPECT_EQ(shown.fColorStatus, 0);
}

TEST_F(Samples, TheSamplesAreSmall) {
  std::uintmax_t total = 0;
  // Counts all regular files, the README included, unlike the comparison with the recipe.
  for (const auto& entry : fs::recursive_directory_iterator(samples::SamplesFolder()))
    if (entry.is_regular_file()) total += entry.file_size();
  // A quarter of a mebibyte: 1048576 / 4 = 262144 bytes, and the total has to stay below that.
  EXPECT_LT(total, 1024u * 1024u / 4);
}

}  // namespace
}  // namespace samples_test
