// ITriStateControlData: the state of a check box, radio button or two-state
// switch: unselected (0), mixed (1) or selected (2). A change of state is
// announced on protocol IID_ITRISTATECONTROLDATA with kTrueStateMessage
// (selected), kFalseStateMessage (unselected) or kUnknownStateMessage
// (mixed); setting the state a widget already has does nothing.
#pragma once

#include "host/core/IZmUnknown.h"
#include "host/ui/UIIDs.h"

class ITriStateControlData : public IZmUnknown {
public:
  enum : InterfaceID { kDefaultIID = IID_ITRISTATECONTROLDATA };

  enum TriState : int32 { kUnselected = 0, kUnknown = 1, kSelected = 2 };

  virtual TriState GetState() const = 0;
  virtual void SetState(TriState state, bool invalidate = true, bool notifyOfChange = true) = 0;

  void Select(bool invalidate = true, bool notifyOfChange = true) { SetState(kSelected, invalidate, notifyOfChange); }
  void Deselect(bool invalidate = true, bool notifyOfChange = true) {
    SetState(kUnselected, invalidate, notifyOfChange);
  }
  void SetUnknown(bool invalidate = true, bool notifyOfChange = true) {
    SetState(kUnknown, invalidate, notifyOfChange);
  }
  bool IsSelected() const { return GetState() == kSelected; }
  bool IsDeselected() const { return GetState() == kUnselected; }
  bool IsUnknown() const { return GetState() == kUnknown; }

protected:
  ~ITriStateControlData() override = default;
};
