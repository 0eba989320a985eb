// The host's layout view (kLayoutViewImpl on kLayoutViewBoss): the page in
// view of one document window. The workspace attaches it to its document
// and window when the window opens and detaches it when the window closes.
#pragma once

#include "host/core/CZmUnknown.h"
#include "host/core/IDataBase.h"
#include "host/doc/ILayoutView.h"

namespace layoria::doc {

class LayoutView final : public CZmUnknown<ILayoutView> {
public:
  explicit LayoutView(IZmUnknown* boss) : CZmUnknown<ILayoutView>(boss) {}

  IDocument* GetDocument() const override;
  IDocumentPresentation* GetPresentation() const override { return fPresentation; }
  int32 GetCurrentPageIndex() const override;
  bool ShowPage(int32 pageIndex) override;

  void Attach(IDataBase* document, IDocumentPresentation* presentation) {
    fDocument = document;
    fPresentation = presentation;
    fPage = 0;
  }
  void Detach() {
    fDocument = nullptr;
    fPresentation = nullptr;
  }
  // The database of the document shown, null once detached.
  IDataBase* GetDocumentDataBase() const { return fDocument; }

private:
  IDataBase* fDocument = nullptr;                  // not counted; the workspace detaches before it goes
  IDocumentPresentation* fPresentation = nullptr;  // not counted; it holds the view
  int32 fPage = 0;
};

}  // namespace layoria::doc
