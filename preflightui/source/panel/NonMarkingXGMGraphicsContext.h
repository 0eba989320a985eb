// A graphics context that measures and never draws: the line breaker of the
// info box measures its lines through it, for the text view it breaks for.
// Every operation goes to a host context of the view's size without a port.
#pragma once

#include "host/ui/GraphicsContext.h"
#include "host/ui/IGraphicsContext.h"

class IControlView;

class NonMarkingXGMGraphicsContext final : public IGraphicsContext {
public:
  // |view| may be null: the context then has an empty frame.
  explicit NonMarkingXGMGraphicsContext(const IControlView* view);

  IGraphicsPort* GetPort() const override { return fContext.GetPort(); }
  ZmRect GetViewBounds() const override { return fContext.GetViewBounds(); }
  ZmRect GetUpdateRect() const override { return fContext.GetUpdateRect(); }
  StringMetrics MeasureString(const WideString& text, const InterfaceFontInfo& font,
                              TextDirection direction = TextDirection::kAuto) const override;
  ZmReal GetStringWidth(const WideString& text, const InterfaceFontInfo& font,
                        TextDirection direction = TextDirection::kAuto) const override;

private:
  GraphicsContext fContext;
};
