// The host's document window (kDocumentPresentationImpl on
// kDocumentPresentationBoss): it holds the layout view of one open
// document. The workspace attaches it when the window opens and detaches it
// when the window closes.
#pragma once

#include "host/core/CZmUnknown.h"
#include "host/core/InterfacePtr.h"
#include "host/core/IDataBase.h"
#include "host/doc/IDocumentPresentation.h"
#include "host/doc/ILayoutView.h"

namespace layoria::doc {

class DocumentPresentation final : public CZmUnknown<IDocumentPresentation> {
public:
  explicit DocumentPresentation(IZmUnknown* boss) : CZmUnknown<IDocumentPresentation>(boss) {}

  IDocument* GetDocument() const override;
  ILayoutView* QueryLayoutView() const override;
  WideString GetTitle() const override;
  bool IsOpen() const override { return fDocument != nullptr; }
  bool IsFront() const override;
  void BringToFront() override;
  ErrorCode Close() override;

  void Attach(IDataBase* document, InterfacePtr<ILayoutView> view) {
    fDocument = document;
    fView = std::move(view);
  }
  void Detach() {
    fDocument = nullptr;
    fView.reset();
  }
  // Not counted; null once detached.
  ILayoutView* GetLayoutView() const { return fView.get(); }

private:
  IDataBase* fDocument = nullptr;  // not counted; the workspace detaches before it goes
  InterfacePtr<ILayoutView> fView;
};

}  // namespace layoria::doc
