// ITextColorProvider: the text colours a panel wants its texts drawn in (a
// selected list row draws its texts in the selection colour).
#pragma once

#include "host/core/IZmUnknown.h"
#include "host/ui/InterfaceColors.h"
#include "host/ui/UIIDs.h"

class ITextColorProvider : public IZmUnknown {
public:
  enum : InterfaceID { kDefaultIID = IID_ITEXTCOLORPROVIDER };

  virtual RGBColor GetTextColor() const = 0;
  virtual RGBColor GetHilitedTextColor() const = 0;

protected:
  ~ITextColorProvider() override = default;
};
