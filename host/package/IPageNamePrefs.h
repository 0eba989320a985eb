// Whether pages are shown by position ("+3") rather than by their section
// names ("iii"). On the session; kept in the application's preferences
// ("Pages.absoluteNumbering", default off).
#pragma once

#include "host/core/IZmUnknown.h"
#include "host/package/PackageIDs.h"

class IPageNamePrefs : public IZmUnknown {
 public:
  enum : InterfaceID { kDefaultIID = IID_IPAGENAMEPREFS };

  virtual bool GetAbsoluteNumbering() const = 0;
  // kFileError (and nothing changes) when the preferences cannot be written.
  virtual ErrorCode SetAbsoluteNumbering(bool absolute) = 0;

 protected:
  ~IPageNamePrefs() override = default;
};
