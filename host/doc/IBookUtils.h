// Utility (Utils<IBookUtils>): opening, saving and closing books, and the
// current book (the book of the front book panel: the one opened or chosen
// last). A book file is open at most once.
#pragma once

#include "host/core/IZmUnknown.h"
#include "host/core/LYFile.h"
#include "host/core/WideString.h"
#include "host/doc/DocIDs.h"

class IBook;

class IBookUtils : public IZmUnknown {
public:
  enum : InterfaceID { kDefaultIID = IID_IBOOKUTILS };

  // Opens |file| and makes it the current book (an open book is only made
  // current). |book| (optional) gets the book, not counted. On failure the
  // global error code is set and GetLastErrorMessage names the file and
  // the place.
  virtual ErrorCode OpenBook(const LYFile& file, IBook** book = nullptr) = 0;
  // Writes the book to its file atomically; it then has no unsaved changes.
  virtual ErrorCode SaveBook(IBook* book) = 0;
  // Closes the book (unsaved changes are dropped); its open documents stay
  // open. The next open book, if any, becomes current.
  virtual ErrorCode CloseBook(IBook* book) = 0;
  virtual WideString GetLastErrorMessage() const = 0;

  // The current book (not counted), null when no book is open.
  virtual IBook* GetCurrentBook() const = 0;
  virtual bool SetCurrentBook(IBook* book) = 0;
  // The open book of |file| (not counted), null when it is not open.
  virtual IBook* FindOpenBook(const LYFile& file) const = 0;

protected:
  ~IBookUtils() override = default;
};
