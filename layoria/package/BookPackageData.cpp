// IBookPackageData of kBookPackageDataBoss: the package facts of the
// documents an open book packages, each gathered by PackageGatherer (from
// the open document when the session has it open, else from its file) and
// merged, kept with the book's choices in the run's PackageSession.
#include <exception>
#include <filesystem>
#include <fstream>

#include "host/core/IDataBase.h"
#include "host/core/UIDRef.h"
#include "host/doc/IBook.h"
#include "host/package/IBookPackageData.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/doc/DocumentFile.h"
#include "layoria/doc/model/Book.h"
#include "layoria/doc/model/Document.h"
#include "layoria/doc/objects/BookShelf.h"
#include "layoria/doc/objects/DocumentWorkspace.h"
#include "layoria/package/BookChapter.h"
#include "layoria/package/PackageDataBase.h"
#include "layoria/package/PackageGatherer.h"
#include "layoria/package/PackageImplIDs.h"

namespace layoria::package {
namespace {

namespace fs = std::filesystem;

// Keeps an open book's pointer and database, and looks its model up on the shelf again for each
// query, so once the book closes the answers turn null, zero or empty. InitWithBook has to succeed
// before the queries find a book. Gather then reads the target documents one after another and
// merges their facts under their positions in the book, and the link query filters on those same
// positions.
class BookPackageData final : public PackageDataBase<IBookPackageData> {
 public:
  explicit BookPackageData(IZmUnknown* boss) : PackageDataBase<IBookPackageData>(boss) {}

  // Both fields are cleared first, so a failed call drops the earlier book as well.
  ErrorCode InitWithBook(IBook* book) override {
    fBook = nullptr;
    fDataBase = nullptr;
    doc::BookShelf* shelf = doc::BookShelf::Current();
    IDataBase* db = book ? ::GetDataBase(book) : nullptr;
    if (!shelf || !db || !shelf->IsOpen(db) || !shelf->GetModel(db)) return kDocNotOpenError;
    fBook = book;
    fDataBase = db;
    return kSuccess;
  }
  IBook* GetBook() const override { return Model() ? fBook : nullptr; }

  // Looks at the files on disk even for a document open in the session. The error_code overload
  // makes a missing file a plain false instead of an exception. A book with no targets is ready.
  bool IsReadyToPackage() const override {
    const doc::Book* book = Model();
    if (!book) return false;
    for (int index : book->TargetIndices(false)) {
      const fs::path file = book->documents[static_cast<std::size_t>(index)].Resolve(book->Folder());
      std::error_code ec;
      if (!fs::is_regular_file(file, ec) || !std::ifstream(file).good()) return false;
    }
    return true;
  }

  bool GetDocumentLinkList(int32 documentIndex, std::vector<PackageLinkRecord>& out) const override {
    return List(out, [&](const PackageFacts& f) {
      std::vector<PackageLinkRecord> links;
      for (PackageLinkRecord& link : f.Links(GetIncludeHiddenLayers(), GetShowLinkProblemsOnly()))
        if (link.fDocumentIndex == documentIndex) links.push_back(std::move(link));
      return links;
    });
  }

  // Counts targets, not merged facts: a document Gather had to leave out is still counted.
  int32 CountDocumentsPackaged() const override { return static_cast<int32>(GetDocumentIndexes().size()); }
  // Positions in the book's document list, not a running number: targets 0 and 2 give {0, 2}.
  std::vector<int32> GetDocumentIndexes() const override {
    const doc::Book* book = Model();
    if (!book) return {};
    const std::vector<int> indexes = book->TargetIndices(false);
    return std::vector<int32>(indexes.begin(), indexes.end());
  }
  int32 GetPaginationOption() const override {
    const doc::Book* book = Model();
    return book ? static_cast<int32>(book->pagination) : 0;
  }
  WideString GetPrintSettingsText() const override {
    const doc::Book* book = Model();
    if (!book) return WideString();
    doc::PrintSettings print;
    // With an out-of-range style source, or one that can't be read, the settings start from their
    // defaults.
    if (book->styleSource >= 0 && book->styleSource < static_cast<int>(book->documents.size())) {
      ChapterModel source;
      if (ReadChapter(book->documents[static_cast<std::size_t>(book->styleSource)].Resolve(book->Folder()), &source))
        print = source.fModel->print;
    }
    // The book's own values go on last and win by name: source a=1, b=2 with book b=3 gives a=1,
    // b=3.
    for (const auto& [name, value] : book->print.values) print.values[name] = value;
    return PackageGatherer::PrintSettingsText(print);
  }
  std::vector<WideString> GetPlugInNames() const override {
    const PackageFacts* facts = Facts();
    return facts ? facts->fPlugInNames : std::vector<WideString>();
  }

 protected:
  const IDataBase* Owner() const override { return Model() ? fDataBase : nullptr; }
  bool Gather(PackageSession& session, PackageFacts* facts, bool* leftOut) override {
    const doc::Book* book = Model();
    if (!book) return false;
    for (int index : book->TargetIndices(false)) {
      // Made anew for each document and kept until its facts are gathered, since fModel may point
      // into its own fRead.
      ChapterModel chapter;
      // One unreadable document is flagged and passed over; only a closed book fails the whole
      // gathering.
      if (!ReadChapter(book->documents[static_cast<std::size_t>(index)].Resolve(book->Folder()), &chapter)) {
        *leftOut = true;
        continue;
      }
      facts->Merge(PackageGatherer::Gather(*chapter.fModel, session.Fonts(), chapter.fDataBase), index);
    }
    return true;
  }

 private:
  const doc::Book* Model() const { return OpenBookModel(fDataBase); }

  IBook* fBook = nullptr;  // not counted: the book may close; every use asks the shelf
  IDataBase* fDataBase = nullptr;
};

}  // namespace

LAYORIA_REGISTER_IMPL(BookPackageData, kBookPackageDataImpl);

}  // namespace layoria::package
