// The recently used files, most recent first (a utility:
// Utils<IRecentFileList>), kept in the application's preferences. Each
// change is broadcast as kRecentFileListChangedMessage (3593) on protocol
// IID_IRECENTFILELISTPROTOCOL (3601) of the list's subject, unless that
// subject is muted.
#pragma once

#include "host/core/IZmUnknown.h"
#include "host/core/LYFile.h"
#include "host/package/PackageIDs.h"

class ISubject;

class IRecentFileList : public IZmUnknown {
 public:
  enum : InterfaceID { kDefaultIID = IID_IRECENTFILELIST };

  virtual int32 CountFiles() const = 0;
  // False (|file| unchanged) for an index out of range.
  virtual bool GetNthFile(int32 index, LYFile& file) const = 0;
  // How many files the list keeps (10 by default); setting fewer drops the
  // oldest, 0 empties it.
  virtual int32 GetMaximum() const = 0;
  virtual void SetMaximum(int32 maximum) = 0;
  // Puts |file| first (once: an earlier entry of it goes).
  virtual void AddFile(const LYFile& file) = 0;
  // The list's subject, with a new reference.
  virtual ISubject* QuerySubject() const = 0;

 protected:
  ~IRecentFileList() override = default;
};
