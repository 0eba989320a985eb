// IEditBoxAttributes: how an edit box edits. A multi-line box takes Return
// and Enter itself (a new line); a single-line box passes them on, after
// committing its text, so that a dialog's default button can act.
#pragma once

#include "host/core/IZmUnknown.h"
#include "host/ui/UIIDs.h"

class IEditBoxAttributes : public IZmUnknown {
public:
  enum : InterfaceID { kDefaultIID = IID_IEDITBOXATTRIBUTES };

  // Whether the box keeps Return and Enter for itself.
  virtual bool WantsReturnKey() const = 0;
  virtual bool IsMultiLine() const = 0;
  // The most characters the box takes; 0 for no limit.
  virtual int32 GetMaxLength() const = 0;
  virtual void SetMaxLength(int32 maxLength) = 0;

protected:
  ~IEditBoxAttributes() override = default;
};
