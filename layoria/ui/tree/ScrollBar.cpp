// The host's scroll bar (kScrollBarWidgetBoss): its values (IScrollBarData,
// fed from interfaceData: minimum, maximum, value, thumb size, arrow step,
// page step, all int32), its look and its mouse handling. It stands upright
// when its frame is taller than wide.
#include <algorithm>
#include <cmath>

#include "host/core/CZmUnknown.h"
#include "host/core/ISubject.h"
#include "host/core/IZmStream.h"
#include "host/ui/EventUtils.h"
#include "host/ui/IGraphicsContext.h"
#include "host/ui/IGraphicsPort.h"
#include "host/ui/LMControlEventHandler.h"
#include "host/ui/LMControlView.h"
#include "host/ui/tree/IScrollBarData.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/ui/WidgetDrawing.h"
#include "layoria/ui/tree/ScrollBarGeometry.h"

using namespace layoria;

namespace {
// Keeps minimum <= value <= LastValue(), minimum <= maximum, thumb >= 0 and both steps >= 1
// through every setter and after reading. Only SetValue sends a message; a value moved by a new
// range or thumb size changes silently.
class ScrollBarData final : public CZmUnknown<IScrollBarData> {
public:
  explicit ScrollBarData(IZmUnknown* boss) : CZmUnknown<IScrollBarData>(boss) {}

  // The order of the six fields is the stored format, so it must stay the same for reading and
  // writing. Values just read are brought into range, since the stream may hold any numbers.
  void ReadWrite(IZmStream* s, ImplementationID) {
    s->XferInt32(fMinimum);
    s->XferInt32(fMaximum);
    s->XferInt32(fValue);
    s->XferInt32(fThumb);
    s->XferInt32(fArrowStep);
    s->XferInt32(fPageStep);
    if (s->IsReading()) Constrain();
  }

  // The limit set last wins and pushes the other along. With 0 to 100 and a thumb of 10, a minimum
  // of 120 raises the maximum to 120 and the value to 120.
  void SetMinimum(int32 minimum, bool invalidate) override {
    fMinimum = minimum;
    fMaximum = std::max(fMaximum, fMinimum);
    Changed(invalidate);
  }
  int32 GetMinimum() const override { return fMinimum; }
  void SetMaximum(int32 maximum, bool invalidate) override {
    fMaximum = maximum;
    fMinimum = std::min(fMinimum, fMaximum);
    Changed(invalidate);
  }
  int32 GetMaximum() const override { return fMaximum; }
  // A larger thumb lowers the last value: in a range of 0 to 100, a thumb of 40 moves a value of
  // 80 back to 60.
  void SetThumbSize(int32 size, bool invalidate) override {
    fThumb = std::max(0, size);
    Changed(invalidate);
  }
  int32 GetThumbSize() const override { return fThumb; }

  // The message depends on the value after clamping: at 90 in a range of 0 to 100 with a thumb of
  // 10, asking for 95 gives 90 again and sends nothing. This also ends the round when an observer
  // sets the same value again. The redraw does not wait for a change.
  void SetValue(int32 value, bool invalidate, bool notify) override {
    const int32 old = fValue;
    fValue = std::clamp(value, fMinimum, LastValue());
    if (invalidate) Invalidate();
    if (!notify || old == fValue) return;
    // The record lives on the stack, so observers may use it only during Change. fValue is already
    // the new value by then.
    ScrollBarChangeData data{old, fValue, static_cast<bool16>(IsVertical() ? 1 : 0)};
    InterfacePtr<ISubject> subject(this, IID_ISUBJECT);
    if (subject) subject->Change(kScrollBarValueChangedMessage, IID_ISCROLLBARDATA, &data);
  }
  int32 GetValue() const override { return fValue; }
  void SetArrowStep(int32 step) override { fArrowStep = std::max(1, step); }
  int32 GetArrowStep() const override { return fArrowStep; }
  void SetPageStep(int32 step) override { fPageStep = std::max(1, step); }
  int32 GetPageStep() const override { return fPageStep; }
  // A square bar, or one without a view, counts as vertical. ScrollBarGeometry uses the same >=
  // test, and the two must agree.
  bool IsVertical() const override {
    InterfacePtr<IControlView> view(this, IID_ICONTROLVIEW);
    return !view || view->GetFrame().Height() >= view->GetFrame().Width();
  }

private:
  // The value is the start of the visible part, so 0 to 100 with a thumb of 10 ends at 90. A thumb
  // larger than the range gives the minimum, which also keeps the bounds given to std::clamp in
  // order.
  int32 LastValue() const { return std::max(fMinimum, fMaximum - fThumb); }
  // The maximum and the thumb are put right before the value, because LastValue() is worked out
  // from them.
  void Constrain() {
    fMaximum = std::max(fMaximum, fMinimum);
    fThumb = std::max(0, fThumb);
    fValue = std::clamp(fValue, fMinimum, LastValue());
    fArrowStep = std::max(1, fArrowStep);
    fPageStep = std::max(1, fPageStep);
  }
  void Changed(bool invalidate) {
    Constrain();  // the value stays inside without a message
    if (invalidate) Invalidate();
  }
  void Invalidate() {
    InterfacePtr<IControlView> view(this, IID_ICONTROLVIEW);
    if (view) view->Invalidate();
  }

