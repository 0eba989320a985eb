// The list helpers the key handler uses: how many rows the list view shows,
// and scrolling a row into view (given the view's panorama and the view).
#pragma once

#include "host/core/ZmTypes.h"

class IControlView;
class IPanorama;

namespace S4SPMultiColumnListUtils {
// The view's frame height divided by the panorama's vertical step, truncated.
int32 GetVisibleRowCount(const IPanorama* panorama, const IControlView* listView);
// Scrolls as little as needed for |row| to show: a row above the view
// becomes the top row, one below it the bottom row. Horizontally the list
// goes back to its left edge.
void ScrollRowIntoView(IPanorama* panorama, const IControlView* listView, int32 row);
}  // namespace S4SPMultiColumnListUtils
