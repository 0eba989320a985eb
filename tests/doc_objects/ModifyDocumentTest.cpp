// Changing a document through the modify-document command: the change,
// undo and redo, what is announced, and changes that are refused. And the
// page list as the host interface gives it.
#include <gtest/gtest.h>

#include "host/core/AutoUndoSequencePtr.h"
#include "host/core/CmdUtils.h"
#include "host/core/DebugAssert.h"
#include "host/core/ICommandProcessor.h"
#include "host/doc/DocIDs.h"
#include "host/doc/IDocument.h"
#include "host/doc/IPageList.h"
#include "layoria/doc/model/Document.h"
#include "layoria/doc/objects/DocumentListener.h"
#include "layoria/doc/objects/DocumentWorkspace.h"
#include "layoria/doc/objects/ModifyDocumentCmd.h"
#include "tests/doc_objects/DocObjectsFixture.h"

namespace doc_objects_test {
namespace {

using layoria::doc::Document;
using layoria::doc::DocumentListener;
using layoria::doc::DocumentWorkspace;
using layoria::doc::ModifyDocumentCmd;

// Adds a page at the end, in a spread of its own.
bool AddPage(Document& doc, std::string*) {
  // Starts from a copy of the last page, so the document must have at least one page.
  layoria::doc::Page page = doc.pages.back();
  page.frames.clear();
  // The index is taken before the spread is added: with two spreads the new page gets spread 2,
  // which the next line creates. Swapping the two steps would point the page past the end.
  page.spread = static_cast<int>(doc.spreads.size());
  doc.spreads.push_back({});
  doc.pages.push_back(page);
  return true;
}

// |doc| as it is once changed back: the same, with unsaved changes.
Document Modified(Document doc) {
  // Undo restores the content but leaves the document marked as modified, so a snapshot taken
  // while it was unmodified would not compare equal without this. The parameter is a copy, so the
  // caller's snapshot keeps its own flag.
  doc.modified = true;
  return doc;
}

// Keeps the databases in the order they were reported, so a test can check both how often a change
// was announced and for which document.
class ChangeCounter final : public DocumentListener {
public:
  ChangeCounter() { Add(this); }
  ~ChangeCounter() override { Remove(this); }
  void DocumentChanged(IDataBase* db) override { fChanged.push_back(db); }
  std::vector<IDataBase*> fChanged;
};

class ModifyDocumentTest : public DocObjectsTest {
protected:
  void SetUp() override {
    DocObjectsTest::SetUp();
    fDocument = Open(WriteDocument("edit.lydoc", 2));
    // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use fDocument
    // and fDB without checking them.
    ASSERT_TRUE(fDocument);
    fDB = ::GetDataBase(fDocument);
    // Following starts after the document is open, so messages from opening it are not among the
    // recorded events.
    fEvents.Follow(fDocument, {IID_IDOCUMENT, IID_IPAGELIST, IID_IPAGENUMBERING});
  }
  void TearDown() override {
    // The observer lets go while the document is still open, before the base fixture takes things
    // down.
    fEvents.StopFollowing();
    DocObjectsTest::TearDown();
  }
  // Gives the live model, looked up anew on each call. Tests that need the state at one moment
  // copy it into a Document of their own.
  Document& Model() { return *DocumentWorkspace::ModelOf(fDocument); }
  ICommandProcessor* Processor() { return CmdUtils::GetCommandProcessor(); }

