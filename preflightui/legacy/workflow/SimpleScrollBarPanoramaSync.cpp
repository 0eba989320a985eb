/*
 * Maps a panorama's scroll position onto scroll bars and a bar's movement back onto the panorama.
 * ConnectScrollBars must come first: it stores the bars and the panorama, attaches the observer to
 * them and does the first synchronisation. After that SyncScrollBars carries the panorama's state
 * to the bars, and ScrollFromBar carries a bar's change to the panorama. Both use fresh geometry
 * and the bar's span, which depends on its current range and thumb size. Subjects are muted while
 * a bar's value is set, which keeps the two directions from driving each other in a loop.
 */
#include "preflightui/legacy/workflow/SimpleScrollBarPanoramaSync.h"

#include <algorithm>
#include <cmath>

#include "host/core/IObserver.h"
#include "host/core/ISubject.h"
#include "host/core/InterfacePtr.h"
#include "host/core/ZmReal.h"
#include "host/ui/IControlView.h"
#include "host/ui/tree/IPanorama.h"
#include "host/ui/tree/IScrollBarData.h"
#include "plugin/ImplementationRegistry.h"
#include "plugin/PrelumenImplIDs.h"

CREATE_ZMINTERFACE(SimpleScrollBarPanoramaSync, kSimpleScrollBarPanoramaSyncImpl)

namespace {
constexpr ZmReal kTolerance = kZmRealTolerance;

// The values a bar's thumb can take: its range less the thumb.
int32 Span(const IScrollBarData* bar) {
  // A range of 0 to 10000 with a thumb of 2000 leaves 8000 values; a missing bar counts as 0.
  return bar ? bar->GetMaximum() - bar->GetMinimum() - bar->GetThumbSize() : 0;
}

// At least one point in the direction of |delta|.
ZmReal AtLeastOne(ZmReal d, int32 delta) { return delta > 0 ? std::max(d, 1.0) : std::min(d, -1.0); }

// Mutes |target|'s subject for the life of the hold, so that what the
// synchroniser sets does not come back to it as a change.
class SubjectHold {
public:
  explicit SubjectHold(const IZmUnknown* target) : fSubject(target, IID_ISUBJECT) {
    if (!fSubject) return;
    // The earlier state is restored at the end, so a hold inside another one does not unmute the
    // subject too soon.
    fWasMuted = fSubject->IsMuted();
    fSubject->Mute(true);
  }
  ~SubjectHold() {
    if (fSubject) fSubject->Mute(fWasMuted);
  }
  SubjectHold(const SubjectHold&) = delete;
  SubjectHold& operator=(const SubjectHold&) = delete;

private:
  InterfacePtr<ISubject> fSubject;
  bool fWasMuted = false;
};

// Takes the new reference before releasing the old one, so that connecting the same bar again
// cannot drop its last reference in between. forget() hands the reference over to the slot, which
// the destructor releases.
void Hold(IScrollBarData*& slot, IControlView* barWidget) {
  InterfacePtr<IScrollBarData> bar(barWidget, IID_ISCROLLBARDATA);
  if (slot) slot->Release();
  slot = bar.forget();
}
}  // namespace

SimpleScrollBarPanoramaSync::SimpleScrollBarPanoramaSync(IZmUnknown* boss)
    : CZmUnknown<IScrollBarPanoramaSync>(boss) {}

SimpleScrollBarPanoramaSync::~SimpleScrollBarPanoramaSync() {
  if (fHorizontal) fHorizontal->Release();
  if (fVertical) fVertical->Release();
}

SimpleScrollBarPanoramaSync::Geometry SimpleScrollBarPanoramaSync::GetGeometry() const {
  Geometry g;
  if (!fPanorama) return g;
  g.fContent = fPanorama->GetBounds();
  InterfacePtr<IControlView> view(fPanorama, IID_ICONTROLVIEW);
  if (view) g.fView = ZmPoint(view->GetFrame().Width(), view->GetFrame().Height());
  // The panorama reports its offset negated; from here on the position grows downwards and to the
  // right.
  g.fPosition = -fPanorama->GetScrollOffset_neg();
  return g;
}

