// One document of a book (kBookContentBoss, in the book's database).
#pragma once

#include "host/core/IZmUnknown.h"
#include "host/core/LYFile.h"
#include "host/core/WideString.h"
#include "host/doc/DocIDs.h"

class IBookContent : public IZmUnknown {
public:
  enum : InterfaceID { kDefaultIID = IID_IBOOKCONTENT };

  // The document's file (the book's path resolved against the book's folder).
  virtual LYFile GetContentFile() const = 0;
  // The file's name ("one.lydoc").
  virtual WideString GetShortName() const = 0;
  // The path as the book stores it (relative to the book's folder, or absolute).
  virtual WideString GetStoredPath() const = 0;
  virtual bool IsSelected() const = 0;

protected:
  ~IBookContent() override = default;
};
