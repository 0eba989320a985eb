// What is being packaged: a document or a book. The package workflow sets
// it before the package preflight dialog opens and clears it (null) after;
// every panel asks it where to take its data from. On the application boss.
#pragma once

#include "host/core/IZmUnknown.h"
#include "host/package/PackageIDs.h"

class IBook;

class IPackageTarget : public IZmUnknown {
 public:
  enum : InterfaceID { kDefaultIID = IID_IPACKAGETARGET };

  // |target|: a document (any interface of its root boss) or a book (its
  // IBook or any interface of the book's boss); null clears the target.
  // The target is not counted: one that closes is no longer given.
  virtual void SetTarget(IZmUnknown* target, bool isBook) = 0;
  virtual bool IsBook() const = 0;
  // The target book (not counted); null when the target is a document, none,
  // or a book that is no longer open.
  virtual IBook* GetBook() const = 0;

 protected:
  ~IPackageTarget() override = default;
};