void SimpleScrollBarPanoramaSync::ConnectScrollBars(IControlView* horizontalBar, IControlView* verticalBar,
                                                    IPanorama* panorama, int32) {
  // A null bar leaves the one from an earlier call in place, whereas the panorama is always
  // replaced.
  if (horizontalBar) Hold(fHorizontal, horizontalBar);
  if (verticalBar) Hold(fVertical, verticalBar);
  fPanorama = panorama;
  for (IScrollBarData* bar : {fHorizontal, fVertical}) {
    if (!bar) continue;
    bar->SetMinimum(0);
    bar->SetMaximum(kBarMaximum);
  }
  InterfacePtr<IObserver> observer(this, IID_IOBSERVER);
  auto attach = [&](const IZmUnknown* target, ProtocolID protocol) {
    InterfacePtr<ISubject> subject(target, IID_ISUBJECT);
    // The IsAttached test lets this run again for the same widgets without a second attachment,
    // which would deliver each change twice.
    if (subject && observer && !subject->IsAttached(observer.get(), protocol, IID_IOBSERVER))
      subject->AttachObserver(observer.get(), protocol, IID_IOBSERVER);
  };
  if (fPanorama) attach(fPanorama, IID_IPANORAMA);
  for (IScrollBarData* bar : {fHorizontal, fVertical})
    if (bar) attach(bar, IID_ISCROLLBARDATA);
  // This goes first because it sets the thumb sizes, and UpdateIncrements needs them for the span.
  SyncScrollBars();
  UpdateIncrements();
}

void SimpleScrollBarPanoramaSync::EnableScrollBars(const Geometry& g) {
  auto enable = [](IScrollBarData* bar, ZmReal content, ZmReal view) {
    InterfacePtr<IControlView> barView(bar, IID_ICONTROLVIEW);
    if (!bar || !barView) return;
    if (content <= view + kTolerance) {
      // The range is rewritten just when the enabled state flips, so repeated synchronising leaves
      // a bar that is already right alone.
      if (!barView->IsEnabled()) return;
      bar->SetMinimum(0);
      bar->SetMaximum(0);
      barView->Disable();
    } else if (!barView->IsEnabled()) {
      bar->SetMinimum(0);
      bar->SetMaximum(kBarMaximum);
      barView->Enable();
    }
  };
  enable(fHorizontal, g.fContent.Width(), g.fView.X());
  enable(fVertical, g.fContent.Height(), g.fView.Y());
}

// Scales a distance by span over scrollable length. With content 1000, view 200 and span 8000, a
// step of 20 gives 8000 * 20 / 800 = 200 bar units.
ZmPoint SimpleScrollBarPanoramaSync::ToBarUnits(const Geometry& g, ZmReal dx, ZmReal dy) const {
  ZmReal h = 0.0;
  const ZmReal across = g.fContent.Width() - g.fView.X();
  if (fHorizontal && across > kTolerance) h = Span(fHorizontal) * dx / across;
  ZmReal v = 0.0;
  const ZmReal height = g.fContent.Height();
  if (fVertical && !ZmRealEqual(height, 0.0)) {
    const ZmReal down = height - g.fView.Y();
    // Content that fits the view has no scrollable length to divide by, so its own height serves
    // instead.
    v = down > kTolerance ? Span(fVertical) * dy / down : Span(fVertical) * dy / height;
  }
  return ZmPoint(ToInt32(h), ToInt32(v));
}

ZmPoint SimpleScrollBarPanoramaSync::ToBarValues(const Geometry& g) const {
  ZmReal h = 0.0;
  const ZmReal across = g.fContent.Width() - g.fView.X();
  if (across > kTolerance) h = ToInt32(Span(fHorizontal) * (g.fPosition.X() - g.fContent.Left()) / across);
  const int32 span = Span(fVertical);
  ZmReal v = span;
  const ZmReal down = g.fContent.Height() - g.fView.Y();
  if (down > kTolerance) {
    v = ToInt32(span * (g.fPosition.Y() - g.fContent.Top()) / down);
    // The thumb snaps to the ends within one per cent of the span.
    const ZmReal snap = span / 100.0 - kTolerance;
    // With a span of 8000 the limit is just under 80: a value of 79 becomes 0, and 7930, which is
    // 70 from the end, becomes 8000.
    if (v < snap) v = 0;
    else if (span - v < snap) v = span;
  }
  return ZmPoint(h, v);
}

