// A document window (a presentation): it holds the document's layout view
// and shows it in a host window (IDocumentWindow: the layout view area and
// the status bar). Open windows are kept front to back; the front one's
// document and view are the active context's. A document has at most one
// window; a document opened without one (for packaging, say) is open but
// never in front.
#pragma once

#include "host/core/IZmUnknown.h"
#include "host/core/WideString.h"
#include "host/doc/DocIDs.h"

class IDocument;
class ILayoutView;
class IWindow;

class IDocumentPresentation : public IZmUnknown {
public:
  enum : InterfaceID { kDefaultIID = IID_IDOCUMENTPRESENTATION };

  // Not counted; null once the window has closed.
  virtual IDocument* GetDocument() const = 0;
  // With a new reference; null once the window has closed.
  virtual ILayoutView* QueryLayoutView() const = 0;

  // The host window that shows the document (not counted; it has an
  // IDocumentWindow), null before it is shown and once it has closed.
  virtual IWindow* GetWindow() const = 0;

  // The document's name, with " *" after it while it has unsaved changes.
  virtual WideString GetTitle() const = 0;

  virtual bool IsOpen() const = 0;
  virtual bool IsFront() const = 0;
  // Brings the window in front of the others; the active context follows.
  virtual void BringToFront() = 0;
  // Closes the window and with it the document, through the document file
  // handler with full UI (unsaved changes: the host asks, and the user may
  // cancel). kSuccess when the document closed.
  virtual ErrorCode Close() = 0;

protected:
  ~IDocumentPresentation() override = default;
};
