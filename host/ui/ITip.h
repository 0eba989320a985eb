// ITip: the tool tip of a widget for a mouse position (in window content
// coordinates). The host's AbstractTip shows the widget's own tip text;
// plug-ins derive from it to build the text from their data.
#pragma once

#include "host/core/IZmUnknown.h"
#include "host/core/ZmPoint.h"
#include "host/core/ZmString.h"
#include "host/ui/UIIDs.h"

class ITip : public IZmUnknown {
public:
  enum : InterfaceID { kDefaultIID = IID_ITIP };

  // The tip to show with the mouse at |mouseLocation|; empty for none.
  virtual ZmString GetTipText(const ZmPoint& mouseLocation) = 0;
  // The widget's own tip text (from its resource, or set in code).
  virtual void SetTipString(const ZmString& tip) = 0;
  virtual const ZmString& GetTipString() const = 0;

protected:
  ~ITip() override = default;
};