  int32 fMinimum = 0;
  int32 fMaximum = 100;
  int32 fValue = 0;
  int32 fThumb = 10;
  int32 fArrowStep = 1;
  int32 fPageStep = 10;
};

// Keeps no layout of its own: the geometry is built from the frame and the values at each drawing,
// so it cannot go stale.
class LMScrollBarView final : public LMControlView {
public:
  explicit LMScrollBarView(IZmUnknown* boss) : LMControlView(boss) {}

  void Draw(IGraphicsContext* context) override {
    IGraphicsPort* port = context->GetPort();
    InterfacePtr<IScrollBarData> data(this, IID_ISCROLLBARDATA);
    if (!port || !IsVisible() || !data) return;
    ScrollBarGeometry(GetLocalFrame(), data.get()).Draw(port, IsEnabled(), IsHilited());
  }
};

// Fills a triangle centred in the box, pointing up or left for |less| and down or right otherwise.
// Its size is fixed whatever the box: the base is 7 points wide, and the tip lies about 2.3 points
// to one side of the centre with the base as far to the other.
void DrawArrow(IGraphicsPort* port, const ZmRect& box, bool vertical, bool less, const RGBColor& color) {
  const ZmReal cx = box.CenterX(), cy = box.CenterY(), h = 3.5;
  WidgetDrawing::SetColor(port, color);
  port->newpath();
  if (vertical) {
    const ZmReal tip = less ? cy - h / 1.5 : cy + h / 1.5, base = less ? cy + h / 1.5 : cy - h / 1.5;
    port->moveto(cx - h, base);
    port->lineto(cx + h, base);
    port->lineto(cx, tip);
  } else {
    const ZmReal tip = less ? cx - h / 1.5 : cx + h / 1.5, base = less ? cx + h / 1.5 : cx - h / 1.5;
    port->moveto(base, cy - h);
    port->lineto(base, cy + h);
    port->lineto(tip, cy);
  }
  port->closepath();
  port->fill();
}

// Arrows step, the track pages, the thumb drags.
class ScrollBarEventHandler final : public LMControlEventHandler {
public:
  explicit ScrollBarEventHandler(IZmUnknown* boss) : LMControlEventHandler(boss) {}

  bool LButtonDn(IEvent* e) override {
    InterfacePtr<IScrollBarData> data(this, IID_ISCROLLBARDATA);
    IControlView* view = GetView();
    if (!IsViewActive() || !data || !view) return false;
    const ScrollBarGeometry g(view->GetLocalFrame(), data.get());
    // A press on a bar with nothing to scroll is still taken, so it is not offered further as
    // unhandled.
    if (!g.CanScroll()) return true;
    const ZmPoint p = ViewPoint(e);
    const int32 value = data->GetValue();
    if (g.LessArrow().Contains(p)) data->SetValue(value - data->GetArrowStep());
    else if (g.MoreArrow().Contains(p)) data->SetValue(value + data->GetArrowStep());
    else if (g.Thumb().Contains(p)) {
      // The start point and start value stay fixed for the whole drag; Follow measures from them.
      fDragging = true;
      fDragStart = g.IsVertical() ? p.Y() : p.X();
      fDragValue = value;
      view->Hilite(true);
      EventUtils::BeginMouseTracking(this);
    } else if (g.Track().Contains(p)) {
      // The thumb lies inside the track and was tested before it, so the press is on one side of
      // the thumb and pages towards that side.
      const bool before = g.IsVertical() ? p.Y() < g.Thumb().Top() : p.X() < g.Thumb().Left();
      data->SetValue(value + (before ? -data->GetPageStep() : data->GetPageStep()));
    }
    return true;
  }
  // The second press of a quick pair counts as a press of its own, so fast clicking on an arrow
  // loses no steps.
  bool LButtonDblClk(IEvent* e) override { return LButtonDn(e); }

