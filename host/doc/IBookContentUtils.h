// Utility (Utils<IBookContentUtils>): the documents behind a book's
// contents, by book index.
#pragma once

#include "host/core/IZmUnknown.h"
#include "host/core/LYFile.h"
#include "host/doc/DocIDs.h"
#include "host/doc/DocTypes.h"

class IBook;
class IDocument;

class IBookContentUtils : public IZmUnknown {
public:
  enum : InterfaceID { kDefaultIID = IID_IBOOKCONTENTUTILS };

  // The file of the book's |index|-th document; false out of range.
  virtual bool GetContentFile(const IBook* book, int32 index, LYFile* file) const = 0;
  // The open document of that file (not counted), null when it is not open.
  virtual IDocument* FindContentDocument(const IBook* book, int32 index) const = 0;
  // The document, opened through the open-document command when it is not
  // open yet (without a window unless |openWindow|). |document| gets it
  // (not counted); |wasOpen| whether it was open already, so that a caller
  // that opened it for a purpose knows to close it again.
  virtual ErrorCode OpenContentDocument(const IBook* book, int32 index, UIFlags uiFlags, bool openWindow,
                                        IDocument** document, bool* wasOpen = nullptr) = 0;

protected:
  ~IBookContentUtils() override = default;
};
