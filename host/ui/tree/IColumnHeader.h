// IColumnHeader: the column header above a list or tree
// (kColumnHeaderWidgetBoss), a panel whose children are its cells (one per
// column, made from kColumnHeaderCellRsrcID or a resource of the plug-in's,
// showing their texts). Columns are laid out from the left offset, each
// followed by a divider zone as wide as the divider width:
//
//   | offset | column 0 | divider | column 1 | divider | ...
//
// The user drags a divider to resize the column before it; how the other
// columns follow is the resize mode. No column becomes narrower than the
// minimum width. While the mouse drags, the widths change with redraw;
// when the button comes up they are set once more with notification:
// kColumnHeaderChangedMessage on protocol IID_ICOLUMNHEADER, the header as
// the changed-by data.
#pragma once

#include <vector>

#include "host/core/IZmUnknown.h"
#include "host/core/ZmReal.h"
#include "host/ui/tree/TreeIDs.h"

class IColumnHeader : public IZmUnknown {
public:
  enum : InterfaceID { kDefaultIID = IID_ICOLUMNHEADER };

  enum ResizeMode : int32 {
    kResizeNone = 0,       // the dividers cannot be dragged
    kResizeFollowing = 1,  // only the dragged column changes; the ones after it move
    kResizeNeighbour = 2,  // the next column gives or takes what the dragged one takes or gives
  };

  virtual int32 GetNumColumns() const = 0;
  virtual std::vector<int32> GetColumnWidths() const = 0;
  // 0 out of range.
  virtual int32 GetNthColumnWidth(int32 column) const = 0;
  virtual void SetColumnWidths(const std::vector<int32>& widths, bool invalidate = true, bool notify = false) = 0;

  virtual int32 GetDividerWidth() const = 0;
  virtual void SetDividerWidth(int32 width, bool invalidate = true, bool notify = false) = 0;
  virtual int32 GetLeftOffset() const = 0;
  virtual void SetLeftOffset(int32 offset, bool invalidate = true, bool notify = false) = 0;
  virtual ResizeMode GetResizeMode() const = 0;
  virtual void SetResizeMode(ResizeMode mode) = 0;
  virtual int32 GetMinColumnWidth() const = 0;
  virtual void SetMinColumnWidth(int32 width) = 0;
  // The column drawn pressed (a sorted column), -1 for none.
  virtual int32 GetHilitedColumn() const = 0;
  virtual void SetHilitedColumn(int32 column, bool invalidate = true, bool notify = false) = 0;

  // Geometry, in the header's own coordinates.
  virtual ZmReal GetColumnLeft(int32 column) const = 0;
  // The column whose divider zone holds |x|, or -1.
  virtual int32 GetDividerAt(ZmReal x) const = 0;
  // The widths after |column| was dragged to |newWidth|, by the resize mode
  // and the minimum width (the current widths when nothing may change).
  virtual std::vector<int32> ResizeColumn(int32 column, int32 newWidth) const = 0;

protected:
  ~IColumnHeader() override = default;
};
