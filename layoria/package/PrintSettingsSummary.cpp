// IPrintSettingsSummary of kPrintSettingsSummaryBoss: the document's print
// settings as PrintSettingsLines, or, when the boss's IBoolData says a book
// is summarised and the book's print data is given, the book's settings over
// the document's.
#include "host/core/CZmUnknown.h"
#include "host/core/InterfacePtr.h"
#include "host/core/UIDRef.h"
#include "host/doc/IBook.h"
#include "host/doc/IBookPrintData.h"
#include "host/doc/IDocument.h"
#include "host/package/IPrintSettingsSummary.h"
#include "host/ui/IBoolData.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/doc/model/Document.h"
#include "layoria/doc/objects/BookShelf.h"
#include "layoria/doc/objects/DocumentWorkspace.h"
#include "layoria/package/PackageImplIDs.h"
#include "layoria/package/PrintSettingsLines.h"

namespace layoria::package {
namespace {

// Keeps only two database pointers and no settings. The lines are put together again on each call,
// so a caller that reads all of them does the whole merge once per line.
class PrintSettingsSummary final : public CZmUnknown<IPrintSettingsSummary> {
 public:
  explicit PrintSettingsSummary(IZmUnknown* boss) : CZmUnknown<IPrintSettingsSummary>(boss) {}

  // Succeeds only for a document that the workspace has a model for. The old database is dropped
  // first, so after a failed call the lines no longer show the previous document but the defaults,
  // plus the book's settings where those apply.
  bool SetDocument(IDocument* document) override {
    fDataBase = nullptr;
    doc::DocumentWorkspace* workspace = doc::DocumentWorkspace::Current();
    IDataBase* db = document ? ::GetDataBase(document) : nullptr;
    if (!workspace || !db || !workspace->GetModel(db)) return false;
    fDataBase = db;
    return true;
  }
  // Null takes the book away again. Only the database is remembered, not the interface, so the
  // object does not keep the book's data alive. It is independent of SetDocument, which leaves the
  // book as it was.
  void SetBookPrintData(IBookPrintData* bookPrintData) override {
    fBookDataBase = bookPrintData ? ::GetDataBase(bookPrintData) : nullptr;
  }

  // The number in each getter is the line's position in PrintSettingsLines::Lines.
  WideString GetPrinter() const override { return GetText(0); }
  WideString GetPPD() const override { return GetText(1); }
  WideString GetPaperSize() const override { return GetText(2); }
  WideString GetOrientation() const override { return GetText(3); }
  WideString GetScale() const override { return GetText(4); }
  WideString GetCopies() const override { return GetText(5); }
  WideString GetPages() const override { return GetText(6); }
  WideString GetBlankPages() const override { return GetText(7); }
  WideString GetNonprinting() const override { return GetText(8); }
  WideString GetOutput() const override { return GetText(9); }
  WideString GetTrapping() const override { return GetText(10); }
  WideString GetFlip() const override { return GetText(11); }
  WideString GetNegative() const override { return GetText(12); }
  WideString GetScreening() const override { return GetText(13); }
  WideString GetCropMarks() const override { return GetText(14); }
  WideString GetBleedMarks() const override { return GetText(15); }
  WideString GetRegistrationMarks() const override { return GetText(16); }
  WideString GetColorBars() const override { return GetText(17); }
  WideString GetPageInformation() const override { return GetText(18); }
  WideString GetBleedAndSlug() const override { return GetText(19); }
  WideString GetDownloadFonts() const override { return GetText(20); }
  WideString GetSendData() const override { return GetText(21); }
  WideString GetText(int32 n) const override {
    // An index out of range gives an empty text. The check must come before the cast, which would
    // turn a negative number into a huge index.
    if (n < 0 || n >= kLineCount) return WideString();
    // Read now: the document, the book flag and the book's data may all
    // have changed since they were given.
    return WideString(Lines()[static_cast<std::size_t>(n)]);
  }

 private:
  std::array<std::string, PrintSettingsLines::kCount> Lines() const {
    // A copy, so the book's values can be laid over it without touching the document's own
    // settings. It stays empty when there is no document, and the lines then show their defaults.
    doc::PrintSettings print;
    if (doc::DocumentWorkspace* workspace = doc::DocumentWorkspace::Current(); workspace && fDataBase)
      if (const doc::Document* model = workspace->GetModel(fDataBase)) print = model->print;
    // Asks this object's own boss for the flag. Without that interface the summary is the
    // document's.
    InterfacePtr<IBoolData> isBook(this);
    InterfacePtr<IBookPrintData> bookData = BookPrintData();
    // The flag alone is not enough: the book's data must have been given and its book must still
    // be open. Otherwise the document's settings stand unchanged.
    if (isBook && isBook->GetBool() && bookData)
      for (const WideString& name : bookData->GetSettingNames()) {
        const ScriptData value = bookData->GetSetting(name);
        const std::string key = name.GetUTF8String();
        // The type decides which kind of PrintValue is stored, and that decides how the line is
        // formatted. A name the document also has is overwritten, and a new one is added.
        switch (value.GetType()) {
          case ScriptData::s_boolean:
            print.values[key] = value.GetBoolean();
            break;
          case ScriptData::s_string:
            print.values[key] = value.GetString().GetUTF8String();
            break;
          // Whole numbers become doubles, the one numeric kind the formatting knows. A book value
          // of 3 for "copies" replaces the document's 1 and still reads "3".
          case ScriptData::s_int16:
          case ScriptData::s_int32:
          case ScriptData::s_real:
            print.values[key] = value.GetReal();
            break;
          // A value of another type is passed over, so the document's setting of that name
          // remains.
          default:
            break;
        }
      }
    return PrintSettingsLines::Lines(print);
  }

  // The book's print data, while the book is open.
  InterfacePtr<IBookPrintData> BookPrintData() const {
    doc::BookShelf* shelf = doc::BookShelf::Current();
    // The stored pointer may belong to a book closed since, so it is only handed to the shelf to
    // be looked up and must not be used before IsOpen has confirmed it.
    if (!shelf || !fBookDataBase || !shelf->IsOpen(fBookDataBase)) return InterfacePtr<IBookPrintData>();
    return InterfacePtr<IBookPrintData>(shelf->GetBook(fBookDataBase));
  }

  // Not counted, checked on each use: the document's database, and the
  // database of the book whose print data was given.
  IDataBase* fDataBase = nullptr;
  // Uncounted like fDataBase, so it may outlive its book; BookPrintData is the place that checks
  // it.
  IDataBase* fBookDataBase = nullptr;
};

}  // namespace

LAYORIA_REGISTER_IMPL(PrintSettingsSummary, kPrintSettingsSummaryImpl);

}  // namespace layoria::package
