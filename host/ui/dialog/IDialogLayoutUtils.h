// IDialogLayoutUtils: a utility (Utils<IDialogLayoutUtils>) that adapts a
// dialog's layout to the user-interface locale. In a right-to-left locale a
// dialog laid out left to right is mirrored: every widget's frame is
// reflected in its parent, so that the reading order runs from the right.
#pragma once

#include "host/core/IZmUnknown.h"
#include "host/ui/dialog/DialogIDs.h"

class IControlView;

class IDialogLayoutUtils : public IZmUnknown {
public:
  enum : InterfaceID { kDefaultIID = IID_IDIALOGLAYOUTUTILS };

  // Whether |dialogView| needs its layout adjusted (it is not adjusted yet
  // and the policy asks for it).
  virtual bool NeedsLayoutAdjustment(IControlView* dialogView) const = 0;
  // Mirrors the view's children once; a second call does nothing.
  virtual void AdjustLayout(IControlView* dialogView) = 0;

  // When an adjustment is needed: by the locale (the default), always, never.
  enum Policy : int32 { kByLocale = 0, kAlways = 1, kNever = 2 };
  virtual void SetPolicy(Policy policy) = 0;
  virtual Policy GetPolicy() const = 0;

protected:
  ~IDialogLayoutUtils() override = default;
};
