// IPanelControlData: the children of a panel, in drawing order (the last is
// drawn on top and hit first).
//
// The panel holds one reference to each child and sets the child's parent
// (IWidgetParent). Removing a child gives that reference up; the child lives
// on while someone else holds it.
#pragma once

#include "host/core/IZmUnknown.h"
#include "host/ui/UIIDs.h"

class IControlView;

class IPanelControlData : public IZmUnknown {
public:
  enum : InterfaceID { kDefaultIID = IID_IPANELCONTROLDATA };

  // Depth of FindWidget that searches every level.
  static constexpr int32 kSearchAllLevels = 9999;

  virtual int32 Length() const = 0;
  // The |index|th child (not counted); null out of range.
  virtual IControlView* GetWidget(int32 index) const = 0;
  // The index of |child|, or -1.
  virtual int32 GetIndex(const IControlView* child) const = 0;
  // The first widget with |widgetID| among the children (depth 1), their
  // children (depth 2) and so on, breadth first; not counted; null when none.
  virtual IControlView* FindWidget(WidgetID widgetID, int32 depth = kSearchAllLevels) const = 0;

  // Appends |child| (drawn on top of the others).
  virtual void AddWidget(IControlView* child, bool invalidate = true) = 0;
  // Inserts |child| at |index| (clamped to 0 .. Length()).
  virtual void InsertWidget(IControlView* child, int32 index, bool invalidate = true) = 0;
  // Removes the child (by index or itself); false when it is not a child.
  virtual bool RemoveWidget(int32 index, bool invalidate = true) = 0;
  virtual bool RemoveWidget(IControlView* child, bool invalidate = true) = 0;
  // Removes the child and makes sure it is gone: its own children are
  // removed first, so that nothing the panel made outlives it.
  virtual bool RemoveAndDeleteWidget(int32 index, bool invalidate = true) = 0;
  virtual void RemoveAllWidgets(bool invalidate = true) = 0;

protected:
  ~IPanelControlData() override = default;
};
