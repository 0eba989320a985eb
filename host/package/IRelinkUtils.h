// Relinking placed files with the user's help: for each link the host's open
// dialog asks for the file to place instead. A utility (Utils<IRelinkUtils>).
// Links are named as IPackageUtils names them: the document's database and
// the frames' ids.
#pragma once

#include "host/core/IZmUnknown.h"
#include "host/core/UIDList.h"
#include "host/package/PackageIDs.h"

class IRelinkUtils : public IZmUnknown {
 public:
  enum : InterfaceID { kDefaultIID = IID_IRELINKUTILS };

  // Asks for each link's new file in turn and relinks to it (each link one
  // undo step): the link then names the file (relative to the document's
  // folder when it lies inside it) and records its size, time and image
  // facts. 1 when every link was relinked; 0 when the user cancelled or
  // chose what is not a readable regular file, which ends the walk (links
  // before it stay relinked). |uiFlags| and |reserved| are kept for callers
  // (257 and 0); the dialog is always shown.
  virtual int32 RelinkInteractively(const UIDList& links, int32 uiFlags, int32 reserved) = 0;

 protected:
  ~IRelinkUtils() override = default;
};
