// What the host's engines are told (DocumentListener): in order, before the
// SDK's broadcasts, with the model; and the documents and books that are
// still open when the session ends.
#include <gtest/gtest.h>

#include "host/core/Utils.h"
#include "host/doc/DocIDs.h"
#include "host/doc/IBookUtils.h"
#include "host/doc/IDocFileHandler.h"
#include "host/doc/IDocument.h"
#include "layoria/core/DataBase.h"
#include "layoria/doc/model/Book.h"
#include "layoria/doc/model/Document.h"
#include "layoria/doc/objects/DocumentListener.h"
#include "layoria/doc/objects/DocumentWorkspace.h"
#include "layoria/doc/objects/ModifyDocumentCmd.h"
#include "tests/doc_objects/DocObjectsFixture.h"

namespace doc_objects_test {
namespace {

using layoria::doc::Book;
using layoria::doc::Document;
using layoria::doc::DocumentListener;
using layoria::doc::DocumentWorkspace;

// Records what it is told; like the preflight engine, it keeps data of its
// own in each opened document's database.
class EngineLike final : public DocumentListener {
public:
  // The engine is registered for as long as the object lives. The log is not owned and must
  // outlive the engine, so the tests declare the vector before it.
  explicit EngineLike(std::vector<std::string>* log) : fLog(log) { Add(this); }
  ~EngineLike() override { Remove(this); }

  // The model has to be findable through the workspace by the time this is called, not just handed
  // in as an argument.
  void DocumentOpened(IDataBase* db, Document* model, bool isNew) override {
    fLog->push_back(std::string(isNew ? "new " : "opened ") + model->name);
    EXPECT_EQ(DocumentWorkspace::Current()->GetModel(db), model);
    // Writing to the database inside the opening callback is deliberate: the first test then
    // expects the document to be unmodified all the same.
    db->NewUID(kDocumentPresentationBoss);  // any class will do as the engine's data
  }
  void DocumentChanged(IDataBase* db) override { fLog->push_back("changed " + Name(db)); }
  void DocumentSaved(IDataBase* db) override { fLog->push_back("saved " + Name(db)); }
  void DocumentClosing(IDataBase* db) override {
    EXPECT_TRUE(DocumentWorkspace::Current()->GetModel(db)) << "the model is there until closing returns";
    fLog->push_back("closing " + Name(db));
  }
  void BookOpened(IDataBase*, Book* model) override { fLog->push_back("book " + model->name); }
  void BookClosing(IDataBase*) override { fLog->push_back("book closing"); }

private:
  // The name is looked up through the workspace, so the changed, saved and closing callbacks all
  // depend on the model still being registered for the database.
  static std::string Name(IDataBase* db) { return DocumentWorkspace::Current()->GetModel(db)->name; }
  std::vector<std::string>* fLog;
};

// The engine and the application's observer write into one log, so a single comparison at the end
// checks the order between the two kinds of notification.
TEST_F(DocObjectsTest, EnginesHearOfDocumentsBeforeThePlugInsDo) {
  std::vector<std::string> log;
  EngineLike engine(&log);
  RecordingObserver application;
  application.Follow(ApplicationBoss().get(), {IID_IDOCUMENT});
  // The last branch takes every message not named above it, so an unexpected one shows up as an
  // extra "broadcast closed" and fails the comparison.
  application.fOnChange = [&](const RecordingObserver::Entry& entry) {
    log.push_back(entry.fChange == kAfterOpenDocMessage    ? "broadcast opened"
                  : entry.fChange == kAfterNewDocMessage   ? "broadcast new"
                  : entry.fChange == kAfterSaveDocMessage  ? "broadcast saved"
                  : entry.fChange == kBeforeCloseDocMessage ? "broadcast closing"
                                                            : "broadcast closed");
  };

  IDocument* document = Open(WriteDocument("Engine.lydoc"));
  ASSERT_TRUE(document);
  EXPECT_FALSE(document->IsModified()) << "what the engine sets up on opening is not a change";
  // The start number really has to change here, because a change that leaves the model equal is
  // not announced.
  ASSERT_EQ(layoria::doc::ModifyDocumentCmd::Process(::GetDataBase(document), ZmString("kRenumberCmd"),
                                                     [](Document& doc, std::string*) {
                                                       doc.sections[0].startNumber = 7;
                                                       return true;
                                                     }),
            kSuccess);
  ASSERT_EQ(Handler()->Save(::GetUIDRef(document), kSuppressUI), kSuccess);
  ASSERT_TRUE(NewDocument());
  ASSERT_EQ(Handler()->Close(::GetUIDRef(document), kSuppressUI, false, false), kSuccess);
  // For opening, saving and creating, the engine's entry comes first. On closing it stands between
  // the two broadcasts: plug-ins hear that the document is about to close, then the engine is
  // told, then plug-ins hear that it is closed. The edit leaves no broadcast entry, since the
  // application's observer gets no message for it.
  EXPECT_EQ(log, (std::vector<std::string>{"opened Engine.lydoc", "broadcast opened", "changed Engine.lydoc",
                                           "saved Engine.lydoc", "broadcast saved", "new Untitled-1",
                                           "broadcast new", "broadcast closing", "closing Engine.lydoc",
                                           "broadcast closed"}));
}

TEST_F(DocObjectsTest, WhatIsOpenWhenTheSessionEndsClosesQuietly) {
  std::vector<std::string> log;
  EngineLike engine(&log);
  ASSERT_TRUE(Open(WriteDocument("Left.lydoc")));
  // This one has no window, so the end of the session must find open documents by some other way
  // than their presentations.
  ASSERT_TRUE(Open(WriteDocument("Hidden.lydoc"), IOpenFileCmdData::kOpenDefault, IOpenFileCmdData::kNoWindow));
  // The chapter exists on disk for the book to name but is not opened, which is why it has no
  // closing entry below.
  WriteDocument("Chapter.lydoc");
  fFolder.Write("Left.lybook",
                R"({"format": "layoria-book", "version": 1, "documents": [{"path": "Chapter.lydoc"}]})");
  ASSERT_EQ(Utils<IBookUtils>()->OpenBook(LYFile(fFolder / "Left.lybook")), kSuccess);
  // Drops the entries from opening, so that what follows holds just what the shutdown reports.
  log.clear();

  StopHost();
  // The book closes first, then the documents in the reverse of the order they were opened.
  EXPECT_EQ(log, (std::vector<std::string>{"book closing", "closing Hidden.lydoc", "closing Left.lydoc"}));
  EXPECT_EQ(DocumentWorkspace::Current(), nullptr);

  // A new session starts with nothing open.
  StartHost();
  ASSERT_TRUE(DocumentWorkspace::Current());
  EXPECT_EQ(DocumentWorkspace::Current()->CountDocuments(), 0);
  EXPECT_EQ(Utils<IBookUtils>()->GetCurrentBook(), nullptr);
}

}  // namespace
}  // namespace doc_objects_test
