// IBoolData: a yes/no value that any boss can carry (a dialog's OK flag, a
// print-settings object told that a book is checked). It announces nothing.
#pragma once

#include "host/core/IZmUnknown.h"
#include "host/ui/UIIDs.h"

class IBoolData : public IZmUnknown {
public:
  enum : InterfaceID { kDefaultIID = IID_IBOOLDATA };
  virtual void Set(bool value) = 0;
  virtual bool GetBool() const = 0;

protected:
  ~IBoolData() override = default;
};
