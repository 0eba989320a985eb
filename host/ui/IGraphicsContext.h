// What a view's Draw gets: the port to draw on, set up for the view (origin
// at the view's top-left, clipped to its frame), the part that needs
// drawing, and string measuring. A context without a port only measures.
//
// Not a boss interface: a context lives on the stack for one drawing. A
// plug-in may implement it, e.g. to forward to a host context.
#pragma once

#include "host/core/WideString.h"
#include "host/core/ZmRect.h"
#include "host/ui/DrawingTypes.h"
#include "host/ui/InterfaceFontInfo.h"

class IGraphicsPort;

class IGraphicsContext {
public:
  virtual ~IGraphicsContext() = default;

  // Null for a context that only measures.
  virtual IGraphicsPort* GetPort() const = 0;
  // The view's bounds in its own coordinates: (0, 0, width, height).
  virtual ZmRect GetViewBounds() const = 0;
  // The part of the view to draw, in the view's coordinates.
  virtual ZmRect GetUpdateRect() const = 0;

  virtual StringMetrics MeasureString(const WideString& text, const InterfaceFontInfo& font,
                                      TextDirection direction = TextDirection::kAuto) const = 0;
  virtual ZmReal GetStringWidth(const WideString& text, const InterfaceFontInfo& font,
                                TextDirection direction = TextDirection::kAuto) const = 0;

protected:
  IGraphicsContext() = default;
  IGraphicsContext(const IGraphicsContext&) = default;
  IGraphicsContext& operator=(const IGraphicsContext&) = default;
};
