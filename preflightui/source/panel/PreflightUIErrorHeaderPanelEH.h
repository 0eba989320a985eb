// Dragging the column dividers of the errors tree's header. In the
// neighbour mode the next column gives or takes what the dragged one takes
// or gives; the last column never gets narrower than the minimum.
#pragma once

#include <vector>

#include "host/ui/LMControlEventHandler.h"

class IColumnHeader;
class ICursorProvider;

class PreflightUIErrorHeaderPanelEH : public LMControlEventHandler {
public:
  explicit PreflightUIErrorHeaderPanelEH(IZmUnknown* boss);
  ~PreflightUIErrorHeaderPanelEH() override;

  bool LButtonDn(IEvent* e) override;
  bool MouseDrag(IEvent* e) override;
  bool LButtonUp(IEvent* e) override;

  // The widths after dragging |column| (started at |startWidth|) to
  // |startWidth| + |delta|.
  static std::vector<int32> DraggedWidths(std::vector<int32> widths, int32 column, int32 startWidth, int32 delta,
                                          bool neighbourMode, int32 minWidth);

private:
  void ApplyDrag(IEvent* e, bool finished);

  int32 fTrackedColumn = -1;
  int32 fStartWidth = 0;
  int32 fStartX = 0;
  ICursorProvider* fCursor = nullptr;  // a cursor of our own while dragging; none is used
};
