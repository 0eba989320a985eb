/*
 * Measures text for a view without drawing, by passing each measuring call to a host context. The
 * view's frame is read once, in the constructor, and the view pointer is not kept, so a later
 * change of that frame does not reach the context.
 */
#include "preflightui/source/panel/NonMarkingXGMGraphicsContext.h"

#include "host/ui/IControlView.h"

NonMarkingXGMGraphicsContext::NonMarkingXGMGraphicsContext(const IControlView* view)
    : fContext(view ? view->GetFrame() : ZmRect()) {}

StringMetrics NonMarkingXGMGraphicsContext::MeasureString(const WideString& text, const InterfaceFontInfo& font,
                                                          TextDirection direction) const {
  return fContext.MeasureString(text, font, direction);
}

ZmReal NonMarkingXGMGraphicsContext::GetStringWidth(const WideString& text, const InterfaceFontInfo& font,
                                                   TextDirection direction) const {
  return fContext.GetStringWidth(text, font, direction);
}
