// Utilities of the layout windows (Utils<ILayoutUIUtils>): the front
// document, its view and window.
//
//   InterfacePtr<ILayoutView> view(Utils<ILayoutUIUtils>()->QueryFrontView());
//   IDocumentPresentation* window = view ? view->GetPresentation() : nullptr;
//   IDocument* document = Utils<ILayoutUIUtils>()->GetFrontDocument();
#pragma once

#include "host/core/IZmUnknown.h"
#include "host/doc/DocIDs.h"

class IDocument;
class IDocumentPresentation;
class ILayoutView;

class ILayoutUIUtils : public IZmUnknown {
public:
  enum : InterfaceID { kDefaultIID = IID_ILAYOUTUIUTILS };

  // The document of the front window (not counted), null when none is open.
  virtual IDocument* GetFrontDocument() = 0;
  // With a new reference; null when no document window is open.
  virtual ILayoutView* QueryFrontView() = 0;
  virtual IDocumentPresentation* QueryFrontPresentation() = 0;
  // The window of |document| (new reference), null when it has none.
  virtual IDocumentPresentation* QueryPresentation(const IDocument* document) = 0;

  // Open document windows, front to back (new reference; null out of range).
  virtual int32 CountPresentations() = 0;
  virtual IDocumentPresentation* QueryNthPresentation(int32 index) = 0;

protected:
  ~ILayoutUIUtils() override = default;
};