  IDocument* fDocument = nullptr;
  IDataBase* fDB = nullptr;
  RecordingObserver fEvents;
};

TEST_F(ModifyDocumentTest, AnEditIsOneUndoStepThatUndoesAndRedoes) {
  ChangeCounter listener;
  const Document before = Model();
  ASSERT_EQ(ModifyDocumentCmd::Process(fDB, ZmString("kAddPageCmd"), AddPage), kSuccess);
  const Document after = Model();
  EXPECT_EQ(after.pages.size(), 3u);
  EXPECT_TRUE(fDocument->IsModified());
  EXPECT_TRUE(fDB->IsModified());
  EXPECT_EQ(Processor()->CountUndoSteps(fDB), 1);
  EXPECT_EQ(Processor()->GetUndoName(fDB).GetUTF8String(), "kAddPageCmd");
  // This pointer is fetched once and read again after the undo and the redo, so its count must
  // come from the current model and not from the time of the query.
  InterfacePtr<IPageList> pages(fDocument, IID_IPAGELIST);
  EXPECT_EQ(pages->GetPageCount(), 3) << "the page list follows the model";
  EXPECT_EQ(fEvents.Changes(IID_IDOCUMENT), std::vector<ChangeID>{kDocumentChangedMessage});
  EXPECT_EQ(fEvents.Changes(IID_IPAGELIST), std::vector<ChangeID>{kPageListChangedMessage});
  EXPECT_EQ(listener.fChanged, std::vector<IDataBase*>{fDB});

  // Clears the flag as a save would, so that the check after the undo shows the undo itself
  // setting it again.
  fDocument->SetModified(false);
  fEvents.Clear();
  ASSERT_EQ(Processor()->Undo(fDB), kSuccess);
  EXPECT_EQ(Model(), Modified(before));
  EXPECT_EQ(pages->GetPageCount(), 2);
  EXPECT_TRUE(fDocument->IsModified()) << "undoing is a change too";
  ASSERT_EQ(Processor()->Redo(fDB), kSuccess);
  EXPECT_EQ(Model().pages, after.pages);
  EXPECT_EQ(pages->GetPageCount(), 3);
  // One message for the undo and one for the redo, as the events were cleared after the edit. The
  // listener was not cleared, so it counts three: edit, undo and redo.
  EXPECT_EQ(fEvents.Changes(IID_IDOCUMENT), (std::vector<ChangeID>{kDocumentChangedMessage, kDocumentChangedMessage}));
  EXPECT_EQ(listener.fChanged.size(), 3u);
}

TEST_F(ModifyDocumentTest, EditsInOneSequenceUndoTogether) {
  const Document before = Model();
  {
    // The sequence ends with the enclosing block. The undo steps are counted after that, when both
    // edits have become one step.
    AutoUndoSequencePtr sequence(fDB);
    sequence->SetName(ZmString("kTwoPagesCmd"));
    ASSERT_EQ(ModifyDocumentCmd::Process(fDB, ZmString("kAddPageCmd"), AddPage), kSuccess);
    ASSERT_EQ(ModifyDocumentCmd::Process(fDB, ZmString("kAddPageCmd"), AddPage), kSuccess);
  }
  // Two pages from the fixture and one from each edit.
  EXPECT_EQ(Model().pages.size(), 4u);
  EXPECT_EQ(Processor()->CountUndoSteps(fDB), 1);
  ASSERT_EQ(Processor()->Undo(fDB), kSuccess);
  EXPECT_EQ(Model(), Modified(before));
}

TEST_F(ModifyDocumentTest, RenumberingPagesIsAnnouncedAsNewNames) {
  ASSERT_EQ(ModifyDocumentCmd::Process(fDB, ZmString("kSectionCmd"),
                                       [](Document& doc, std::string*) {
                                         // The second page, index 1, then reads "ii". No page is
                                         // added, removed or moved, so the page list itself
                                         // reports nothing and the numbering interface carries the
                                         // message.
                                         doc.sections[0].style = layoria::doc::PageNumberStyle::RomanLower;
                                         return true;
                                       }),
            kSuccess);
  InterfacePtr<IPageList> pages(fDocument, IID_IPAGELIST);
  EXPECT_EQ(pages->GetPageName(1).GetUTF8String(), "ii");
  EXPECT_TRUE(fEvents.Changes(IID_IPAGELIST).empty());
  EXPECT_EQ(fEvents.Changes(IID_IPAGENUMBERING), std::vector<ChangeID>{kPageNumberingChangedMessage});
}

TEST_F(ModifyDocumentTest, ChangesThatFailOrChangeNothingLeaveNoTrace) {
  struct Case {
    const char* name;
    ModifyDocumentCmd::Change change;
    ErrorCode error;
    // An empty string is found in any text, so the row that succeeds makes no demand on the error
    // text.
    const char* message;  // part of the error text
  };
  const Case cases[] = {
      {"the function fails",
       [](Document& doc, std::string* error) {
         // The pages are cleared before the function reports failure, so the comparison with the
         // earlier model shows that a half-made change does not reach the document.
         doc.pages.clear();
         *error = "no pages left";
         return false;
       },
       kFailure, "no pages left"},
      {"nothing changes", [](Document&, std::string*) { return true; }, kSuccess, ""},
      {"the result is inconsistent",
       [](Document& doc, std::string*) {
         // The function itself succeeds here. The refusal comes from checking its result, and the
         // error text names the place as a path into the document: first page, first frame, its
         // layer.
         layoria::doc::Frame frame;
         frame.id = 5;
         frame.layer = "No Such Layer";
         doc.pages[0].frames.push_back(frame);
         return true;
       },
       kFormatError, "/pages/0/frames/0/layer"},
  };
  const Document before = Model();
  for (const Case& c : cases) {
    std::string error;
    // A change that alters nothing returns kSuccess but, like the two refused ones, adds no undo
    // step and does not mark the document as modified.
    EXPECT_EQ(ModifyDocumentCmd::Process(fDB, ZmString("kCmd"), c.change, &error), c.error) << c.name;
    EXPECT_NE(error.find(c.message), std::string::npos) << c.name << ": " << error;
    EXPECT_EQ(Model(), before) << c.name;
    EXPECT_FALSE(fDocument->IsModified()) << c.name;
    EXPECT_EQ(Processor()->CountUndoSteps(fDB), 0) << c.name;
  }
  EXPECT_TRUE(fEvents.fEntries.empty());
  // Without a database the result is an error code, the same one the file handler gives for a
  // document that is not open.
  EXPECT_EQ(ModifyDocumentCmd::Process(nullptr, ZmString("kCmd"), AddPage), kDocNotOpenError);
}

TEST_F(ModifyDocumentTest, ThePreflightBlockAndTheDocumentsNameStayWhatTheyAreNow) {
  ASSERT_EQ(ModifyDocumentCmd::Process(fDB, ZmString("kAddPageCmd"), AddPage), kSuccess);
  // Written by the preflight engine after the edit, and a new name.
  Model().preflightOptions = nlohmann::json{{"off", true}};
  fDocument->SetName(WideString("Renamed.lydoc"));
  // Undo takes the page count from 3 back to 2 but must not bring back the preflight block or the
  // name from before the edit, since neither belongs to the edit.
  ASSERT_EQ(Processor()->Undo(fDB), kSuccess);
  EXPECT_EQ(Model().pages.size(), 2u);
  EXPECT_EQ(Model().preflightOptions, (nlohmann::json{{"off", true}}));
  EXPECT_EQ(fDocument->GetName().GetUTF8String(), "Renamed.lydoc");

  // An edit may not write the engine's block.
  DebugAssertions::Clear();
  // This change does two things: it resets the preflight block and adds a page. The command
  // succeeds and keeps the page, going from 2 to 3, while the block stays as it was and an
  // assertion reports the part that was dropped.
  ASSERT_EQ(ModifyDocumentCmd::Process(fDB, ZmString("kCmd"),
                                       [](Document& doc, std::string* error) {
                                         doc.preflightOptions = nullptr;
                                         return AddPage(doc, error);
                                       }),
            kSuccess);
  EXPECT_EQ(Model().preflightOptions, (nlohmann::json{{"off", true}}));
  EXPECT_EQ(Model().pages.size(), 3u);
  EXPECT_TRUE(DebugAssertions::WasRaised(
      "ModifyDocumentCmd: the preflight block is the preflight engine's; its change is not made"));
}

TEST_F(DocObjectsTest, ThePageListReadsNamesAndRangesOfTheDocument) {
  // Pages i, ii, p1, p2, p3.
  IDocument* document = Open(WriteDocument(
      "sections.lydoc", 5,
      ", \"sections\": [{\"firstPage\": 0, \"style\": \"romanLower\"}, {\"firstPage\": 2, \"startNumber\": 1, "
      "\"prefix\": \"p\"}]"));
  ASSERT_TRUE(document);
  InterfacePtr<IPageList> pages(document, IID_IPAGELIST);
  ASSERT_TRUE(pages);
  EXPECT_EQ(pages->GetPageCount(), 5);
  EXPECT_EQ(pages->GetPageName(2).GetUTF8String(), "p1");
  // With true as the second argument the name is the page's position counted from 1, whatever its
  // section says: index 2 gives "3".
  EXPECT_EQ(pages->GetPageName(2, true).GetUTF8String(), "3");
  EXPECT_TRUE(pages->GetPageName(5).empty());
  // Names are matched without regard to case, and a leading plus sign means a position in the
  // document: "+5" is the fifth page, index 4. Text that matches no page gives -1.
  EXPECT_EQ(pages->GetPageIndex(WideString("P2")), 3);
  EXPECT_EQ(pages->GetPageIndex(WideString("+5")), 4);
  EXPECT_EQ(pages->GetPageIndex(WideString("x")), -1);
  EXPECT_EQ(pages->GetAllPagesRangeText().GetUTF8String(), "i-p3");
  // The indices may come in any order and may be out of range. 9 is dropped in this five-page
  // document, the rest sort to 0, 1, 2, 4, and the run 0 to 2 becomes "i-p1" with "p3" standing
  // alone.
  EXPECT_EQ(pages->GetPageRangeText({4, 0, 1, 2, 9}).GetUTF8String(), "i-p1, p3");

  struct Case {
    const char* text;
    std::vector<int32> pages;  // empty: an error
    const char* error;
  };
  // A range with one end missing runs to the first or last page, so "p2-" gives 3 and 4. A range
  // written backwards gives the same ascending pages as the forward one.
  const Case cases[] = {
      {"i-ii", {0, 1}, ""},
      {"p1, p3", {2, 4}, ""},
      {"+3-+4", {2, 3}, ""},
      {"p2-", {3, 4}, ""},
      {"-ii", {0, 1}, ""},
      {"ii-i", {0, 1}, ""},
      {"99", {}, "\"99\" names no page"},
      {"", {}, "empty"},
  };
  for (const Case& c : cases) {
    // Starts with a value that no case expects, so the error cases also prove that the output is
    // emptied and not left as it was.
    std::vector<int32> parsed{42};
    WideString error;
    EXPECT_EQ(pages->ParsePageRange(WideString(c.text), parsed, &error), !c.pages.empty()) << c.text;
    EXPECT_EQ(parsed, c.pages) << c.text;
    EXPECT_NE(error.GetUTF8String().find(c.error), std::string::npos) << c.text << ": " << error.GetUTF8String();
  }
}

}  // namespace
}  // namespace doc_objects_test
