// One placed file of a package. Type, state and second-state codes are
// fixed; the package dialog shows them.
#pragma once

#include "host/core/LYFile.h"
#include "host/core/LYTime.h"
#include "host/core/UIDRef.h"
#include "host/core/WideString.h"
#include "host/core/ZmTypes.h"

struct PackageLinkRecord {
  enum Type : int32 {
    kImage = 1,          // an image file (its format name is shown)
    kText = 2,           // a placed text file
    kEmbeddedImage = 3,  // an image (or other file) kept in the document
    kEPS = 4,            // a placed EPS or AI file
    kOther = 5,          // video, audio and other files
    kEmbeddedEPS = 6,    // an EPS or AI file kept in the document
    kPDF = 7,
    kEmbeddedPDF = 8,
    kWMF = 9,           // not made by Layoria
    kEmbeddedWMF = 10,  // not made by Layoria
    kLayoriaPage = 11,  // a page of a placed Layoria document
  };
  enum State : int32 {
    kLinked = 0,
    kOutOfDate = 1,
    kMissing = 2,
    kNotChecked = 3,  // a cloud asset: not a local file, never read
    kInaccessible = 4,
    kFPO = 5,  // linked, but a for-position-only stand-in
  };
  enum SecondState : int32 {
    kNoProfile = 0,        // not an image, or its colour is not managed
    kProfileEmbedded = 1,  // the image carries its own ICC profile
    kProfileMissing = 2,   // an RGB or CMYK image without a profile
    kProfileAssigned = 3,  // the document assigns a profile (colour override)
  };

  WideString fName;  // the file name
  int32 fType = kImage;
  int32 fState = kLinked;
  int32 fSecondState = kNoProfile;
  WideString fFormat;  // "PNG", "JPEG", "PDF", "text", ...
  int32 fPage = -1;    // page index; -1 on a master page
  WideString fPageName;
  LYTime fPlacedTime;  // the file's time when placed (or last updated)
  LYTime fFileTime;    // the file's time now; zero when it cannot be read
  // Four further texts: the resolved path, the size, the colour space and
  // effective resolution, the layer.
  WideString fTexts[4];
  WideString fLocation;  // "file:///..." of the resolved path, or the cloud URI
  LYFile fFile;          // the resolved path
  // The frame that places the file: the document's database and the frame's id.
  UIDRef fLinkRef;
  int32 fDocumentIndex = -1;  // the document's index in a book; -1 for a document
  bool fSecondary = false;    // a link inside a placed Layoria document
  bool fCloudAsset = false;
  bool fEmbedded = false;
  bool fRGB = false;
  bool fLayerOverrides = false;
  bool fOPI = false;
  bool fFPO = false;  // a for-position-only stand-in, whatever its state
  bool fLockedLayer = false;
  bool fHiddenOnly = false;  // placed on a hidden frame or layer

  // True when the link cannot be repaired by searching for its file (a
  // cloud asset); |how| is reserved (0).
  bool CannotRepair(int32 how) const { return how == 0 && fCloudAsset; }
  // True when the link may not be changed: its frame is on a locked layer.
  bool IsLocked() const { return fLockedLayer; }
};
