/*
 * Keeps a page index for one window and checks it against the document's current model, which is
 * looked up through the workspace on each call. Changing the page tells the observers of the
 * view's subject.
 */
#include "layoria/doc/objects/LayoutView.h"

#include <algorithm>

#include "host/core/ISubject.h"
#include "host/core/InterfacePtr.h"
#include "host/doc/IDocument.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/doc/objects/DocImplIDs.h"
#include "layoria/doc/model/Document.h"
#include "layoria/doc/objects/DocumentWorkspace.h"

namespace layoria::doc {

LAYORIA_REGISTER_IMPL(LayoutView, kLayoutViewImpl);

IDocument* LayoutView::GetDocument() const {
  DocumentWorkspace* workspace = DocumentWorkspace::Current();
  return workspace && fDocument ? workspace->GetDocument(fDocument) : nullptr;
}

// fPage can outlive its page: with fPage 4 and three pages left this gives 2. fPage itself stays
// 4, so page 4 is in view again if undo restores the pages.
int32 LayoutView::GetCurrentPageIndex() const {
  DocumentWorkspace* workspace = DocumentWorkspace::Current();
  const Document* model = workspace && fDocument ? workspace->GetModel(fDocument) : nullptr;
  if (!model || model->pages.empty()) return 0;
  return std::min(fPage, static_cast<int32>(model->pages.size()) - 1);
}

bool LayoutView::ShowPage(int32 pageIndex) {
  DocumentWorkspace* workspace = DocumentWorkspace::Current();
  const Document* model = workspace && fDocument ? workspace->GetModel(fDocument) : nullptr;
  if (!model || pageIndex < 0 || pageIndex >= static_cast<int32>(model->pages.size())) return false;
  if (pageIndex == fPage) return true;
  // Stored before the broadcast, so that observers asking for the current page get the new one.
  fPage = pageIndex;
  if (InterfacePtr<ISubject> subject(this, IID_ISUBJECT); subject)
    subject->Change(kLayoutViewPageChangedMessage, IID_ILAYOUTVIEW, static_cast<ILayoutView*>(this));
  return true;
}

}  // namespace layoria::doc
