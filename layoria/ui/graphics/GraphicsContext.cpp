/*
 * Sets a port up for drawing one view and puts it back afterwards. The constructor saves the
 * port's state, moves the origin to the frame's corner and clips to the update area; the
 * destructor unwinds the saves. String measurements go straight to DrawStringUtils and need no
 * port.
 */
#include "host/ui/GraphicsContext.h"

#include "host/core/DebugAssert.h"
#include "host/ui/DrawStringUtils.h"
#include "host/ui/IGraphicsPort.h"

GraphicsContext::GraphicsContext(IGraphicsPort* port, const ZmRect& frame)
    : GraphicsContext(port, frame, ZmRect(0.0, 0.0, frame.Width(), frame.Height())) {}

GraphicsContext::GraphicsContext(IGraphicsPort* port, const ZmRect& frame, const ZmRect& updateRect)
    : fPort(port), fBounds(0.0, 0.0, frame.Width(), frame.Height()), fUpdate(ZmRect::Intersection(updateRect, fBounds)) {
  if (!fPort) return;
  fPort->gsave();
  // Read after gsave, so it counts this context's own save. If the depth was 2 before, this is 3,
  // and the destructor restores until it is 2 again.
  fSaveDepth = fPort->GetSaveDepth();
  fPort->translate(frame.Left(), frame.Top());
  // Clipping follows the translation because fUpdate is in the frame's own coordinates.
  fPort->rectclip(fUpdate);
}

GraphicsContext::~GraphicsContext() {
  if (!fPort) return;
  // A view that left a gsave open is tidied up, not trusted.
  ZmAssert(fPort->GetSaveDepth() == fSaveDepth, "A view's drawing left gsave and grestore unbalanced");
  while (fPort->GetSaveDepth() >= fSaveDepth && fPort->GetSaveDepth() > 0) fPort->grestore();
}

StringMetrics GraphicsContext::MeasureString(const WideString& text, const InterfaceFontInfo& font,
                                             TextDirection direction) const {
  return DrawStringUtils::MeasureString(text, font, direction);
}

ZmReal GraphicsContext::GetStringWidth(const WideString& text, const InterfaceFontInfo& font,
                                       TextDirection direction) const {
  return DrawStringUtils::GetStringWidth(text, font, direction);
}
