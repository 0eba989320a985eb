// ITreeRowArea: the part of a tree's scroller (kTreeScrollerWidgetBoss) that
// rows are seen in: the scroller's bounding box (which a derived view may
// narrow) less a top and a bottom inset. The tree's manager, panorama and
// widget manager size the rows by it.
#pragma once

#include "host/core/IZmUnknown.h"
#include "host/core/ZmRect.h"
#include "layoria/ui/tree/TreeInternalIDs.h"

namespace layoria {

class ITreeRowArea : public IZmUnknown {
public:
  enum : InterfaceID { kDefaultIID = IID_ITREEROWAREA };

  // The first row starts |top| points below the scroller's top; the last may
  // be scrolled up to |bottom| points above its bottom. Negative values count
  // as 0.
  virtual void SetInsets(int32 top, int32 bottom) = 0;
  virtual int32 GetTopInset() const = 0;
  virtual int32 GetBottomInset() const = 0;

  // In the scroller's own coordinates.
  virtual ZmRect GetRowArea() const = 0;
  // In window content coordinates.
  virtual ZmRect GetRowAreaInWindow() const = 0;

protected:
  ~ITreeRowArea() override = default;
};

}  // namespace layoria
