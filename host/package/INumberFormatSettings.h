// How numbers are written in the current interface language. On the session.
#pragma once

#include "host/core/IZmUnknown.h"
#include "host/core/WideString.h"
#include "host/package/PackageIDs.h"

class INumberFormatSettings : public IZmUnknown {
 public:
  enum : InterfaceID { kDefaultIID = IID_INUMBERFORMATSETTINGS };

  // "," for languages that write decimals with a comma (German, French,
  // Spanish, Italian, Dutch, Portuguese, Russian, ...), "." otherwise.
  virtual WideString GetDecimalSeparator() const = 0;
  // "." where the decimal separator is ",", else ",".
  virtual WideString GetThousandsSeparator() const = 0;

 protected:
  ~INumberFormatSettings() override = default;
};
