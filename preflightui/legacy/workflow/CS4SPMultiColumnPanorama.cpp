/*
 * Works out how far the list's rows scroll and by how much at a time. Column widths, row height
 * and row count are looked up through the widget parent on every call and nothing is kept here, so
 * a changed table or column set shows in the next answer. The event handler divides click
 * positions by the vertical step, which is why GetRowHeight has a lower limit.
 */
#include "preflightui/legacy/workflow/CS4SPMultiColumnPanorama.h"

#include <algorithm>
#include <cmath>

#include "host/core/DebugAssert.h"
#include "host/core/InterfacePtr.h"
#include "host/ui/IControlView.h"
#include "host/ui/IWidgetParent.h"
#include "plugin/ImplementationRegistry.h"
#include "plugin/PrelumenImplIDs.h"
#include "preflightui/legacy/workflow/CS4SPMultiColumnListAttr.h"
#include "preflightui/legacy/workflow/IS4SPMultiColumnAttr.h"
#include "preflightui/legacy/workflow/IS4SPMultiColumnListAttr.h"
#include "preflightui/legacy/workflow/ITable.h"

CREATE_ZMINTERFACE(CS4SPMultiColumnPanorama, kCS4SPMultiColumnPanoramaImpl)

namespace {
// Halves go up: 2.5 becomes 3 and -2.5 becomes -2.
ZmReal Round(ZmReal v) { return std::floor(v + 0.5); }
}  // namespace

CS4SPMultiColumnPanorama::CS4SPMultiColumnPanorama(IZmUnknown* boss) : CPanorama(boss) {}
CS4SPMultiColumnPanorama::~CS4SPMultiColumnPanorama() = default;

ZmRect CS4SPMultiColumnPanorama::GetBounds() const {
  InterfacePtr<IWidgetParent> parent(this, IID_IWIDGETPARENT);
  if (!parent) {
    ZmAssertFail("IWidgetParent is Null a tCS4SPMultiColumnPanorama::GetBounds()");
    return ZmRect();
  }
  InterfacePtr<IS4SPMultiColumnAttr> columns(parent->QueryParentFor<IS4SPMultiColumnAttr>());
  if (!columns) {
    ZmAssertFail("IS4SPMultiColumnAttr is Null a tCS4SPMultiColumnPanorama::GetBounds()");
    return ZmRect();
  }
  InterfacePtr<IS4SPMultiColumnListAttr> list(parent->QueryParentFor<IS4SPMultiColumnListAttr>());
  if (!list) {
    ZmAssertFail("IS4SPMultiColumnListAttr is Null at CS4SPMultiColumnPanorama::GetBounds()");
    return ZmRect();
  }
  InterfacePtr<ITable> table(parent->QueryParentFor<ITable>());
  if (!table) {
    ZmAssertFail("ITable is Null at CS4SPMultiColumnPanorama::GetBounds()");
    return ZmRect();
  }
  // Columns of 100 and 60 with five rows of 18 give bounds 160 wide and 90 high.
  ZmReal width = 0.0;
  for (const ColumnInfo& column : columns->GetColumns()) width += column.fWidth;
  return ZmRect(0.0, 0.0, width, static_cast<ZmReal>(table->GetRowCount()) * list->GetRowHeight());
}

// A missing parent or list falls back to the default height without an assert, unlike GetBounds.
ZmReal CS4SPMultiColumnPanorama::GetRowHeight() const {
  InterfacePtr<IWidgetParent> parent(this, IID_IWIDGETPARENT);
  InterfacePtr<IS4SPMultiColumnListAttr> list(parent ? parent->QueryParentFor<IS4SPMultiColumnListAttr>() : nullptr);
  // Positions are divided by it: never less than a point.
  return list ? std::max(1, list->GetRowHeight()) : CS4SPMultiColumnListAttr::kDefaultRowHeight;
}

ZmPoint CS4SPMultiColumnPanorama::GetStepDelta() const {
  return ZmPoint(kHorizontalStep, GetRowHeight() / GetYScaleFactor(true));
}

ZmPoint CS4SPMultiColumnPanorama::GetPageDelta() const {
  InterfacePtr<IControlView> view(this, IID_ICONTROLVIEW);
  const ZmRect box = view ? view->GetBBox() : ZmRect();
  // With rows of 18, a box 100 high holds 5.56 rows, rounded to 6, so a page is 108 before
  // scaling.
  const ZmReal row = GetRowHeight();
  // Whole rows (and whole steps across), rounded to the nearest.
  return ZmPoint(Round(box.Width() / kHorizontalStep) * kHorizontalStep / GetXScaleFactor(true),
                 Round(box.Height() / row) * row / GetYScaleFactor(true));
}
