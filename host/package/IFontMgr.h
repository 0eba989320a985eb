// The fonts the machine has (as fontconfig lists them), by name. On the
// session.
#pragma once

#include <vector>

#include "host/core/IZmUnknown.h"
#include "host/core/WideString.h"
#include "host/package/PackageIDs.h"

class IFontMgr : public IZmUnknown {
 public:
  enum : InterfaceID { kDefaultIID = IID_IFONTMGR };
  enum FontState : int32 { kFontNotAvailable = 0, kFontAvailable = 1 };

  // The state of the installed font named "Family Style" (or "Family" for
  // its regular style), names compared as the font manager compares them;
  // |fullName| (when given) is set to the face's full name when available.
  virtual int32 QueryFontState(const WideString& name, WideString* fullName = nullptr) const = 0;
  // The families of the installed fonts, each once (names that the font
  // manager takes for one family count once), sorted without regard to case.
  virtual std::vector<WideString> GetFamilyNames() const = 0;
  // The styles of the installed family |family|, each once, sorted without
  // regard to case; empty for a family that is not installed.
  virtual std::vector<WideString> GetStyleNames(const WideString& family) const = 0;

 protected:
  ~IFontMgr() override = default;
};
