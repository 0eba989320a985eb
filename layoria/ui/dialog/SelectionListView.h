// A list box of texts with one selected row (kSelectionListViewImpl on
// kSelectionListWidgetBoss): the panel list of a selectable dialog and the
// entries of a file dialog. Its items are the widget's
// IStringListControlData, its selection the IDropDownListController; a click
// on a row picks it (kSelectionListEventHandlerImpl).
#pragma once

#include "host/ui/LMControlView.h"

namespace layoria {

class SelectionListView final : public LMControlView {
public:
  explicit SelectionListView(IZmUnknown* boss) : LMControlView(boss) {}
  void Draw(IGraphicsContext* context) override;
  // The row of the selection list |list| under a point of its view (-1:
  // none), whatever view the list has.
  static int32 RowAt(const IControlView* list, const ZmPoint& viewPoint);
  // The row's rectangle in the view's coordinates.
  ZmRect RowRect(int32 row) const;

  static constexpr ZmReal kRowHeight = 20.0;
};

}  // namespace layoria
