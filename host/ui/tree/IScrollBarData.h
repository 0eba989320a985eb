// IScrollBarData: the values of a scroll bar (kScrollBarWidgetBoss). The
// value runs from the minimum to the maximum less the thumb size (the span);
// the thumb shows how much of the range is in view. The arrows move the
// value by the arrow step, clicks in the track by the page step.
//
// A changed value (the user moving the bar, or SetValue with |notify|) is
// announced on the bar's subject as kScrollBarValueChangedMessage (1898) on
// protocol IID_ISCROLLBARDATA with a ScrollBarChangeData. Changing the
// range or the thumb keeps the value inside the span without announcing.
#pragma once

#include "host/core/IZmUnknown.h"
#include "host/ui/tree/TreeIDs.h"

struct ScrollBarChangeData {
  int32 fOldValue = 0;
  int32 fNewValue = 0;
  bool16 fVertical = 0;
};

class IScrollBarData : public IZmUnknown {
public:
  enum : InterfaceID { kDefaultIID = IID_ISCROLLBARDATA };

  virtual void SetMinimum(int32 minimum, bool invalidate = true) = 0;
  virtual int32 GetMinimum() const = 0;
  virtual void SetMaximum(int32 maximum, bool invalidate = true) = 0;
  virtual int32 GetMaximum() const = 0;
  virtual void SetThumbSize(int32 size, bool invalidate = true) = 0;
  virtual int32 GetThumbSize() const = 0;
  virtual void SetValue(int32 value, bool invalidate = true, bool notify = true) = 0;
  virtual int32 GetValue() const = 0;
  virtual void SetArrowStep(int32 step) = 0;
  virtual int32 GetArrowStep() const = 0;
  virtual void SetPageStep(int32 step) = 0;
  virtual int32 GetPageStep() const = 0;
  // Whether the bar stands upright (its frame is taller than wide).
  virtual bool IsVertical() const = 0;

protected:
  ~IScrollBarData() override = default;
};

namespace ScrollBarUtils {
// The thickness of the host's scroll bars.
constexpr double kDefaultScrollBarSize = 15.0;
}  // namespace ScrollBarUtils
