// IVisibleArea: the part of a scrolled view in which its content can be
// seen, on the view's boss (a tree's scroller has it). Widgets inside the
// view use it to tell whether they are shown whole.
#pragma once

#include "host/core/IZmUnknown.h"
#include "host/core/ZmRect.h"
#include "host/ui/tree/TreeIDs.h"

class IVisibleArea : public IZmUnknown {
public:
  enum : InterfaceID { kDefaultIID = IID_IVISIBLEAREA };

  // In window content coordinates.
  virtual ZmRect GetVisibleArea() const = 0;

protected:
  ~IVisibleArea() override = default;
};
