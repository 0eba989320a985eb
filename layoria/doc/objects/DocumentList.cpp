// IDocumentList of the application's boss: the open documents in the order
// they were opened.
#include "host/core/CZmUnknown.h"
#include "host/core/UIDRef.h"
#include "host/doc/IDocument.h"
#include "host/doc/IDocumentList.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/doc/objects/DocImplIDs.h"
#include "layoria/doc/objects/DocumentWorkspace.h"

namespace layoria::doc {
namespace {

// Answers questions about the open documents by asking the current workspace on each call, and
// keeps no list of its own that could fall behind. Without a workspace the answers are 0, null, -1
// or false. A document that is closing is not counted, has no index and cannot be found by file or
// brought to the front.
class DocumentList final : public CZmUnknown<IDocumentList> {
public:
  explicit DocumentList(IZmUnknown* boss) : CZmUnknown<IDocumentList>(boss) {}

  int32 GetDocCount() const override {
    DocumentWorkspace* workspace = DocumentWorkspace::Current();
    return workspace ? workspace->CountDocuments() : 0;
  }
  IDocument* GetNthDoc(int32 index) const override {
    DocumentWorkspace* workspace = DocumentWorkspace::Current();
    // An index out of range becomes a null database, for which GetDocument returns null.
    return workspace ? workspace->GetDocument(workspace->GetNthDocument(index)) : nullptr;
  }
  // Compared by pointer only: a document that has closed is not touched.
  int32 Location(const IDocument* document) const override {
    DocumentWorkspace* workspace = DocumentWorkspace::Current();
    if (!workspace || !document) return -1;
    // The same list that GetNthDoc indexes, so the position returned here leads back to the
    // document.
    std::vector<IDataBase*> documents = workspace->GetDocuments();
    for (std::size_t i = 0; i < documents.size(); ++i)
      if (workspace->GetDocument(documents[i]) == document) return static_cast<int32>(i);
    return -1;
  }
  IDocument* FindDoc(const LYFile& file) const override {
    DocumentWorkspace* workspace = DocumentWorkspace::Current();
    return workspace && !file.IsEmpty() ? workspace->GetDocument(workspace->FindDocument(file.GetFileSystemPath()))
                                        : nullptr;
  }
  bool BringToFront(IDocument* document) override {
    DocumentWorkspace* workspace = DocumentWorkspace::Current();
    return workspace && document && workspace->BringToFront(::GetDataBase(document));
  }
};

}  // namespace

LAYORIA_REGISTER_IMPL(DocumentList, kDocumentListImpl);

}  // namespace layoria::doc
