// Books: opening a book file with its documents, the book panel's selection,
// the pagination and print data, the current book, opening a book's
// document, saving and closing.
#include <gtest/gtest.h>

#include "host/core/ErrorUtils.h"
#include "host/core/Utils.h"
#include "host/doc/DocIDs.h"
#include "host/doc/IBook.h"
#include "host/doc/IBookContent.h"
#include "host/doc/IBookContentMgr.h"
#include "host/doc/IBookContentUtils.h"
#include "host/doc/IBookList.h"
#include "host/doc/IBookPrintData.h"
#include "host/doc/IBookUtils.h"
#include "host/doc/IDocument.h"
#include "host/doc/ILayoutUIUtils.h"
#include "layoria/doc/BookFile.h"
#include "layoria/doc/model/Book.h"
#include "layoria/doc/objects/BookShelf.h"
#include "tests/doc_objects/DocObjectsFixture.h"

namespace doc_objects_test {
namespace {

class BookTest : public DocObjectsTest {
protected:
  // Chapters/one, two (selected), three; pagination odd page; the second
  // document gives the styles; two print settings.
  std::filesystem::path WriteBook(const std::string& name = "Manual.lybook") {
    // The book names its documents relative to its own folder, so they go into Chapters below it.
    // A second call with another name rewrites the same three files, and both books then share
    // them.
    WriteDocument("Chapters/one.lydoc", 2);
    WriteDocument("Chapters/two.lydoc", 3);
    WriteDocument("Chapters/three.lydoc", 1);
    std::filesystem::path file = fFolder.Write(name, R"({"format": "layoria-book", "version": 1,
      "documents": [{"path": "Chapters/one.lydoc"}, {"path": "Chapters/two.lydoc", "selected": true},
                    {"path": "Chapters/three.lydoc"}],
      "pagination": "oddPage", "styleSource": 1, "print": {"copies": 2, "collate": true, "printer": "Proofer"}})");
    return file;
  }
  // The result starts as null, so a caller can test the pointer alone and pass |error| only when
  // the reason for a failure matters.
  IBook* OpenBook(const std::filesystem::path& file, ErrorCode* error = nullptr) {
    IBook* book = nullptr;
    ErrorCode result = Utils<IBookUtils>()->OpenBook(LYFile(file), &book);
    if (error) *error = result;
    return book;
  }
};

TEST_F(BookTest, ABookOpensWithItsDocumentsSelectionAndSettings) {
  std::filesystem::path file = WriteBook();
  RecordingObserver books;
  // The observer attaches to the session's book list before the book opens, since it records only
  // what it is told after attaching.
  books.Follow(Session(), {IID_IBOOKLIST});
  IBook* book = OpenBook(file);
  ASSERT_TRUE(book);
  IDataBase* db = ::GetDataBase(book);
  EXPECT_EQ(db->GetClass(db->GetRootUID()), kBookBoss);
  EXPECT_FALSE(db->IsModified());
  EXPECT_EQ(book->GetBookName().GetUTF8String(), "Manual.lybook");
  EXPECT_EQ(book->GetBookFile(), LYFile(std::filesystem::absolute(file)));
  EXPECT_EQ(book->GetPaginationOption(), IBook::kOddPage);
  EXPECT_EQ(book->GetStyleSourceIndex(), 1);
  // The whole list is compared, so the order counts too: the book is announced as open first, and
  // only then as the current one.
  EXPECT_EQ(books.Changes(IID_IBOOKLIST), (std::vector<ChangeID>{kAfterOpenBookMessage, kCurrentBookChangedMessage}));
  EXPECT_EQ(Utils<IBookUtils>()->GetCurrentBook(), book);
  InterfacePtr<IBookList> list(Session(), IID_IBOOKLIST);
  ASSERT_TRUE(list);
  EXPECT_EQ(list->GetBookCount(), 1);
  EXPECT_EQ(list->GetNthBook(0), book);
  EXPECT_EQ(list->FindBook(LYFile(file)), book);

  InterfacePtr<IBookContentMgr> contents(book, IID_IBOOKCONTENTMGR);
  ASSERT_TRUE(contents);
  ASSERT_EQ(contents->GetContentCount(), 3);
  const char* names[] = {"one.lydoc", "two.lydoc", "three.lydoc"};
  for (int32 i = 0; i < 3; ++i) {
    // Index to UID and back again must agree, for example 1 to the second document's UID and back
    // to 1.
    UID uid = contents->GetNthContent(i);
    EXPECT_EQ(contents->GetContentLocation(uid), i);
    EXPECT_EQ(db->GetClass(uid), kBookContentBoss);
    InterfacePtr<IBookContent> content(static_cast<IBookContent*>(db->Instantiate(uid, IID_IBOOKCONTENT)));
    ASSERT_TRUE(content);
    EXPECT_EQ(content->GetShortName().GetUTF8String(), names[i]);
    // The content's file is the full path, resolved against the book's folder, while the stored
    // path stays relative as it was written in the book file.
    EXPECT_EQ(content->GetContentFile(), LYFile(fFolder / "Chapters" / names[i]));
    EXPECT_EQ(content->GetStoredPath().GetUTF8String(), std::string("Chapters/") + names[i]);
    EXPECT_EQ(content->IsSelected(), i == 1);
  }
  // An index one past the end gives kInvalidUID. The root UID is valid in this database but is the
  // book itself, so its location is -1.
  EXPECT_EQ(contents->GetNthContent(3), kInvalidUID);
  EXPECT_EQ(contents->GetContentLocation(db->GetRootUID()), -1);
  EXPECT_EQ(contents->CountSelectedContents(), 1);
  EXPECT_EQ(contents->GetSelectedContents(), UIDList(db, contents->GetNthContent(1)));

  InterfacePtr<IBookPrintData> print(book, IID_IBOOKPRINTDATA);
  ASSERT_TRUE(print);
  EXPECT_EQ(print->GetSettingNames().size(), 3u);
  // A JSON number comes back as a real, so the 2 in the file is compared with ZmReal(2). A name
  // that is not in the file gives an empty value, as "scale" shows below.
  EXPECT_EQ(print->GetSetting(WideString("copies")), ScriptData(ZmReal(2)));
  EXPECT_EQ(print->GetSetting(WideString("collate")), ScriptData(true));
  EXPECT_EQ(print->GetSetting(WideString("printer")), ScriptData("Proofer"));
  EXPECT_TRUE(print->GetSetting(WideString("scale")).IsEmpty());

  // The host's engines read the model.
  layoria::doc::BookShelf* shelf = layoria::doc::BookShelf::Current();
  ASSERT_TRUE(shelf && shelf->GetModel(db));
  EXPECT_EQ(shelf->GetModel(db)->documents.size(), 3u);

  // Opening it again gives the same book.
  EXPECT_EQ(OpenBook(file), book);
  // A second open must find the book by its file and not add another entry to the list.
  EXPECT_EQ(list->GetBookCount(), 1);
}

TEST_F(BookTest, ABookFileThatCannotBeReadOpensNothing) {
  // The path is a number where a string belongs. The file is valid JSON, so the error has to come
  // from reading the book's structure, and the message names the place as /documents/0/path.
  fFolder.Write("bad.lybook", R"({"format": "layoria-book", "version": 1, "documents": [{"path": 3}]})");
  ErrorCode error = kSuccess;
  EXPECT_EQ(OpenBook(fFolder / "bad.lybook", &error), nullptr);
  EXPECT_EQ(error, kFormatError);
  // The failure is also left in the global error code, besides being returned.
  EXPECT_EQ(ErrorUtils::ZmGetGlobalErrorCode(), kFormatError);
  std::string message = Utils<IBookUtils>()->GetLastErrorMessage().GetUTF8String();
  EXPECT_NE(message.find("bad.lybook: /documents/0/path"), std::string::npos) << message;
  // A file that does not exist is told apart from one with bad content: kFileError here,
  // kFormatError above.
  EXPECT_EQ(OpenBook(fFolder / "none.lybook", &error), nullptr);
  EXPECT_EQ(error, kFileError);
  EXPECT_EQ(Utils<IBookUtils>()->GetCurrentBook(), nullptr);
}

TEST_F(BookTest, TheBooksDocumentsOpenWhenAskedAndStayTheirOwn) {
  IBook* book = OpenBook(WriteBook());
  ASSERT_TRUE(book);
  Utils<IBookContentUtils> content;
  LYFile file;
  // Indices start at 0, so 2 is the last of the three documents and 3 is already refused.
  ASSERT_TRUE(content->GetContentFile(book, 2, &file));
  EXPECT_EQ(file.GetName().GetUTF8String(), "three.lydoc");
  EXPECT_FALSE(content->GetContentFile(book, 3, &file));
  // Opening a book does not open its documents, so there is nothing to find until
  // OpenContentDocument is called.
  EXPECT_EQ(content->FindContentDocument(book, 1), nullptr);

  // Opened for a purpose, without a window: the front document is not disturbed.
  IDocument* two = nullptr;
  // It starts as true so that the false expected below can only have been written by the call.
  bool wasOpen = true;
  ASSERT_EQ(content->OpenContentDocument(book, 1, kSuppressUI, false, &two, &wasOpen), kSuccess);
  ASSERT_TRUE(two);
  EXPECT_FALSE(wasOpen);
  EXPECT_EQ(two->GetName().GetUTF8String(), "two.lydoc");
  EXPECT_EQ(Utils<ILayoutUIUtils>()->GetFrontDocument(), nullptr);
  EXPECT_EQ(content->FindContentDocument(book, 1), two);
  // The second request returns the document already open, and |wasOpen| tells the caller that it
  // did not open it. A caller that closes what it opened can rely on this.
  IDocument* again = nullptr;
  ASSERT_EQ(content->OpenContentDocument(book, 1, kSuppressUI, false, &again, &wasOpen), kSuccess);
  EXPECT_EQ(again, two);
  EXPECT_TRUE(wasOpen);
  EXPECT_EQ(content->OpenContentDocument(book, 7, kSuppressUI, false, &again), kInvalidParameterError);

  // Closing the book leaves its documents open.
  ASSERT_EQ(Utils<IBookUtils>()->CloseBook(book), kSuccess);
  // Only two.lydoc was ever opened, so one open document remains after the book has gone.
  EXPECT_EQ(OpenDocumentCount(), 1);
}

TEST_F(BookTest, SelectionAndPaginationChangeAndAreSaved) {
  std::filesystem::path file = WriteBook();
  IBook* book = OpenBook(file);
  ASSERT_TRUE(book);
  IDataBase* db = ::GetDataBase(book);
  RecordingObserver events;
  // Selection changes are told on the content manager's protocol and pagination changes on the
  // book's own, so both are followed.
  events.Follow(book, {IID_IBOOK, IID_IBOOKCONTENTMGR});
  InterfacePtr<IBookContentMgr> contents(book, IID_IBOOKCONTENTMGR);

  UIDList chosen(db);
  chosen.Append(contents->GetNthContent(0));
  chosen.Append(contents->GetNthContent(2));
  chosen.Append(db->GetRootUID());  // not a document of the book: left out
  contents->SetSelectedContents(chosen);
  // Three UIDs were passed and two count, because the book's root is not one of its contents.
  EXPECT_EQ(contents->CountSelectedContents(), 2);
  contents->SetSelectedContents(contents->GetSelectedContents());  // no change, no message
  // Two calls were made but one message is expected, since the second call set the selection it
  // had just read.
  EXPECT_EQ(events.Changes(IID_IBOOKCONTENTMGR), std::vector<ChangeID>{kBookSelectionChangedMessage});

  // 3 is not a pagination option: it is refused and changes nothing. The unmodified database
  // checked next also shows that the selection change above did not mark the book as modified,
  // although saving writes the selection.
  EXPECT_FALSE(book->SetPaginationOption(3));
  EXPECT_FALSE(db->IsModified());
  EXPECT_TRUE(book->SetPaginationOption(IBook::kEvenPage));
  EXPECT_TRUE(db->IsModified());
  EXPECT_EQ(events.Changes(IID_IBOOK), std::vector<ChangeID>{kBookChangedMessage});

  ASSERT_EQ(Utils<IBookUtils>()->SaveBook(book), kSuccess);
  EXPECT_FALSE(db->IsModified());
  // The file is read back with the loader and not through the open book, so the checks see what
  // reached the disk.
  layoria::doc::Book saved = layoria::doc::BookFile::Load(file);
  EXPECT_EQ(saved.pagination, layoria::doc::BookPagination::EvenPage);
  EXPECT_EQ(saved.SelectedIndices(), (std::vector<int>{0, 2}));
}

TEST_F(BookTest, TheCurrentBookIsTheOneOpenedOrChosenLast) {
  // Opening a book makes it the current one, so after these two lines the guide is current until
  // the manual is chosen.
  IBook* manual = OpenBook(WriteBook("Manual.lybook"));
  IBook* guide = OpenBook(WriteBook("Guide.lybook"));
  ASSERT_TRUE(manual && guide);
  Utils<IBookUtils> utils;
  EXPECT_EQ(utils->GetCurrentBook(), guide);
  EXPECT_TRUE(utils->SetCurrentBook(manual));
  EXPECT_EQ(utils->GetCurrentBook(), manual);
  EXPECT_EQ(utils->FindOpenBook(LYFile(fFolder / "Guide.lybook")), guide);

  RecordingObserver books;
  // Following starts after both books are open, so the record holds only the messages of closing.
  books.Follow(Session(), {IID_IBOOKLIST});
  // The book closed here is the current one, so the role passes to the book still open. When the
  // last one closes, the current book becomes null, and that change is announced as well.
  ASSERT_EQ(utils->CloseBook(manual), kSuccess);
  EXPECT_EQ(utils->GetCurrentBook(), guide);
  ASSERT_EQ(utils->CloseBook(guide), kSuccess);
  EXPECT_EQ(utils->GetCurrentBook(), nullptr);
  EXPECT_EQ(books.Changes(IID_IBOOKLIST), (std::vector<ChangeID>{kBeforeCloseBookMessage, kCurrentBookChangedMessage,
                                                                 kBeforeCloseBookMessage, kCurrentBookChangedMessage}));
  // A null book is answered with an error code.
  EXPECT_EQ(utils->CloseBook(nullptr), kDocNotOpenError);
}

}  // namespace
}  // namespace doc_objects_test
