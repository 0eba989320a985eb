// The host's document window (kDocumentPresentationImpl on
// kDocumentPresentationBoss): it holds the layout view of one open
// document and the host window that shows it. The workspace attaches it
// when the window opens, shows the window once the document is set up, and
// detaches it (closing the window) when the window closes.
#pragma once

#include "host/core/CZmUnknown.h"
#include "host/core/InterfacePtr.h"
#include "host/core/IDataBase.h"
#include "host/doc/IDocumentPresentation.h"
#include "host/doc/ILayoutView.h"
#include "host/ui/IWindow.h"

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
  IWindow* GetWindow() const override { return fWindow.get(); }

  void Attach(IDataBase* document, InterfacePtr<ILayoutView> view) {
    fDocument = document;
    fView = std::move(view);
  }
  void Detach();
  // Opens the host window the first time (with the document's status
  // widgets), and brings it in front of the other document windows.
  void ShowWindow();
  // Not counted; null once detached.
  ILayoutView* GetLayoutView() const { return fView.get(); }

private:
  IDataBase* fDocument = nullptr;  // not counted; the workspace detaches before it goes
  InterfacePtr<ILayoutView> fView;
  InterfacePtr<IWindow> fWindow;  // null until shown
};

}  // namespace layoria::doc
