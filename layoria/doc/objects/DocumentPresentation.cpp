/*
 * Ties one open document to its layout view and to the host window that shows it. The workspace
 * attaches document and view, ShowWindow makes the host window on first use, and Detach closes it
 * and lets go of both. Coming to the front goes through the workspace and closing through the
 * session's file handler, so the window does not change the stacking order or the open documents
 * on its own.
 */
#include "layoria/doc/objects/DocumentPresentation.h"

#include <algorithm>

#include "host/core/ISession.h"
#include "host/doc/IDocFileHandler.h"
#include "host/doc/IDocument.h"
#include "host/ui/panel/IDocumentWindow.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/doc/objects/DocImplIDs.h"
#include "layoria/doc/objects/DocumentWorkspace.h"
#include "layoria/doc/objects/LayoutView.h"

namespace layoria::doc {

LAYORIA_REGISTER_IMPL(DocumentPresentation, kDocumentPresentationImpl);

IDocument* DocumentPresentation::GetDocument() const {
  DocumentWorkspace* workspace = DocumentWorkspace::Current();
  // Asking the workspace means that a database it no longer holds gives null.
  return workspace && fDocument ? workspace->GetDocument(fDocument) : nullptr;
}

ILayoutView* DocumentPresentation::QueryLayoutView() const {
  // The reference is added for the caller, who must release it; GetLayoutView hands out the same
  // view uncounted.
  if (fView) fView->AddRef();
  return fView.get();
}

WideString DocumentPresentation::GetTitle() const {
  IDocument* document = GetDocument();
  if (!document) return WideString();
  WideString title = document->GetName();
  // A modified document named "Atlas" is titled "Atlas *".
  if (document->IsModified()) title.Append(WideString(" *"));
  return title;
}

bool DocumentPresentation::IsFront() const {
  DocumentWorkspace* workspace = DocumentWorkspace::Current();
  return workspace && fDocument && workspace->GetFrontPresentation() == this;
}

void DocumentPresentation::BringToFront() {
  if (DocumentWorkspace* workspace = DocumentWorkspace::Current(); workspace && fDocument)
    workspace->BringToFront(fDocument);
}

void DocumentPresentation::Detach() {
  // fWindow is emptied before the window closes, so a call that comes back here meanwhile finds
  // nothing left to close.
  if (InterfacePtr<IWindow> window = std::move(fWindow); window) {
    InterfacePtr<IDocumentWindow> parts(window, IID_IDOCUMENTWINDOW);
    if (parts) parts->CloseDocumentWindow();
    else window->Close();
  }
  fDocument = nullptr;
  fView.reset();
}

void DocumentPresentation::ShowWindow() {
  if (!fDocument) return;
  // Later calls only raise the window they find.
  if (fWindow) {
    fWindow->BringToFront();
    return;
  }
  const UIDRef document(fDocument, fDocument->GetRootUID());
  fWindow.reset(DocumentWindowUtils::CreateDocumentWindow(ZmString::Text(GetTitle()), document, this));
  InterfacePtr<IDocumentWindow> parts(fWindow, IID_IDOCUMENTWINDOW);
  if (parts) parts->OpenDocumentWindow();
  // The status bar shows the view's zoom and page from the start.
  if (auto* view = dynamic_cast<LayoutView*>(fView.get())) view->Changed();
}

ErrorCode DocumentPresentation::Close() {
  IDocument* document = GetDocument();
  if (!document) return kDocNotOpenError;
  InterfacePtr<IDocFileHandler> handler(GetExecutionContextSession(), IID_IDOCFILEHANDLER);
  if (!handler) return kFailure;
  return handler->Close(::GetUIDRef(document), kFullUI, true, false);
}

}  // namespace layoria::doc
