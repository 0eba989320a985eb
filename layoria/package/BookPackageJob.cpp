// IBookPackageJob of kBookPackageJobBoss: one packaging run of an open
// book: the documents it packages (read as the session has them, else from
// their files), gathered again and merged, written with the book's copy
// into one package by PackageBuilder. The book answers its own codes.
#include <vector>

#include "host/core/UIDRef.h"
#include "host/doc/DocIDs.h"
#include "host/doc/IBook.h"
#include "host/package/IBookPackageJob.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/doc/objects/BookShelf.h"
#include "layoria/package/BookChapter.h"
#include "layoria/package/PackageGatherer.h"
#include "layoria/package/PackageImplIDs.h"
#include "layoria/package/PackageJobBase.h"
#include "layoria/package/PackageSession.h"

namespace layoria::package {
namespace {

// A book's package answers 0 or a failure: an LYML file or a PDF that
// cannot be made has codes of its own, and a PDF with warnings is still a
// complete package (its report lists them).
int32 BookCode(int32 documentCode) {
  switch (documentCode) {
    case IPackageJob::kPDFAlerts: return IPackageJob::kSuccess;
    case IPackageJob::kLYMLError:
    case IPackageJob::kLYMLErrorPDFAlerts: return IPackageJob::kBookLYMLError;
    case IPackageJob::kLYMLAndPDFError: return IPackageJob::kBookLYMLAndPDFError;
    case IPackageJob::kPDFError: return IPackageJob::kBookPDFError;
    default: return documentCode;
  }
}

class BookPackageJob final : public PackageJobBase<IBookPackageJob> {
 public:
  explicit BookPackageJob(IZmUnknown* boss) : PackageJobBase<IBookPackageJob>(boss) {}

  ErrorCode InitWithBook(IBook* book) override {
    doc::BookShelf* shelf = doc::BookShelf::Current();
    IDataBase* db = book ? ::GetDataBase(book) : nullptr;
    const bool open = shelf && db && shelf->IsOpen(db) && shelf->GetModel(db);
    fBook = open ? book : nullptr;
    fDataBase = open ? db : nullptr;
    return open ? kSuccess : kDocNotOpenError;
  }
  IBook* GetBook() const override { return Model() ? fBook : nullptr; }

  int32 Run() override {
    const doc::Book* book = Model();
    if (!book) return Finish(IPackageJob::kCannotCopyDocument, "no open book to package");
    if (fFolder.GetPathUTF8().empty()) return Finish(IPackageJob::kCannotCreateFolders, "no package folder");

    PackageSession* session = PackageSession::Current();
    doc::FontManager localFonts;
    doc::FontManager& fonts = session ? session->Fonts() : localFonts;
    const std::vector<int> indexes = book->TargetIndices(false);
    std::vector<ChapterModel> chapters(indexes.size());
    PackageFacts facts;
    PackageBuilder::Input input;
    for (std::size_t n = 0; n < indexes.size(); ++n) {
      const doc::BookEntry& entry = book->documents[static_cast<std::size_t>(indexes[n])];
      if (!ReadChapter(entry.Resolve(book->Folder()), &chapters[n]))
        return Finish(IPackageJob::kCannotCopyDocument, entry.path + ": the document cannot be read");
      facts.Merge(PackageGatherer::Gather(*chapters[n].fModel, fonts, chapters[n].fDataBase), indexes[n]);
      input.fDocuments.push_back(chapters[n].fModel);
    }
    if (input.fDocuments.empty()) return Finish(IPackageJob::kCannotCopyDocument, "the book has no document");
    input.fFacts = &facts;
    input.fBook = book;
    input.fBookIndexes = indexes;
    fResult = BookCode(Build(std::move(input)).fCode);
    return fResult;
  }

  bool AfterReport() override { return fResult == IPackageJob::kSuccess && Packaged(); }

 private:
  const doc::Book* Model() const { return OpenBookModel(fDataBase); }

  IBook* fBook = nullptr;  // not counted: the book may close; every use asks the shelf
  IDataBase* fDataBase = nullptr;
};

}  // namespace

LAYORIA_REGISTER_IMPL(BookPackageJob, kBookPackageJobImpl);

}  // namespace layoria::package
