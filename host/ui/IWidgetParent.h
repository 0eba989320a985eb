// IWidgetParent: where a widget sits. The parent is the panel (or window)
// whose IPanelControlData holds the widget; the root of a tree has none.
#pragma once

#include "host/core/IZmUnknown.h"
#include "host/ui/UIIDs.h"

class IWidgetParent : public IZmUnknown {
public:
  enum : InterfaceID { kDefaultIID = IID_IWIDGETPARENT };

  // The parent boss (not counted), or null.
  virtual IZmUnknown* GetParent() const = 0;
  // Set by the parent's IPanelControlData.
  virtual void SetParent(IZmUnknown* parent) = 0;
  // The nearest ancestor (not the widget itself) that carries |iid|, with a
  // new reference; null when none does.
  virtual IZmUnknown* QueryParentFor(InterfaceID iid) const = 0;

  template <class T>
  T* QueryParentFor() const {
    return static_cast<T*>(QueryParentFor(DefaultIIDOf<T>()));
  }

protected:
  ~IWidgetParent() override = default;
};
