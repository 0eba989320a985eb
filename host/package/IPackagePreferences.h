// The package engine's preferences: whether printing instructions are
// created, and the options a new package job starts from. Kept in the
// application's preferences (preferences.json in the state folder, written
// atomically on every change). On the application boss.
#pragma once

#include "host/core/IZmUnknown.h"
#include "host/package/PackageIDs.h"

class IPackagePreferences : public IZmUnknown {
 public:
  enum : InterfaceID { kDefaultIID = IID_IPACKAGEPREFERENCES };

  enum Option : int32 {
    kCreatePrintingInstructions = 0,  // default on
    kCopyFonts = 1,                   // default on
    kCopyLinkedGraphics = 2,          // default on
    kUpdateGraphicLinks = 3,          // default on
    kIncludeHiddenLayers = 4,         // default off: fonts and links of hidden layers stay out
    kCreateLYML = 5,                  // default off
    kCreatePDF = 6,                   // default off
    kOptionCount = 7
  };

  virtual bool GetCreatePrintingInstructions() const = 0;
  // kFileError (and nothing changes) when the preferences cannot be written.
  virtual ErrorCode SetCreatePrintingInstructions(bool create) = 0;

  // Any option by its number; an unknown number reads false and sets
  // kInvalidParameterError.
  virtual bool GetOption(Option option) const = 0;
  virtual ErrorCode SetOption(Option option, bool value) = 0;

 protected:
  ~IPackagePreferences() override = default;
};
