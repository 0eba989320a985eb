// Saving and closing through the document file handler: atomic writes, the
// unsaved-changes state, refusals, the questions the UI answers, and what
// is announced.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "host/core/ErrorUtils.h"
#include "host/doc/DocIDs.h"
#include "host/doc/IDocFileHandler.h"
#include "host/doc/IDocument.h"
#include "host/doc/IDocumentPresentation.h"
#include "host/doc/ILayoutUIUtils.h"
#include "host/doc/IVerifySaveOption.h"
#include "host/core/Utils.h"
#include "layoria/core/AtomicWrite.h"
#include "layoria/doc/DocumentFile.h"
#include "layoria/doc/model/Document.h"
#include "layoria/doc/objects/DocumentWorkspace.h"
#include "layoria/doc/objects/ModifyDocumentCmd.h"
#include "tests/doc_objects/DocObjectsFixture.h"

namespace doc_objects_test {
namespace {

using layoria::doc::Document;
using layoria::doc::DocumentFile;
using layoria::doc::DocumentWorkspace;
using layoria::doc::ModifyDocumentCmd;
using Answer = DocumentWorkspace::SaveChangesAnswer;

// Unlike a plain append, this needs a page to copy from and takes the spread index before adding
// the spread, so that the new page points at the one created on the next line.
bool AddPage(Document& doc, std::string*) {
  layoria::doc::Page page = doc.pages.back();
  page.spread = static_cast<int>(doc.spreads.size());
  doc.spreads.push_back({});
  doc.pages.push_back(page);
  return true;
}

// Goes through the command and not straight to the model, because the command is what marks the
// document as modified, on which saving and closing depend.
ErrorCode Edit(IDocument* document) {
  return ModifyDocumentCmd::Process(::GetDataBase(document), ZmString("kAddPageCmd"), AddPage);
}

// Reads the file afresh from disk, independent of any open document. Each Edit adds one page, so
// the count tells which edits have been saved.
std::size_t PagesInFile(const std::filesystem::path& file) { return DocumentFile::Load(file).pages.size(); }

// Looks at the direct entries of the folder and does not descend into subfolders.
bool HasTemporaryFiles(const std::filesystem::path& folder) {
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (layoria::AtomicWrite::IsTemporaryName(entry.path().filename().string())) return true;
  return false;
}

// The UI's hooks, set for one test.
class Hooks {
public:
  // The hooks are set on the workspace class and would outlast the test. The question also refers
  // to this object, so it must be gone before the object is.
  ~Hooks() {
    DocumentWorkspace::SetSaveChangesQuestion(nullptr);
    DocumentWorkspace::SetSaveFileChooser(nullptr);
  }
  // Inside this class the method's name hides the Answer alias, so the parameter type is written
  // out.
  void Answer(DocumentWorkspace::SaveChangesAnswer answer) {
    DocumentWorkspace::SetSaveChangesQuestion([this, answer](IDocument*, bool) {
      ++fQuestions;
      return answer;
    });
  }
  // An empty path stands for a user who declines to choose a file.
  void Choose(std::filesystem::path file) {
    DocumentWorkspace::SetSaveFileChooser([file](IDocument*) { return file; });
  }
  int fQuestions = 0;
};

TEST_F(DocObjectsTest, SavingWritesTheFileAtomicallyAndClearsTheUnsavedChanges) {
  std::filesystem::path file = WriteDocument("Save.lydoc");
  ::chmod(file.c_str(), 0640);
  IDocument* document = Open(file);
  ASSERT_TRUE(document);
  ASSERT_EQ(Edit(document), kSuccess);
  EXPECT_TRUE(document->IsModified());
  InterfacePtr<IDocumentPresentation> window(Utils<ILayoutUIUtils>()->QueryPresentation(document));
  // The trailing " *" marks unsaved changes and goes away after the save.
  EXPECT_EQ(window->GetTitle().GetUTF8String(), "Save.lydoc *");
  EXPECT_EQ(PagesInFile(file), 1u) << "nothing is written before the save";

  RecordingObserver documentEvents, applicationEvents;
  documentEvents.Follow(document, {IID_IDOCUMENT});
  applicationEvents.Follow(ApplicationBoss().get(), {IID_IDOCUMENT});
  InterfacePtr<IVerifySaveOption> verify(Handler(), IID_IVERIFYSAVEOPTION);
  ASSERT_TRUE(verify);
  // The option belongs to the handler and not to one save, so it is switched off again before the
  // later saves in this test.
  verify->SetOn(true);
  EXPECT_TRUE(Handler()->CanSave(::GetUIDRef(document)));
  ASSERT_EQ(Handler()->Save(::GetUIDRef(document), kSuppressUI), kSuccess)
      << Handler()->GetLastErrorMessage().GetUTF8String();
  verify->SetOn(false);

  EXPECT_EQ(PagesInFile(file), 2u);
  EXPECT_FALSE(document->IsModified());
  EXPECT_FALSE(::GetDataBase(document)->IsModified());
  EXPECT_EQ(window->GetTitle().GetUTF8String(), "Save.lydoc");
  EXPECT_FALSE(HasTemporaryFiles(fFolder.Path()));
  struct stat st {};
  ASSERT_EQ(::stat(file.c_str(), &st), 0);
  // An atomic write puts a new file in the old one's place, so the permissions have to be carried
  // over on purpose. The mask leaves out the file type bits that st_mode also holds.
  EXPECT_EQ(st.st_mode & 0777, 0640u) << "the file keeps its permissions";
  EXPECT_EQ(documentEvents.Changes(IID_IDOCUMENT), std::vector<ChangeID>{kAfterSaveDocMessage});
  EXPECT_EQ(applicationEvents.Changes(IID_IDOCUMENT), std::vector<ChangeID>{kAfterSaveDocMessage});

  // Saving under another file: the document takes its file and name.
  std::filesystem::path other = fFolder / "copies" / "Other.lydoc";
  // The folder is created here because saving does not make missing folders; the next test relies
  // on that to provoke a failure.
  std::filesystem::create_directories(other.parent_path());
  ASSERT_EQ(Edit(document), kSuccess);
  documentEvents.Clear();
  ASSERT_EQ(Handler()->SaveAs(::GetUIDRef(document), LYFile(other), kSuppressUI), kSuccess);
  EXPECT_EQ(document->GetFile(), LYFile(other));
  EXPECT_EQ(document->GetName().GetUTF8String(), "Other.lydoc");
  // One page at the start and one from each of the two edits. The first file keeps the two pages
  // of its last save.
  EXPECT_EQ(PagesInFile(other), 3u);
  EXPECT_EQ(PagesInFile(file), 2u);
  // The name message comes before the save message, so whoever hears of the save already sees the
  // new name.
  EXPECT_EQ(documentEvents.Changes(IID_IDOCUMENT),
            (std::vector<ChangeID>{kDocumentNameChangedMessage, kAfterSaveDocMessage}));
}

TEST_F(DocObjectsTest, AFailedSaveLeavesTheFileAndTheDocumentAsTheyWere) {
  std::filesystem::path file = WriteDocument("Keep.lydoc");
  const std::string bytes = ReadText(file);
  IDocument* document = Open(file);
  ASSERT_TRUE(document);
  ASSERT_EQ(Edit(document), kSuccess);
  // None of these folders exist, so the write cannot even begin.
  std::filesystem::path lost = fFolder / "no" / "such" / "folder" / "Keep.lydoc";
  ErrorUtils::ZmSetGlobalErrorCode(kSuccess);
  EXPECT_EQ(Handler()->SaveAs(::GetUIDRef(document), LYFile(lost), kSuppressUI), kFileError);
  EXPECT_EQ(ErrorUtils::ZmGetGlobalErrorCode(), kFileError);
  // The message names the file that could not be written, not the one the document came from.
  EXPECT_TRUE(Handler()->GetLastErrorMessage().GetUTF8String().starts_with(lost.string() + ": cannot"))
      << Handler()->GetLastErrorMessage().GetUTF8String();
  EXPECT_TRUE(document->IsModified());
  // The new file and name must be taken over after a successful write, not before. Otherwise a
  // failure would leave the document pointing at a file that does not exist.
  EXPECT_EQ(document->GetFile(), LYFile(std::filesystem::absolute(file)));
  EXPECT_EQ(ReadText(file), bytes);
  EXPECT_FALSE(HasTemporaryFiles(fFolder.Path()));
}

TEST_F(DocObjectsTest, SavesThatCannotBeMadeAreRefusedWithTheirReason) {
  // No hook is set yet, which the row "nobody to choose one" depends on. A chooser is installed
  // after the table has run.
  Hooks hooks;
  std::filesystem::path file = WriteDocument("Locked.lydoc");
  const std::string bytes = ReadText(file);
  IDocument* locked =
      Open(file, IOpenFileCmdData::kOpenDefault, IOpenFileCmdData::kOpenWindow, nullptr, nullptr, /*readOnly*/ true);
  IDocument* untitled = NewDocument();
  ASSERT_TRUE(locked && untitled);
  // Being read-only does not stop edits in memory; it is saving to the same file that is refused.
  ASSERT_EQ(Edit(locked), kSuccess);
  EXPECT_TRUE(locked->IsReadOnly());
  EXPECT_FALSE(Handler()->CanSave(::GetUIDRef(locked)));
  // An untitled document cannot be saved while there is no way to get a file name. Once a chooser
  // is set further down, the same question is answered with yes although the document still has no
  // file.
  EXPECT_FALSE(Handler()->CanSave(::GetUIDRef(untitled)));

  struct Case {
    const char* name;
    IDocument* document;
    UIFlags flags;
    ErrorCode error;
  };
  const Case cases[] = {
      {"read-only", locked, kFullUI, kDocReadOnlyError},
      {"no file, no UI", untitled, kSuppressUI, kDocNoFileError},
      {"no file, nobody to choose one", untitled, kFullUI, kDocNoFileError},
      {"no document", nullptr, kSuppressUI, kDocNotOpenError},
  };
  for (const Case& c : cases) {
    // Cleared so that the global code checked below must have been set by this very save.
    ErrorUtils::ZmSetGlobalErrorCode(kSuccess);
    UIDRef ref = c.document ? ::GetUIDRef(c.document) : UIDRef();
    EXPECT_EQ(Handler()->Save(ref, c.flags), c.error) << c.name;
    EXPECT_EQ(ErrorUtils::ZmGetGlobalErrorCode(), c.error) << c.name;
    EXPECT_FALSE(Handler()->GetLastErrorMessage().empty()) << c.name;
  }
  EXPECT_EQ(ReadText(file), bytes);

  // The user chooses a file, or declines to.
  hooks.Choose({});
  // Declining is reported as kCancel, not as kDocNoFileError, and the document stays without a
  // file.
  EXPECT_EQ(Handler()->Save(::GetUIDRef(untitled), kFullUI), kCancel);
  EXPECT_FALSE(untitled->HasFile());
  std::filesystem::path chosen = fFolder / "Chosen.lydoc";
  hooks.Choose(chosen);
  EXPECT_TRUE(Handler()->CanSave(::GetUIDRef(untitled)));
  ASSERT_EQ(Handler()->Save(::GetUIDRef(untitled), kFullUI), kSuccess);
  EXPECT_EQ(untitled->GetFile(), LYFile(chosen));
  EXPECT_EQ(PagesInFile(chosen), 1u);

  // A read-only document may be saved under another file, which it then owns.
  std::filesystem::path elsewhere = fFolder / "Unlocked.lydoc";
  ASSERT_EQ(Handler()->SaveAs(::GetUIDRef(locked), LYFile(elsewhere), kSuppressUI), kSuccess);
  EXPECT_FALSE(locked->IsReadOnly());
  // The original page and the one added while the document was read-only. The locked file itself
  // still has its first bytes.
  EXPECT_EQ(PagesInFile(elsewhere), 2u);
  EXPECT_EQ(ReadText(file), bytes);
}

TEST_F(DocObjectsTest, ClosingAskedWhetherToSaveDoesWhatTheAnswerSays) {
  struct Case {
    const char* name;
    bool hook;  // whether the UI can ask at all
    Answer answer;
    UIFlags flags;
    bool allowCancel;
    bool saveChanges;
    ErrorCode result;
    bool closed;
    std::size_t pagesInFile;  // 2 when the change was saved
    int questions;
  };
  // Without UI, saveChanges decides and the question is not asked; the first two rows pair it with
  // the opposite answer to show that the answer is ignored. With UI, the answer decides. If
  // cancelling is not allowed, a cancel, or having nobody to ask, closes the document and drops
  // the change. If it is allowed, both keep the document open and return kCancel.
  const Case cases[] = {
      {"no UI drops the changes", true, Answer::kSave, kSuppressUI, false, false, kSuccess, true, 1, 0},
      {"no UI, but save first", true, Answer::kDontSave, kSuppressUI, false, true, kSuccess, true, 2, 0},
      {"the user saves", true, Answer::kSave, kFullUI, true, false, kSuccess, true, 2, 1},
      {"the user drops", true, Answer::kDontSave, kFullUI, true, false, kSuccess, true, 1, 1},
      {"the user cancels", true, Answer::kCancel, kFullUI, true, false, kCancel, false, 1, 1},
      {"cancel not allowed", true, Answer::kCancel, kFullUI, false, false, kSuccess, true, 1, 1},
      {"nobody to ask keeps it open", false, Answer::kSave, kFullUI, true, false, kCancel, false, 1, 0},
      {"nobody to ask, must close", false, Answer::kSave, kFullUI, false, false, kSuccess, true, 1, 0},
  };
  for (const Case& c : cases) {
    // A new object for each case starts the question count at 0 and, when destroyed, removes the
    // hook, so that the rows without one really have nobody to ask.
    Hooks hooks;
    if (c.hook) hooks.Answer(c.answer);
    std::filesystem::path file = WriteDocument(std::string("close-") + c.name + ".lydoc");
    IDocument* document = Open(file);
    ASSERT_TRUE(document) << c.name;
    ASSERT_EQ(Edit(document), kSuccess);
    EXPECT_EQ(Handler()->Close(::GetUIDRef(document), c.flags, c.allowCancel, c.saveChanges), c.result) << c.name;
    EXPECT_EQ(OpenDocumentCount(), c.closed ? 0 : 1) << c.name;
    // The file starts with one page and the edit makes two, so 1 means that the change was dropped
    // or is still unsaved.
    EXPECT_EQ(PagesInFile(file), c.pagesInFile) << c.name;
    EXPECT_EQ(hooks.fQuestions, c.questions) << c.name;
    // A document that stayed open is closed here, dropping its change. Otherwise the next case
    // would count one document too many.
    if (!c.closed) {
      EXPECT_EQ(Handler()->Close(::GetUIDRef(document), kSuppressUI, false, false), kSuccess);
    }
  }
}

TEST_F(DocObjectsTest, ClosingAnnouncesBeforeAndAfterAndTheWindowCanCloseItsDocument) {
  IDocument* document = Open(WriteDocument("Bye.lydoc"));
  ASSERT_TRUE(document);
  RecordingObserver documentEvents, applicationEvents;
  documentEvents.Follow(document, {IID_IDOCUMENT});
  applicationEvents.Follow(ApplicationBoss().get(), {IID_IDOCUMENT});
  InterfacePtr<IDocumentPresentation> window(Utils<ILayoutUIUtils>()->QueryFrontPresentation());
  ASSERT_TRUE(window);
  EXPECT_TRUE(window->IsOpen());
  // The window closes the whole document, which goes from the list as well.
  EXPECT_EQ(window->Close(), kSuccess) << "no unsaved changes: nothing to ask";
  EXPECT_FALSE(window->IsOpen());
  // The window object can still be queried because this test holds a reference to it, but it no
  // longer gives a document.
  EXPECT_EQ(window->GetDocument(), nullptr);
  EXPECT_EQ(OpenDocumentCount(), 0);
  // Observers of the document hear just the message before closing, as there is no document left
  // to send the second one. The application's observers hear both.
  EXPECT_EQ(documentEvents.Changes(IID_IDOCUMENT), std::vector<ChangeID>{kBeforeCloseDocMessage});
  EXPECT_EQ(applicationEvents.Changes(IID_IDOCUMENT),
            (std::vector<ChangeID>{kBeforeCloseDocMessage, kAfterCloseDocMessage}));
  // Closing a second time is answered with an error code, and an empty reference cannot be closed
  // either.
  EXPECT_EQ(window->Close(), kDocNotOpenError);
  EXPECT_FALSE(Handler()->CanClose(UIDRef()));
}

}  // namespace
}  // namespace doc_objects_test
