// IActiveContext of the session's boss: the front document window's
// document, view and selection. The workspace announces its changes.
#include "host/core/CZmUnknown.h"
#include "host/core/InterfacePtr.h"
#include "host/doc/IActiveContext.h"
#include "host/doc/ILayoutView.h"
#include "host/doc/ISelectionManager.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/doc/objects/DocImplIDs.h"
#include "layoria/doc/objects/DocumentWorkspace.h"

namespace layoria::doc {
namespace {

class ActiveContext final : public CZmUnknown<IActiveContext> {
public:
  explicit ActiveContext(IZmUnknown* boss) : CZmUnknown<IActiveContext>(boss) {}

  IDocument* GetContextDocument() const override {
    DocumentWorkspace* workspace = DocumentWorkspace::Current();
    return workspace ? workspace->GetDocument(workspace->GetFrontDocument()) : nullptr;
  }
  ILayoutView* GetContextView() const override {
    DocumentWorkspace* workspace = DocumentWorkspace::Current();
    return workspace ? workspace->GetFrontView() : nullptr;
  }
  ISelectionManager* GetContextSelection() const override {
    // The view's boss lives as long as its window holds it.
    InterfacePtr<ISelectionManager> selection(GetContextView(), IID_ISELECTIONMANAGER);
    return selection.get();
  }
};

}  // namespace

LAYORIA_REGISTER_IMPL(ActiveContext, kActiveContextImpl);

}  // namespace layoria::doc
