// The package engine's link repairs and its missing plug-ins text, a utility (Utils<IPackageUtils>). A
// link is named by the frame that places it: the document's database and
// the frame's id (PackageLinkRecord::fLinkRef). Each repair that changes
// the document is one undo step.
#pragma once

#include "host/core/IZmUnknown.h"
#include "host/core/UIDRef.h"
#include "host/core/WideString.h"
#include "host/package/PackageIDs.h"

class IPackageUtils : public IZmUnknown {
 public:
  enum : InterfaceID { kDefaultIID = IID_IPACKAGEUTILS };

  // Records the present size, time and image facts of an out-of-date
  // link's file in the link. False (and the document unchanged) when the
  // link is not an open document's placed file, is embedded, or its file
  // cannot be read.
  virtual bool UpdateLink(const UIDRef& link) = 0;
  // Looks for a missing link's file by its name: beside the document, then
  // in the document's "Links" folder, taking the first regular file that
  // can be read; the link then names it and records its facts. 1 when the
  // link was repaired, 0 when no file was found (or the link is not an
  // open document's placed file, or is not missing).
  virtual int32 RepairLink(const UIDRef& link) = 0;
  // The plug-ins whose data the open document |document| (its database)
  // carries but that are not loaded, by name, joined with ", "; "" when
  // none.
  virtual WideString GetMissingPlugInsText(const IDataBase* document) const = 0;

 protected:
  ~IPackageUtils() override = default;
};
