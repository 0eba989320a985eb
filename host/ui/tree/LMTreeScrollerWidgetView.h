// LMTreeScrollerWidgetView: the view of a tree's scroller
// (kTreeScrollerWidgetBoss), the panel that holds the row widgets. Its
// panorama (IPanorama) says which part of the rows is in view; the rows
// are placed inside it by the tree view manager. It draws the tree's
// background and the selection behind the selected rows.
//
// Its two settings are the insets of the row area: the first row starts
// |top| points below the scroller's top, and the last row may be scrolled
// up to |bottom| points above its bottom. A derived scroller sets them in
// its constructor:
//
//   MyScrollerView(IZmUnknown* boss) : LMTreeScrollerWidgetView(boss) { SetContentInsets(2, 1); }
#pragma once

#include "host/core/HostAPI.h"
#include "host/ui/LMPanelView.h"

class HOST_API LMTreeScrollerWidgetView : public LMPanelView {
public:
  explicit LMTreeScrollerWidgetView(IZmUnknown* boss);
  ~LMTreeScrollerWidgetView() override;

  void Init(WidgetID widgetID, const ZmRect& frame, RsrcID rsrcID) override;
  void DoPostCreate() override;

  void SetContentInsets(int32 top, int32 bottom);
  int32 GetTopInset() const;
  int32 GetBottomInset() const;

  // The part of the scroller rows are seen in, in its own coordinates:
  // its bounding box (GetBBox, which a derived view may narrow) less the
  // insets.
  ZmRect GetRowArea() const;
  // The same in window content coordinates.
  ZmRect GetRowAreaInWindow() const;

protected:
  void LM_Draw(IGraphicsContext* context) override;
  void FrameSizeChanged(ZmReal oldWidth, ZmReal oldHeight) override;

private:
  void HandOverInsets();

  int32 fTopInset = 0;
  int32 fBottomInset = 0;
};