  bool MouseDrag(IEvent* e) override {
    if (!fDragging) return false;
    Follow(e);
    return true;
  }
  bool LButtonUp(IEvent* e) override {
    if (!fDragging) return false;
    // The release point counts too, so this must run before the drag is ended.
    Follow(e);
    fDragging = false;
    if (IControlView* view = GetView()) view->Hilite(false);
    EventUtils::EndMouseTracking(this);
    return true;
  }
  // A positive wheel delta lowers the value: a delta of 2 with an arrow step of 12 takes 100 to
  // 76. Unlike a press, the wheel is left unhandled when the bar cannot scroll.
  bool MouseWheel(IEvent* e) override {
    InterfacePtr<IScrollBarData> data(this, IID_ISCROLLBARDATA);
    IControlView* view = GetView();
    if (!IsViewActive() || !data || !view || !ScrollBarGeometry(view->GetLocalFrame(), data.get()).CanScroll()) return false;
    data->SetValue(data->GetValue() - e->GetWheelDelta() * data->GetArrowStep());
    return true;
  }

private:
  // Works from the whole distance since the press, so rounding does not add up and returning to
  // the start point restores the start value. On a track of 170 points with a range of 100 and a
  // thumb of 10, the thumb is 17 points long and has 153 free for 90 values, so 17 points make 10.
  // SetValue stops it at the ends.
  void Follow(IEvent* e) {
    InterfacePtr<IScrollBarData> data(this, IID_ISCROLLBARDATA);
    IControlView* view = GetView();
    if (!data || !view) return;
    const ScrollBarGeometry g(view->GetLocalFrame(), data.get());
    const ZmPoint p = ViewPoint(e);
    const ZmReal moved = (g.IsVertical() ? p.Y() : p.X()) - fDragStart;
    data->SetValue(fDragValue + g.ValueForDistance(moved));
  }

  bool fDragging = false;
  ZmReal fDragStart = 0.0;
  int32 fDragValue = 0;
};
}  // namespace

void ScrollBarGeometry::Draw(IGraphicsPort* port, bool enabled, bool thumbHilited) const {
  WidgetDrawing::FillRect(port, fBounds, WidgetDrawing::Color(kInterfaceWindowBackground));
  // A disabled bar looks like one with nothing to scroll: pale arrows and no thumb.
  const bool active = enabled && CanScroll();
  const RGBColor arrow = WidgetDrawing::Color(active ? kInterfaceText : kInterfaceShadow);
  DrawArrow(port, LessArrow(), fVertical, true, arrow);
  DrawArrow(port, MoreArrow(), fVertical, false, arrow);
  if (active) {
    ZmRect thumb = Thumb();
    // The thumb is narrowed more across the bar than along it. An upright thumb 15 wide becomes 9
    // wide, and half of that, 4.5, rounds its ends fully.
    thumb.Inset(fVertical ? 3.0 : 1.0, fVertical ? 1.0 : 3.0);
    WidgetDrawing::SetColor(port, WidgetDrawing::Color(thumbHilited ? kInterfaceFrame : kInterfaceShadow));
    WidgetDrawing::RoundedRectPath(port, thumb, std::min(thumb.Width(), thumb.Height()) / 2.0);
    port->fill();
  }
  const ZmRect& r = fBounds;
  const RGBColor edge = WidgetDrawing::Color(kInterfaceButtonFace);
  if (fVertical) WidgetDrawing::Line(port, r.Left() + 0.5, r.Top(), r.Left() + 0.5, r.Bottom(), edge);
  else WidgetDrawing::Line(port, r.Left(), r.Top() + 0.5, r.Right(), r.Top() + 0.5, edge);
}

LAYORIA_REGISTER_PERSIST_IMPL(ScrollBarData, kScrollBarDataImpl);
LAYORIA_REGISTER_PERSIST_IMPL(LMScrollBarView, kScrollBarViewImpl);
LAYORIA_REGISTER_IMPL(ScrollBarEventHandler, kScrollBarEventHandlerImpl);