void SimpleScrollBarPanoramaSync::SyncScrollBars() {
  if (!fPanorama) return;
  const Geometry g = GetGeometry();
  // Must precede ToBarValues, which reads the range this may change.
  EnableScrollBars(g);
  const ZmPoint values = ToBarValues(g);
  const ZmPoint page = fPanorama->GetPageDelta();
  auto set = [](IScrollBarData* bar, ZmReal value, ZmReal page, ZmReal content) {
    if (!bar) return;
    SubjectHold hold(bar);
    bar->SetValue(static_cast<int32>(value));
    const ZmReal range = static_cast<ZmReal>(bar->GetMaximum()) - bar->GetMinimum();
    // The thumb takes the share of the range that a page has of the content: 10000 * 200 / 1000 =
    // 2000. Empty content gets 0 and no division.
    bar->SetThumbSize(ZmRealEqual(content, 0.0) ? 0 : ToInt32(range * page / content));
  };
  set(fHorizontal, values.X(), page.X(), g.fContent.Width());
  set(fVertical, values.Y(), page.Y(), g.fContent.Height());
}

void SimpleScrollBarPanoramaSync::UpdateIncrements() {
  if (!fPanorama) return;
  const Geometry g = GetGeometry();
  const ZmPoint arrows = ToBarUnits(g, fPanorama->GetStepDelta().X(), fPanorama->GetStepDelta().Y());
  if (fHorizontal) fHorizontal->SetArrowStep(static_cast<int32>(arrows.X()));
  if (fVertical) fVertical->SetArrowStep(static_cast<int32>(arrows.Y()));
  const ZmPoint pages = ToBarUnits(g, fPanorama->GetPageDelta().X(), fPanorama->GetPageDelta().Y());
  if (fHorizontal) fHorizontal->SetPageStep(static_cast<int32>(pages.X()));
  if (fVertical) fVertical->SetPageStep(static_cast<int32>(pages.Y()));

  // A list that lost rows keeps no empty space below its last one.
  SubjectHold hold(fPanorama);
  // Content of 300 in a view of 200 can scroll 100 at most, so a position of 180 goes back to 100;
  // content that fits goes back to 0.
  const ZmReal limit = std::max(0.0, g.fContent.Height() - g.fView.Y());
  if (g.fPosition.Y() > limit + kTolerance) fPanorama->ScrollTo_neg(ZmPoint(-g.fPosition.X(), -limit), true);
}

// Turns a change in bar units into a content distance, the reverse of ToBarUnits. With content
// 1000, view 200 and span 8000, a delta of 100 scrolls 100 * 800 / 8000 = 10 points; a delta of 5
// gives 0.5 and is raised to 1, so a small movement still shows.
void SimpleScrollBarPanoramaSync::ScrollFromBar(bool16 vertical, int32 delta) {
  if (!fPanorama || delta == 0) return;
  const Geometry g = GetGeometry();
  ZmReal d = 0.0;
  if (!vertical || !fVertical) {
    const int32 span = Span(fHorizontal);
    // A thumb as large as its bar has nothing to map (and no division).
    if (!fHorizontal || span <= 0) return;
    d = AtLeastOne(delta * (g.fContent.Width() - g.fView.X()) / span, delta);
    fPanorama->ScrollBy(ZmPoint(d, 0.0), true);
  } else {
    const int32 span = Span(fVertical);
    if (span <= 0) return;
    ZmReal distance = g.fContent.Height() - g.fView.Y();
    // Content shorter than the view makes the distance negative, which would turn an upward
    // movement into a downward one; flipping its sign keeps the direction.
    const bool upOverShortContent = delta < 0 && distance < 0.0;
    if (upOverShortContent) distance = -distance;
    d = AtLeastOne(delta * distance / span, delta);
    // Stops at position 0: from position 3, a movement of -10 becomes -3.
    if (delta < 0) d = std::max(d, -g.fPosition.Y());
    fPanorama->ScrollBy(ZmPoint(0.0, d), true);
    if (upOverShortContent) UpdateIncrements();
  }
  // Geometry is read again because the scroll has just changed the position held in |g|.
  if (std::fabs(d) > kTolerance) EnableScrollBars(GetGeometry());
}
