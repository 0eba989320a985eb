// IBookContentUtils of the utilities boss: the documents behind a book's
// contents, opened through the open-document command when needed.
#include "host/core/CZmUnknown.h"
#include "host/core/UIDRef.h"
#include "host/core/CmdUtils.h"
#include "host/core/ICommand.h"
#include "host/core/InterfacePtr.h"
#include "host/doc/IBook.h"
#include "host/doc/IBookContentUtils.h"
#include "host/doc/IDocument.h"
#include "host/doc/IOpenFileCmdData.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/doc/objects/DocImplIDs.h"
#include "layoria/doc/objects/BookShelf.h"
#include "layoria/doc/objects/DocumentWorkspace.h"

namespace layoria::doc {
namespace {

// Keeps no state between calls: each method turns a book and an index into a file path through the
// shelf, then asks the document workspace about that path.
class BookContentUtils final : public CZmUnknown<IBookContentUtils> {
public:
  explicit BookContentUtils(IZmUnknown* boss) : CZmUnknown<IBookContentUtils>(boss) {}

  // The result says whether the shelf yields a path for this index; nothing here checks that the
  // file exists on disk. With a null file the call is a plain test.
  bool GetContentFile(const IBook* book, int32 index, LYFile* file) const override {
    std::filesystem::path path = FileOf(book, index);
    if (path.empty()) return false;
    if (file) *file = LYFile(path);
    return true;
  }

  // Looks among the documents the workspace already has and opens nothing, so null also covers a
  // content that is not open yet.
  IDocument* FindContentDocument(const IBook* book, int32 index) const override {
    std::filesystem::path path = FileOf(book, index);
    DocumentWorkspace* workspace = DocumentWorkspace::Current();
    return workspace && !path.empty() ? workspace->GetDocument(workspace->FindDocument(path)) : nullptr;
  }

  ErrorCode OpenContentDocument(const IBook* book, int32 index, UIFlags uiFlags, bool openWindow,
                                IDocument** document, bool* wasOpen) override {
    // Both outputs are reset before the first return, so a caller reads null and false after each
    // failure.
    if (document) *document = nullptr;
    if (wasOpen) *wasOpen = false;
    std::filesystem::path path = FileOf(book, index);
    if (path.empty()) return kInvalidParameterError;
    // A document that is already open is handed back as it is; uiFlags and openWindow have no
    // effect on it.
    if (IDocument* open = FindContentDocument(book, index)) {
      if (wasOpen) *wasOpen = true;
      if (document) *document = open;
      return kSuccess;
    }
    InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kOpenDocCmdBoss));
    InterfacePtr<IOpenFileCmdData> data(command, IID_IOPENFILECMDDATA);
    if (!data) return kFailure;
    data->Set(LYFile(path), uiFlags, IOpenFileCmdData::kOpenDefault,
              openWindow ? IOpenFileCmdData::kOpenWindow : IOpenFileCmdData::kNoWindow, false, WideString());
    ErrorCode error = CmdUtils::ProcessCommand(command.get());
    if (error != kSuccess) return error;
    if (document) {
      // The item list is read after the command has succeeded, and its first entry is taken as the
      // opened document. The caller gets a pointer that is not counted and must not release it.
      InterfacePtr<IDocument> opened(
          static_cast<IDocument*>(command->GetItemList().GetRef(0).Instantiate(IID_IDOCUMENT)));
      *document = opened.get();  // its database keeps it alive
    }
    return kSuccess;
  }

private:
  // An empty path stands for each kind of failure: no shelf, a null book, a database the shelf
  // does not know, or an index out of range.
  static std::filesystem::path FileOf(const IBook* book, int32 index) {
    BookShelf* shelf = BookShelf::Current();
    return shelf && book ? shelf->ContentFile(::GetDataBase(book), index) : std::filesystem::path();
  }
};

}  // namespace

LAYORIA_REGISTER_IMPL(BookContentUtils, kBookContentUtilsImpl);

}  // namespace layoria::doc
