// A layout view: what a document window shows of its document, the page in
// view. Its boss (kLayoutViewBoss) also carries ISelectionManager and
// ISubject, on which it announces kLayoutViewPageChangedMessage (protocol
// IID_ILAYOUTVIEW). Each document window holds one view.
#pragma once

#include "host/core/IZmUnknown.h"
#include "host/doc/DocIDs.h"

class IDocument;
class IDocumentPresentation;

class ILayoutView : public IZmUnknown {
public:
  enum : InterfaceID { kDefaultIID = IID_ILAYOUTVIEW };

  // The document shown and the window that holds the view (not counted;
  // null once the window has closed).
  virtual IDocument* GetDocument() const = 0;
  virtual IDocumentPresentation* GetPresentation() const = 0;

  // The page in view (0 for a new view); setting a page that does not
  // exist changes nothing and answers false.
  virtual int32 GetCurrentPageIndex() const = 0;
  virtual bool ShowPage(int32 pageIndex) = 0;

protected:
  ~ILayoutView() override = default;
};
