// LMDropDownListView: a drop-down list: a box with the selected item's text
// and an arrow; a click opens the list of items below it (above, when the
// window has no room below), drawn over the window; a click on an item picks
// it, a click elsewhere closes the list.
#pragma once

#include <memory>

#include "host/core/HostAPI.h"
#include "host/ui/LMControlView.h"

class WindowOverlay;

class HOST_API LMDropDownListView : public LMControlView {
public:
  explicit LMDropDownListView(IZmUnknown* boss);
  ~LMDropDownListView() override;
  void Draw(IGraphicsContext* context) override;

  // The open list.
  void OpenList();
  // |mouseStillDown|: the list closes on a button down outside it (the
  // click then goes on to the widget under it).
  void CloseList(bool mouseStillDown = false);
  bool IsListOpen() const;
  // The list's bounds in window content coordinates (empty when closed).
  ZmRect GetListBounds() const;
  // The item under |windowPoint| in the open list, or -1.
  int32 ItemAtWindowPoint(const ZmPoint& windowPoint) const;
  int32 GetHilitedItem() const { return fHilitedItem; }
  void SetHilitedItem(int32 index);

  static constexpr ZmReal kArrowWidth = 18.0;
  static constexpr ZmReal kItemHeight = 18.0;

protected:
  // The closed box without the text: frame, face and arrow. A view without
  // border or shadow overrides it.
  virtual void DrawDropDownButton(IGraphicsContext* context);
  // Called when the list closes, with whether the mouse button is still
  // down (the click that closed it goes on to the widget under it then).
  virtual void ListClosed(bool mouseStillDown);
  // Draws the open list; the port's origin is the window content's.
  virtual void DrawList(IGraphicsPort* port);

private:
  class ListOverlay;
  friend class ListOverlay;
  std::unique_ptr<ListOverlay> fOverlay;
  int32 fHilitedItem = -1;
};
