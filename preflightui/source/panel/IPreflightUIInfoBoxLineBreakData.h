// What the info box's line breaker leaves for its text view: for each line
// it made, how many leading characters are bold (a detail's label) and how
// wide they are. Both lists grow and are cleared together; they sit on the
// text view's boss beside the line breaker.
#pragma once

#include "host/core/IZmUnknown.h"
#include "preflightui/source/panel/PreflightUIPanelIDs.h"

class IPreflightUIInfoBoxLineBreakData : public IZmUnknown {
public:
  enum : InterfaceID { kDefaultIID = IID_IPREFLIGHTUIINFOBOXLINEBREAKDATA };

  virtual void AppendBoldChar(int32 count) = 0;
  virtual void AppendBoldCharSize(int32 width) = 0;
  // Out of range: a debug assertion, and 0.
  virtual int32 GetNthBoldChar(int32 n) const = 0;
  virtual double GetNthBoldCharSize(int32 n) const = 0;
  virtual int32 GetNumBoldEntries() const = 0;
  virtual void Clear() = 0;

protected:
  ~IPreflightUIInfoBoxLineBreakData() override = default;
};
