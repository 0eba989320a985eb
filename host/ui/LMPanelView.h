// LMPanelView: the view of a panel. It draws its own look (LM_Draw; nothing
// for a plain panel) and then its visible children in order, each in a
// context set up for it, and moves and sizes the children by their bindings
// when it is resized.
#pragma once

#include "host/core/HostAPI.h"
#include "host/ui/LMControlView.h"

class HOST_API LMPanelView : public LMControlView {
public:
  explicit LMPanelView(IZmUnknown* boss);
  ~LMPanelView() override;

  void Draw(IGraphicsContext* context) override;

protected:
  // The panel's own look, drawn below its children.
  virtual void LM_Draw(IGraphicsContext* context);
  // Draws the visible children that meet the context's update area.
  void DrawChildren(IGraphicsContext* context);
  void FrameSizeChanged(ZmReal oldWidth, ZmReal oldHeight) override;
};
