// AbstractTip: the base of tool tips. By default the tip is the widget's own
// tip text ("tip" in its resource), translated. A derived tip overrides
// GetTipText.
#pragma once

#include "host/core/CZmUnknown.h"
#include "host/core/HostAPI.h"
#include "host/core/InterfacePtr.h"
#include "host/core/WideString.h"
#include "host/ui/ITip.h"

class IZmStream;

class HOST_API AbstractTip : public CZmUnknown<ITip> {
public:
  explicit AbstractTip(IZmUnknown* boss);
  ~AbstractTip() override;

  ZmString GetTipText(const ZmPoint& mouseLocation) override;
  void SetTipString(const ZmString& tip) override { fTip = tip; }
  const ZmString& GetTipString() const override { return fTip; }

  // The resource's tip text.
  virtual void ReadWrite(IZmStream* stream, ImplementationID implementation);

private:
  ZmString fTip;
};
