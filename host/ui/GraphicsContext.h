// The host's graphics context for one view. Construction saves the port's
// state, moves the origin to the view's top-left corner and clips to the
// view's frame (and to the part that needs drawing); destruction restores
// the port. Contexts nest: a child's frame is given in the coordinates its
// parent's context set up.
//
//   void MyView::Draw(IGraphicsPort* windowPort, const ZmRect& frameInParent) {
//     GraphicsContext gc(windowPort, frameInParent);
//     IGraphicsPort* port = gc.GetPort();
//     port->rectfill(gc.GetViewBounds());
//   }
#pragma once

#include "host/core/HostAPI.h"
#include "host/ui/IGraphicsContext.h"

class HOST_API GraphicsContext final : public IGraphicsContext {
public:
  // |port| may be null: the context then only measures. |updateRect| is in
  // the view's own coordinates; without it the whole view is drawn.
  GraphicsContext(IGraphicsPort* port, const ZmRect& frame);
  GraphicsContext(IGraphicsPort* port, const ZmRect& frame, const ZmRect& updateRect);
  // A context that only measures, for a view of |frame|'s size.
  explicit GraphicsContext(const ZmRect& frame = ZmRect()) : GraphicsContext(nullptr, frame) {}
  ~GraphicsContext() override;
  GraphicsContext(const GraphicsContext&) = delete;
  GraphicsContext& operator=(const GraphicsContext&) = delete;

  IGraphicsPort* GetPort() const override { return fPort; }
  ZmRect GetViewBounds() const override { return fBounds; }
  ZmRect GetUpdateRect() const override { return fUpdate; }
  StringMetrics MeasureString(const WideString& text, const InterfaceFontInfo& font,
                              TextDirection direction = TextDirection::kAuto) const override;
  ZmReal GetStringWidth(const WideString& text, const InterfaceFontInfo& font,
                        TextDirection direction = TextDirection::kAuto) const override;

private:
  IGraphicsPort* fPort;
  ZmRect fBounds;
  ZmRect fUpdate;
  int32 fSaveDepth = 0;
};
