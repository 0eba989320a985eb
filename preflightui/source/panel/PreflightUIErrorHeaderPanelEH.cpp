/*
 * Turns mouse events on the header into new column widths. LButtonDn finds the divider under the
 * pointer and records the column, its width and the pointer's x; MouseDrag and LButtonUp go
 * through ApplyDrag, which lets DraggedWidths compute the widths and hands them to the header. A
 * tracked column of -1 means no drag is running, and the events then go to the base class.
 */
#include "preflightui/source/panel/PreflightUIErrorHeaderPanelEH.h"

#include <algorithm>

#include "host/core/DebugAssert.h"
#include "host/core/InterfacePtr.h"
#include "host/ui/EventUtils.h"
#include "host/ui/tree/IColumnHeader.h"
#include "plugin/ImplementationRegistry.h"
#include "plugin/PrelumenImplIDs.h"

CREATE_ZMINTERFACE(PreflightUIErrorHeaderPanelEH, kPreflightUIErrorHeaderPanelEHImpl)

PreflightUIErrorHeaderPanelEH::PreflightUIErrorHeaderPanelEH(IZmUnknown* boss) : LMControlEventHandler(boss) {}

PreflightUIErrorHeaderPanelEH::~PreflightUIErrorHeaderPanelEH() {
  ZmAssert(fCursor == nullptr, "A cursor still set?");
}

bool PreflightUIErrorHeaderPanelEH::LButtonDn(IEvent* e) {
  InterfacePtr<IColumnHeader> header(GetBoss(), IID_ICOLUMNHEADER);
  if (header && IsViewActive()) {
    const ZmReal x = ViewPoint(e).X();
    const std::vector<int32> widths = header->GetColumnWidths();
    ZmReal left = header->GetLeftOffset();
    for (int32 i = 0; i < static_cast<int32>(widths.size()); ++i) {
      // A divider lies just right of its column. With a left offset of 0, widths 100 and 80 and a
      // divider width of 2, the dividers cover 100 to 102 and 182 to 184, the right end excluded.
      const ZmReal dividerLeft = left + widths[i];
      const ZmReal dividerRight = dividerLeft + header->GetDividerWidth();
      if (x >= dividerLeft && x < dividerRight) {
        // The last column's divider starts no drag, as there is no neighbour to trade width with.
        if (header->GetResizeMode() == IColumnHeader::kResizeNeighbour && i + 1 < static_cast<int32>(widths.size())) {
          fTrackedColumn = i;
          fStartWidth = widths[i];
          fStartX = static_cast<int32>(x);
          EventUtils::BeginMouseTracking(this);
        }
        break;
      }
      left = dividerRight;
    }
  }
  return LMControlEventHandler::LButtonDn(e);
}

std::vector<int32> PreflightUIErrorHeaderPanelEH::DraggedWidths(std::vector<int32> widths, int32 column,
                                                                int32 startWidth, int32 delta, bool neighbourMode,
                                                                int32 minWidth) {
  if (column < 0 || column >= static_cast<int32>(widths.size())) return widths;
  const int32 oldWidth = widths[column];
  // The delta counts from the button press, so it is added to the start width and not to the
  // current width, which earlier drag events have already changed.
  int32 newWidth = std::max(startWidth + delta, minWidth);
  if (neighbourMode && column + 1 < static_cast<int32>(widths.size())) {
    int32& next = widths[column + 1];
    // The neighbour absorbs only the change since the last event, which keeps the sum constant.
    next += oldWidth - newWidth;
    const bool nextIsLast = column + 2 == static_cast<int32>(widths.size());
    // Widths 100, 80, 60 with column 1 dragged by 50 and a minimum of 20 give 130 and 10 at first;
    // the missing 10 is taken back, leaving 120 and 20.
    if (nextIsLast && next < minWidth) {
      newWidth -= minWidth - next;
      next = minWidth;
    }
  }
  widths[column] = newWidth;
  return widths;
}

void PreflightUIErrorHeaderPanelEH::ApplyDrag(IEvent* e, bool finished) {
  InterfacePtr<IColumnHeader> header(GetBoss(), IID_ICOLUMNHEADER);
  if (!header) return;
  const int32 delta = static_cast<int32>(ViewPoint(e).X()) - fStartX;
  const std::vector<int32> widths =
      DraggedWidths(header->GetColumnWidths(), fTrackedColumn, fStartWidth, delta,
                    header->GetResizeMode() == IColumnHeader::kResizeNeighbour, header->GetMinColumnWidth());
  header->SetColumnWidths(widths, true, finished);
}

bool PreflightUIErrorHeaderPanelEH::MouseDrag(IEvent* e) {
  if (fTrackedColumn < 0) return LMControlEventHandler::MouseDrag(e);
  ApplyDrag(e, false);
  return true;
}

bool PreflightUIErrorHeaderPanelEH::LButtonUp(IEvent* e) {
  if (fTrackedColumn < 0) return LMControlEventHandler::LButtonUp(e);
  // The final widths must be applied before the reset, because ApplyDrag reads the tracked column
  // and the start values.
  ApplyDrag(e, true);
  fTrackedColumn = -1;
  fStartWidth = 0;
  fStartX = 0;
  EventUtils::EndMouseTracking(this);
  return true;
}
