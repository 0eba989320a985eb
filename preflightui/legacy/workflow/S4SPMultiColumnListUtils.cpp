/*
 * Works out from the panorama's vertical step and the view's height which rows show, and scrolls
 * when a given row is not among them.
 */
#include "preflightui/legacy/workflow/S4SPMultiColumnListUtils.h"

#include <algorithm>

#include "host/core/ZmReal.h"
#include "host/ui/IControlView.h"
#include "host/ui/tree/IPanorama.h"

namespace S4SPMultiColumnListUtils {

int32 GetVisibleRowCount(const IPanorama* panorama, const IControlView* listView) {
  if (!panorama || !listView) return 0;
  const ZmReal step = panorama->GetStepDelta().Y();
  // Keeps a zero or negative step out of the division below.
  if (!(step > 0.0)) return 0;
  return ToInt32(listView->GetFrame().Height() / step);
}

void ScrollRowIntoView(IPanorama* panorama, const IControlView* listView, int32 row) {
  if (!panorama || !listView) return;
  const ZmReal step = panorama->GetStepDelta().Y();
  if (!(step > 0.0)) return;
  const int32 visible = GetVisibleRowCount(panorama, listView);
  const int32 first = ToInt32(-panorama->GetScrollOffset_neg().Y() / step);
  const int32 last = first + visible - 1;
  if (row >= first && row <= last) return;
  // With 5 rows visible from row 0, row 7 gives top 7 - 5 + 1 = 3, so rows 3 to 7 show.
  const int64 top = row < first ? row : static_cast<int64>(row) - visible + 1;
  const ZmReal y = std::max<ZmReal>(0.0, static_cast<ZmReal>(top) * step);
  panorama->ScrollTo_neg(ZmPoint(0.0, -y), true);
}

}  // namespace S4SPMultiColumnListUtils
