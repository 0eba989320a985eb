// Opening document files into the host: the document objects, the list of
// open documents, what is announced, bad files, and second copies.
#include <gtest/gtest.h>

#include "host/core/CmdUtils.h"
#include "host/core/ErrorUtils.h"
#include "host/core/ICommand.h"
#include "host/core/UIDRef.h"
#include "host/core/Utils.h"
#include "host/doc/DocIDs.h"
#include "host/doc/IDocument.h"
#include "host/doc/IDocumentCmdUtils.h"
#include "host/doc/IDocumentList.h"
#include "host/doc/IDocumentPlugInData.h"
#include "host/doc/ILayoutUIUtils.h"
#include "host/doc/IPageList.h"
#include "layoria/doc/model/Document.h"
#include "layoria/doc/objects/DocumentWorkspace.h"
#include "tests/doc_objects/DocObjectsFixture.h"

namespace doc_objects_test {
namespace {

using layoria::doc::DocumentWorkspace;

TEST_F(DocObjectsTest, OpeningAFileMakesADocumentDatabaseAndAnnouncesIt) {
  std::filesystem::path file =
      WriteDocument("Brochure.lydoc", 3, ", \"plugins\": [{\"id\": 4711, \"name\": \"Maps\"}]");
  RecordingObserver application;
  application.Follow(ApplicationBoss().get(), {IID_IDOCUMENT});
  // The opened-document message carries the command; its item list names
  // the document by the root boss of the new database.
  IDataBase* announced = nullptr;
  application.fOnChange = [&](const RecordingObserver::Entry& entry) {
    // The filter must come before the cast: fChangedBy is read as a command just for the message
    // that is known to carry one.
    if (entry.fChange != kAfterOpenDocMessage) return;
    auto* command = static_cast<ICommand*>(entry.fChangedBy);
    IDataBase* db = command->GetItemList().GetDataBase();
    // The database is noted only if the first item is its root, so the later comparison checks
    // both the database and the item.
    if (db && command->GetItemList().First() == db->GetRootUID()) announced = db;
  };

  IDocument* document = Open(file);
  ASSERT_TRUE(document);
  IDataBase* db = ::GetDataBase(document);
  ASSERT_TRUE(db);
  EXPECT_EQ(db->GetClass(db->GetRootUID()), kDocBoss);
  // The document interface sits on the root boss, so a document and its database can each be found
  // from the other.
  EXPECT_EQ(::GetUID(document), db->GetRootUID());
  EXPECT_EQ(announced, db);
  EXPECT_EQ(application.Changes(IID_IDOCUMENT), std::vector<ChangeID>{kAfterOpenDocMessage});

  EXPECT_EQ(document->GetName().GetUTF8String(), "Brochure.lydoc");
  EXPECT_TRUE(document->HasFile());
  // The stored file is the absolute form of the path that was opened.
  EXPECT_EQ(document->GetFile(), LYFile(std::filesystem::absolute(file)));
  // The document and its database each answer this question, and opening must leave both
  // unmodified.
  EXPECT_FALSE(document->IsModified());
  EXPECT_FALSE(db->IsModified());
  EXPECT_EQ(db->GetName().GetUTF8String(), "Brochure.lydoc");
  EXPECT_EQ(document->GetDocWorkSpace(), ::GetUIDRef(document));

  InterfacePtr<IPageList> pages(document, IID_IPAGELIST);
  ASSERT_TRUE(pages);
  EXPECT_EQ(pages->GetPageCount(), 3);
  InterfacePtr<IDocumentPlugInData> plugIns(document, IID_IDOCUMENTPLUGINDATA);
  ASSERT_TRUE(plugIns);
  EXPECT_EQ(plugIns->CountPlugIns(), 1);
  // The ID and the name come from the "plugins" entry of the file. An ID that the file does not
  // list gives an empty name.
  EXPECT_EQ(plugIns->GetNthPlugInID(0), 4711u);
  EXPECT_EQ(plugIns->GetPlugInName(4711).GetUTF8String(), "Maps");
  EXPECT_TRUE(plugIns->GetPlugInName(4712).empty());

  InterfacePtr<IDocumentList> list(ApplicationBoss(), IID_IDOCUMENTLIST);
  ASSERT_TRUE(list);
  EXPECT_EQ(list->GetDocCount(), 1);
  EXPECT_EQ(list->GetNthDoc(0), document);
  EXPECT_EQ(list->Location(document), 0);
  EXPECT_EQ(list->FindDoc(LYFile(file)), document);
  EXPECT_EQ(FrontDocument(), document);

  // The host's engines read the model.
  DocumentWorkspace* workspace = DocumentWorkspace::Current();
  ASSERT_TRUE(workspace);
  // The workspace lists databases, while the application's document list gives document
  // interfaces. Both must hold this one document.
  EXPECT_EQ(workspace->GetDocuments(), std::vector<IDataBase*>{db});
  ASSERT_TRUE(DocumentWorkspace::ModelOf(document));
  EXPECT_EQ(DocumentWorkspace::ModelOf(document)->pages.size(), 3u);
}

TEST_F(DocObjectsTest, ABadFileOpensNothingAndSaysWhereTheProblemIs) {
  struct Case {
    const char* name;
    const char* text;  // null: no file at all
    ErrorCode error;
    const char* place;
  };
  const Case cases[] = {
      {"missing.lydoc", nullptr, kFileError, "cannot read"},
      {"syntax.lydoc", "{\"format\": \"layoria-document\", \"version\": 1,\n \"pages\": [}", kFormatError, "line 2"},
      {"content.lydoc", "{\"format\": \"layoria-document\", \"version\": 1, \"pages\": [{\"size\": [612]}]}",
       kFormatError, "/pages/0/size"},
      {"newer.lydoc", "{\"format\": \"layoria-document\", \"version\": 3, \"pages\": []}", kDocVersionError,
       "/version"},
  };
  RecordingObserver application;
  application.Follow(ApplicationBoss().get(), {IID_IDOCUMENT});
  for (const Case& c : cases) {
    std::filesystem::path file = fFolder / c.name;
    if (c.text) fFolder.Write(c.name, c.text);
    ErrorCode error = kSuccess;
    std::string message;
    // Reset for every case, so a code left by the previous one cannot make the check below pass.
    ErrorUtils::ZmSetGlobalErrorCode(kSuccess);
    EXPECT_EQ(Open(file, IOpenFileCmdData::kOpenDefault, IOpenFileCmdData::kOpenWindow, &error, &message), nullptr)
        << c.name;
    EXPECT_EQ(error, c.error) << c.name;
    EXPECT_EQ(ErrorUtils::ZmGetGlobalErrorCode(), c.error) << c.name;
    // The message starts with the file's full path, followed by the place or reason that the next
    // check looks for.
    EXPECT_TRUE(message.starts_with(file.string() + ": ")) << message;
    EXPECT_NE(message.find(c.place), std::string::npos) << message;
  }
  // None of the failures may leave a document in the list, a front document or a broadcast behind.
  EXPECT_EQ(OpenDocumentCount(), 0);
  EXPECT_EQ(FrontDocument(), nullptr);
  EXPECT_TRUE(application.fEntries.empty());

  // With UI the user is told too (the fixture's opens suppress it).
  std::vector<std::string> reported;
  DocumentWorkspace::SetErrorReporter([&](const std::string& message) { reported.push_back(message); });
  InterfacePtr<ICommand> open(Utils<IDocumentCmdUtils>()->CreateOpenDocCommand(LYFile(fFolder / "content.lydoc")));
  EXPECT_EQ(CmdUtils::ProcessCommand(open.get()), kFormatError);
  // The reporter holds a reference to the local vector and is set on the workspace class, so it
  // has to be removed before this test returns.
  DocumentWorkspace::SetErrorReporter(nullptr);
  ASSERT_EQ(reported.size(), 1u);
  EXPECT_NE(reported[0].find("/pages/0/size"), std::string::npos) << reported[0];
}

TEST_F(DocObjectsTest, AFileThatIsOpenGivesItsDocumentUnlessASeparateOneIsAsked) {
  std::filesystem::path file = WriteDocument("Report.lydoc", 2);
  IDocument* first = Open(file);
  ASSERT_TRUE(first);
  // Following begins after the first opening, so the empty list below speaks for the second call
  // alone.
  RecordingObserver application;
  application.Follow(ApplicationBoss().get(), {IID_IDOCUMENT});

  // Again: the same document, nothing opened.
  EXPECT_EQ(Open(file), first);
  EXPECT_EQ(OpenDocumentCount(), 1);
  EXPECT_TRUE(application.fEntries.empty());

  // A separate document of the same file, without a window: the front
  // document stays as it is.
  IDocument* copy = Open(file, IOpenFileCmdData::kOpenSeparate, IOpenFileCmdData::kNoWindow);
  ASSERT_TRUE(copy);
  EXPECT_NE(copy, first);
  EXPECT_NE(::GetDataBase(copy), ::GetDataBase(first));
  EXPECT_EQ(OpenDocumentCount(), 2);
  EXPECT_EQ(copy->GetFile(), first->GetFile());
  EXPECT_EQ(FrontDocument(), first);
  // Two documents are open but there is one window, as the copy was opened without.
  EXPECT_EQ(Utils<ILayoutUIUtils>()->CountPresentations(), 1);
  EXPECT_EQ(application.Changes(IID_IDOCUMENT), std::vector<ChangeID>{kAfterOpenDocMessage});
  InterfacePtr<IDocumentList> list(ApplicationBoss(), IID_IDOCUMENTLIST);
  EXPECT_EQ(list->FindDoc(LYFile(file)), first) << "the first document of the file";
  // The copy shows the name it is given; changes to it stay its own.
  copy->SetName(first->GetName());
  EXPECT_EQ(copy->GetName(), first->GetName());
  // Changes the copy's model directly, without a command. That is enough to show that the two
  // models share no pages: the first still has its two.
  DocumentWorkspace::ModelOf(copy)->pages.pop_back();
  EXPECT_EQ(DocumentWorkspace::ModelOf(first)->pages.size(), 2u);

  // An untitled document with a file's contents has no file; its links
  // still name the files they named.
  std::filesystem::path linked = fFolder.Write(
      "Linked.lydoc",
      R"({"format": "layoria-document", "version": 1, "pages": [{"size": [612, 792], "frames": [)"
      R"({"id": 1, "type": "graphic", "bounds": [0, 0, 100, 100], "graphic": {"link": )"
      R"({"path": "Links/photo.png", "placedFileTime": "2024-05-01T10:20:30Z", "placedFileSize": 10}}}]}]})");
  IDocument* untitled = Open(linked, IOpenFileCmdData::kOpenUntitled);
  ASSERT_TRUE(untitled);
  EXPECT_FALSE(untitled->HasFile());
  EXPECT_TRUE(untitled->GetName().GetUTF8String().starts_with("Untitled-"));
  // The file gives the link relative to its own folder. An untitled document has no folder to
  // resolve it from, so the path must already be absolute: the folder of Linked.lydoc plus
  // "Links/photo.png".
  EXPECT_EQ(DocumentWorkspace::ModelOf(untitled)->pages[0].frames[0].graphic->link.path,
            (fFolder / "Links" / "photo.png").string());
  // Opened with a window, unlike the copy, so it takes over as the front document.
  EXPECT_EQ(FrontDocument(), untitled);

  // A new document.
  IDocument* made = NewDocument();
  ASSERT_TRUE(made);
  EXPECT_FALSE(made->HasFile());
  // Both are untitled at the same time, so the generated names must differ.
  EXPECT_NE(made->GetName(), untitled->GetName());
  EXPECT_EQ(application.Changes(IID_IDOCUMENT).back(), kAfterNewDocMessage);
  // The first document, its copy, the untitled one and the new one. The repeated opening added
  // none.
  EXPECT_EQ(OpenDocumentCount(), 4);
}

}  // namespace
}  // namespace doc_objects_test
