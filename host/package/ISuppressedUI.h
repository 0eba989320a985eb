// Which parts of dialogs the user (or the administrator) turned off, by key
// ("PackageCopyFontsCheckbox"): the preference "SuppressedUI.<key>" set to
// true suppresses it. On the session; a host without it suppresses nothing.
#pragma once

#include "host/core/IZmUnknown.h"
#include "host/core/WideString.h"
#include "host/package/PackageIDs.h"

class ISuppressedUI : public IZmUnknown {
 public:
  enum : InterfaceID { kDefaultIID = IID_ISUPPRESSEDUI };

  virtual bool IsSuppressed(const WideString& key) const = 0;

 protected:
  ~ISuppressedUI() override = default;
};
