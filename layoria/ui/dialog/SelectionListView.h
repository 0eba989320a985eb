// A list box of texts with one selected row (kSelectionListViewImpl on
// kSelectionListWidgetBoss): the panel list of a selectable dialog and the
// entries of a file dialog. Its items are the widget's
// IStringListControlData, its selection the IDropDownListController; a click
// on a row picks it and gives the list the keyboard focus, the arrow, Home
// and End keys move the selection while it has the focus, and the wheel
// scrolls it (kSelectionListEventHandlerImpl). A list longer than its box has
// a scroll bar at its side: its arrows go a row, a click in its track a
// page, and its thumb drags.
//
// A double-click on a row, or Return on the selected row, also announces
// kSelectionListOpenedMessage on IID_ISTRINGLISTCONTROLDATA with a bool* as
// its data: an observer that acts on it (the file dialog goes into a folder)
// sets the bool; Return nobody took goes on to the dialog's default button.
#pragma once

#include <optional>

#include "host/ui/LMControlView.h"
#include "host/ui/UIIDs.h"
#include "layoria/core/LayoriaAPI.h"
#include "layoria/ui/tree/ScrollBarGeometry.h"

namespace layoria {

constexpr ChangeID kSelectionListOpenedMessage = 1999;

class LAYORIA_API SelectionListView final : public LMControlView {
public:
  explicit SelectionListView(IZmUnknown* boss) : LMControlView(boss) {}
  void Draw(IGraphicsContext* context) override;
  // The row of the selection list |list| under a point of its view (-1:
  // none), whatever view the list has.
  static int32 RowAt(const IControlView* list, const ZmPoint& viewPoint);
  // The row's rectangle in the view's coordinates.
  ZmRect RowRect(int32 row) const;
  // The first row shown: the rows scroll with the wheel, and so that a newly
  // selected row is shown.
  static int32 FirstShownRow(const IControlView* list);
  // Scrolls by |rows| (positive: down), within the items.
  void ScrollBy(int32 rows);
  // Scrolls so that row |top| is the first shown, within the items.
  void ScrollTo(int32 top);
  // The scroll bar, when the items do not all fit.
  std::optional<ScrollBarGeometry> GetScrollBar() const;
  int32 VisibleRows() const;

  // The thumb is drawn pressed while it is dragged.
  void SetDraggingThumb(bool dragging) {
    fDraggingThumb = dragging;
    Invalidate();
  }

  static constexpr ZmReal kRowHeight = 20.0;

private:
  int32 Clamped(int32 top) const;

  // Scroll state, not stored: the first row shown, and the selection it was
  // last made to show.
  mutable int32 fTop = 0;
  mutable int32 fShownSelection = -1;
  bool fDraggingThumb = false;
};

}  // namespace layoria
