// ILayoutUIUtils of the utilities boss: the front document window and the
// windows front to back.
#include "host/core/CZmUnknown.h"
#include "host/core/UIDRef.h"
#include "host/doc/IDocument.h"
#include "host/doc/IDocumentPresentation.h"
#include "host/doc/ILayoutUIUtils.h"
#include "host/doc/ILayoutView.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/doc/objects/DocImplIDs.h"
#include "layoria/doc/objects/DocumentWorkspace.h"

namespace layoria::doc {
namespace {

// The workspace hands out its windows uncounted, but a Query method gives its caller a reference
// to release. This adds that reference and lets null through.
template <class T>
T* WithReference(T* object) {
  if (object) object->AddRef();
  return object;
}

class LayoutUIUtils final : public CZmUnknown<ILayoutUIUtils> {
public:
  explicit LayoutUIUtils(IZmUnknown* boss) : CZmUnknown<ILayoutUIUtils>(boss) {}

  // Returned without an added reference, unlike the Query methods below, so the caller must not
  // release it.
  IDocument* GetFrontDocument() override {
    DocumentWorkspace* workspace = DocumentWorkspace::Current();
    return workspace ? workspace->GetDocument(workspace->GetFrontDocument()) : nullptr;
  }
  ILayoutView* QueryFrontView() override {
    DocumentWorkspace* workspace = DocumentWorkspace::Current();
    return WithReference(workspace ? workspace->GetFrontView() : nullptr);
  }
  IDocumentPresentation* QueryFrontPresentation() override {
    DocumentWorkspace* workspace = DocumentWorkspace::Current();
    return WithReference(workspace ? workspace->GetFrontPresentation() : nullptr);
  }
  // A null document is turned away before its database is asked for.
  IDocumentPresentation* QueryPresentation(const IDocument* document) override {
    DocumentWorkspace* workspace = DocumentWorkspace::Current();
    return WithReference(workspace && document ? workspace->GetPresentation(::GetDataBase(document)) : nullptr);
  }
  // Counts windows, not documents: three open documents, one of them opened without a window, give
  // 2.
  int32 CountPresentations() override {
    DocumentWorkspace* workspace = DocumentWorkspace::Current();
    return workspace ? static_cast<int32>(workspace->GetPresentations().size()) : 0;
  }
  // Index 0 is the front window. An index means the same window only until the order changes, so a
  // caller that brings windows forward while looping may meet one twice.
  IDocumentPresentation* QueryNthPresentation(int32 index) override {
    DocumentWorkspace* workspace = DocumentWorkspace::Current();
    if (!workspace) return nullptr;
    std::vector<IDocumentPresentation*> windows = workspace->GetPresentations();
    // The negative test must come before the cast to size_t, which would turn -1 into a huge
    // index.
    if (index < 0 || index >= static_cast<int32>(windows.size())) return nullptr;
    return WithReference(windows[static_cast<std::size_t>(index)]);
  }
};

}  // namespace

LAYORIA_REGISTER_IMPL(LayoutUIUtils, kLayoutUIUtilsImpl);

}  // namespace layoria::doc
