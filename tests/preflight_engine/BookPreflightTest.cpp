// Book preflight: every document of a book checked with the profile the
// book options choose, with progress, into one tree; book options stored
// with the book.
#include "PreflightTestFixture.h"

#include <fstream>

#include "host/preflight/IPreflightBookOptions.h"
#include "host/preflight/IPreflightProgress.h"
#include "host/preflight/IPreflightRuleInfo.h"
#include "host/preflight/IPreflightRuleList.h"
#include "host/preflight/PreflightCmdUtils.h"
#include "layoria/doc/DocumentFile.h"
#include "layoria/doc/model/Book.h"

namespace preflight_engine_test {
namespace {

// Records what a book check reports and can ask it to stop. Positions and items are appended
// together, so the same index in both belongs to one call.
class RecordingProgress final : public IPreflightProgress {
public:
  void SetRange(int32 minimum, int32 maximum) override {
    fMinimum = minimum;
    fMaximum = maximum;
  }
  void SetPosition(int32 position, const WideString& item) override {
    fPositions.push_back(position);
    fItems.push_back(item.GetUTF8String());
  }
  // With fCancelAfter at 0 the answer is false before the first SetPosition (0 > 0) and true after
  // it (1 > 0). The initial -1 means that it doesn't cancel.
  bool IsCancelled() const override { return fCancelAfter >= 0 && static_cast<int32>(fPositions.size()) > fCancelAfter; }

  // The range starts at -1 so that a SetRange that was not called can't pass for a minimum of 0.
  int32 fMinimum = -1, fMaximum = -1, fCancelAfter = -1;
  std::vector<int32> fPositions;
  std::vector<std::string> fItems;
};

class BookPreflightTest : public PreflightEngineTest {
protected:
  // The three documents cover different sources: a is read from its file and carries its own
  // profile, b differs between file and memory, and c can't be read. The error counts in the tests
  // depend on exactly this set.
  void SetUp() override {
    PreflightEngineTest::SetUp();
    // a: the problem document with an embedded profile that does not look for fonts.
    ASSERT_EQ(PreflightCmdUtils::CreateProfile(ZmString("NoFonts", ZmString::kNoTranslate), ZmString()), kSuccess);
    InterfacePtr<IPreflightProfile> noFonts(AppProfile("NoFonts"));
    InterfacePtr<IPreflightRuleInfo>(InterfacePtr<IPreflightRuleList>(noFonts->QueryRuleList())
                                         ->QueryRule(WideString("LYPF_MissingFonts")))
        ->SetRuleState(kPreflightRuleOff);
    // The rule was switched off directly on the profile and not by a command, so the pending
    // change is flushed before the profile is embedded.
    Engine().FlushChanges();
    OpenDocument& a = Open(ProblemDocument("a.lydoc"));
    ASSERT_EQ(PreflightCmdUtils::EmbedProfile(GetUIDRef(noFonts.get()), a.DB()), kSuccess);
    // The model is copied while a is open, because the reference must not be used after Close. The
    // copy is then written over the file, so the embedded profile is found on disk.
    doc::Document saved = *a.fModel;
    Close(a);
    doc::DocumentFile::Save(saved, fFolder.Path() / "a.lydoc");
    // b: clean on disk, open with overset text in memory.
    doc::Document clean = doc::Document::NewDefault("b.lydoc");
    // Saved before the frame is added: the file has no error and the open model has one, so the
    // count for b tells which of them was checked.
    doc::DocumentFile::Save(clean, fFolder.Path() / "b.lydoc");
    clean.pages[0].frames.push_back(TextFrame(5, "DejaVu Sans", true));
    // b stays open for the whole test, and the pointer lets a test compare the navigation target
    // with its database.
    fOpenB = &Open(clean);
    // c: not a document at all.
    std::ofstream(fFolder.Path() / "c.lydoc") << "not a document";

    fBook.name = "Catalog";
    fBook.file = fFolder.Path() / "catalog.lybook";
    for (const char* name : {"a.lydoc", "b.lydoc", "c.lydoc"}) fBook.documents.push_back({name, false});
    // The engine is given the addresses of both members and writes options into the book, so the
    // two must stay in place until CloseBook.
    Engine().OpenBook(&fBookDB, &fBook);
  }
  void TearDown() override {
    // The book is closed while the engine still exists. The engine may be missing if the base
    // SetUp ended early.
    if (fEngine) fEngine->CloseBook(&fBookDB);
    PreflightEngineTest::TearDown();
  }
  // The order matches that of the book, and the expected error vectors and progress items rely on
  // it.
  std::vector<LYFile> Files() const {
    std::vector<LYFile> files;
    for (const char* name : {"a.lydoc", "b.lydoc", "c.lydoc"}) files.emplace_back(fFolder.Path() / name);
    return files;
  }
  // The errors under each document record.
  static std::vector<int32> ErrorsPerDocument(const IPreflightResults* results) {
    std::vector<int32> errors;
    // Walks the records directly under the root; an identifier of 0 marks the end of the siblings.
    for (PreflightRecordID d = results->GetFirstChild(results->GetRootRecordID()); d != 0; d = results->GetNextSibling(d)) {
      EXPECT_EQ(results->GetRecord(d)->GetKind(), kPreflightDocumentRecord);
      errors.push_back(results->CountErrors(d));
    }
    return errors;
  }

