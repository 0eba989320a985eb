// The application's open documents, in the order they were opened; on the
// application's boss. The application's subject (which is also the list's)
// announces on the document protocol (IID_IDOCUMENT): kAfterOpenDocMessage
// and kAfterNewDocMessage (changedBy: the command; the document is the root
// boss of the database of the command's item list), kBeforeCloseDocMessage,
// kAfterCloseDocMessage and kAfterSaveDocMessage.
#pragma once

#include "host/core/IZmUnknown.h"
#include "host/core/LYFile.h"
#include "host/doc/DocIDs.h"

class IDocument;

class IDocumentList : public IZmUnknown {
public:
  enum : InterfaceID { kDefaultIID = IID_IDOCUMENTLIST };

  virtual int32 GetDocCount() const = 0;
  // Not counted; null out of range.
  virtual IDocument* GetNthDoc(int32 index) const = 0;
  // The index of |document|, -1 when it is not open.
  virtual int32 Location(const IDocument* document) const = 0;
  // The first open document of |file| (not counted), null when none is.
  virtual IDocument* FindDoc(const LYFile& file) const = 0;

  // Brings the document's window to the front, opening one for a document
  // that has none. False when the document is not open.
  virtual bool BringToFront(IDocument* document) = 0;

protected:
  ~IDocumentList() override = default;
};