  layoria::DataBase fBookDB{WideString("Catalog")};
  doc::Book fBook;
  OpenDocument* fOpenB = nullptr;
};

TEST_F(BookPreflightTest, EveryDocumentIsCheckedWithProgress) {
  InterfacePtr<IPreflightBookOptions> options(Manager()->QueryDefaultBookOptions());
  ASSERT_TRUE(options);
  EXPECT_EQ(options->GetEmbeddedProfilePolicy(), IPreflightOptions::kUseWorkingProfile);
  EXPECT_TRUE(options->GetEntirePublication());
  RecordingProgress progress;
  IPreflightResults* raw = nullptr;
  ASSERT_EQ(PreflightCmdUtils::RunBookPreflight(&fBookDB, options.get(), Files(), &progress, &raw), kSuccess);
  InterfacePtr<IPreflightResults> results(raw);
  ASSERT_TRUE(results);
  EXPECT_TRUE(results->IsBookResults());
  EXPECT_EQ(results->GetResultsDataBase(), &fBookDB);
  // a with the built-in profile (4), b as it is in memory (1), c unreadable (1).
  EXPECT_EQ(ErrorsPerDocument(results.get()), (std::vector<int32>{4, 1, 1}));
  // The root sums up the documents: 4 + 1 + 1.
  EXPECT_EQ(results->CountErrors(results->GetRootRecordID()), 6);

  EXPECT_EQ(progress.fMinimum, 0);
  EXPECT_EQ(progress.fMaximum, 100);
  // Three documents give 0, 100 / 3 = 33 and 200 / 3 = 66 as each begins, and a final call reports
  // 100.
  EXPECT_EQ(progress.fPositions, (std::vector<int32>{0, 33, 66, 100}));
  EXPECT_EQ(progress.fItems[1], "b.lydoc");

  // The instances of the open document can be gone to.
  PreflightRecordID b = results->GetNextSibling(results->GetFirstChild(results->GetRootRecordID()));
  // Three steps down from the document record lead to the instance that PerformAction can go to.
  PreflightRecordID instance = results->GetFirstChild(results->GetFirstChild(results->GetFirstChild(b)));
  EXPECT_TRUE(results->PerformAction(instance));
  EXPECT_EQ(Engine().GetLastNavigation().fDocument, fOpenB->DB());
}

TEST_F(BookPreflightTest, ThePolicyChoosesEachDocumentsEmbeddedProfile) {
  InterfacePtr<IPreflightBookOptions> options(Manager()->QueryDefaultBookOptions());
  options->SetEmbeddedProfilePolicy(IPreflightOptions::kUseEmbeddedProfile);
  IPreflightResults* raw = nullptr;
  // Progress is optional: a null pointer runs the same check without reports.
  ASSERT_EQ(PreflightCmdUtils::RunBookPreflight(&fBookDB, options.get(), Files(), nullptr, &raw), kSuccess);
  InterfacePtr<IPreflightResults> results(raw);
  // Only a has an embedded profile, so its count falls from 4 to 3, while b and c keep theirs.
  EXPECT_EQ(ErrorsPerDocument(results.get()), (std::vector<int32>{3, 1, 1})) << "a's profile does not look for fonts";
}

TEST_F(BookPreflightTest, CancellingStopsAndGivesNoResults) {
  RecordingProgress progress;
  progress.fCancelAfter = 0;  // cancelled once the first document has started
  IPreflightResults* raw = nullptr;
  // Null options are accepted here, and cancelling has a result code of its own, kCancel.
  EXPECT_EQ(PreflightCmdUtils::RunBookPreflight(&fBookDB, nullptr, Files(), &progress, &raw), kCancel);
  EXPECT_EQ(raw, nullptr);
  // A second position would mean that the check went on to b after the cancellation.
  EXPECT_EQ(progress.fPositions.size(), 1u);
}

TEST_F(BookPreflightTest, BookOptionsAreStoredWithTheBook) {
  EXPECT_FALSE(InterfacePtr<IPreflightBookOptions>(Manager()->QueryBookOptions(&fBookDB)));
  InterfacePtr<IPreflightBookOptions> options(Manager()->QueryDefaultBookOptions());
  options->SetEntirePublication(false);
  options->SetProfileName(ZmString("NoFonts", ZmString::kNoTranslate));
  // Updating needs options that are already stored, and setting needs a book without them; the two
  // error codes keep these cases apart.
  EXPECT_EQ(PreflightCmdUtils::UpdateBookOptions(&fBookDB, options.get()), kNotFoundError);
  ASSERT_EQ(PreflightCmdUtils::SetBookOptions(&fBookDB, options.get()), kSuccess);
  EXPECT_EQ(PreflightCmdUtils::SetBookOptions(&fBookDB, options.get()), kAlreadyExistsError);
  InterfacePtr<IPreflightBookOptions> stored(Manager()->QueryBookOptions(&fBookDB));
  ASSERT_TRUE(stored);
  EXPECT_TRUE(stored->IsEqual(options.get()));
  // The options also reach the book's own data, which is what a saved book would carry.
  EXPECT_EQ(fBook.preflightOptions["entirePublication"], false);

  options->SetIncludeNonPrinting(true);
  ASSERT_EQ(PreflightCmdUtils::UpdateBookOptions(&fBookDB, options.get()), kSuccess);
  // stored was queried before the update and shows the new value, so the update is visible through
  // pointers that are already held.
  EXPECT_TRUE(stored->GetIncludeNonPrinting());

  // The book opened again reads them back.
  doc::Book again = fBook;
  // The copy was taken before closing and is opened under another database, so the options read
  // below can only come from the book's data.
  Engine().CloseBook(&fBookDB);
  layoria::DataBase db(WideString("Catalog again"));
  Engine().OpenBook(&db, &again);
  InterfacePtr<IPreflightBookOptions> reread(Manager()->QueryBookOptions(&db));
  ASSERT_TRUE(reread);
  EXPECT_TRUE(reread->IsEqual(options.get()));
  // The pointer is released before its database is closed and goes out of scope.
  reread.reset();
  Engine().CloseBook(&db);
  // Opened again because TearDown closes the book under this database.
  Engine().OpenBook(&fBookDB, &fBook);
}

}  // namespace
}  // namespace preflight_engine_test
