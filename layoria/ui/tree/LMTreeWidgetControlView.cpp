/*
 * The outer view of a tree: it creates the scroller that holds the rows and the scroll bar beside
 * it, places both inside its border, and draws the background and frame. MakeParts builds the two
 * parts once, LayoutParts positions them, and SyncScrollBar copies the panorama's range and
 * position to the bar. Layout comes before syncing, because the visible height depends on the
 * scroller's frame. Changes made on the bar go the other way, through an observer attached to its
 * subject.
 */
#include "host/ui/tree/LMTreeWidgetControlView.h"

#include <algorithm>
#include <cmath>

#include "host/core/DebugAssert.h"
#include "host/core/IObjectModel.h"
#include "host/core/IObserver.h"
#include "host/core/ISubject.h"
#include "host/core/LocaleSetting.h"
#include "host/ui/EventUtils.h"
#include "host/ui/IEventHandler.h"
#include "host/ui/IGraphicsContext.h"
#include "host/ui/IPanelControlData.h"
#include "host/ui/tree/IListBoxController.h"
#include "host/ui/tree/IPanorama.h"
#include "host/ui/tree/IScrollBarData.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/ui/WidgetDrawing.h"

LAYORIA_REGISTER_PERSIST_IMPL(LMTreeWidgetControlView, kTreeWidgetViewImpl);

LMTreeWidgetControlView::LMTreeWidgetControlView(IZmUnknown* boss) : LMPanelView(boss) {}
LMTreeWidgetControlView::~LMTreeWidgetControlView() = default;

void LMTreeWidgetControlView::Init(WidgetID widgetID, const ZmRect& frame, RsrcID rsrcID) {
  LMPanelView::Init(widgetID, frame, rsrcID);
  MakeParts();
}

void LMTreeWidgetControlView::DoPostCreate() {
  // Init may have built the parts already; MakeParts then returns at once, so calling it on both
  // paths is harmless.
  LMPanelView::DoPostCreate();
  MakeParts();
  InterfacePtr<IListBoxController> list(this, IID_ILISTBOXCONTROLLER);
  if (list) list->Refresh(true);
}

ClassID LMTreeWidgetControlView::GetScrollerClass() const { return kTreeScrollerWidgetBoss; }

IControlView* LMTreeWidgetControlView::CreateScroller() const { return CreateObject2<IControlView>(GetScrollerClass()); }

IControlView* LMTreeWidgetControlView::GetScroller() const { return fScroller.get(); }
IControlView* LMTreeWidgetControlView::GetScrollBar() const { return fScrollBar.get(); }

IPanorama* LMTreeWidgetControlView::GetPanorama() const {
  InterfacePtr<IPanorama> panorama(fScroller, IID_IPANORAMA);
  return panorama.get();  // a part of the scroller, which the tree holds
}

void LMTreeWidgetControlView::MakeParts() {
  // The scroller marks the parts as made. If creating it fails, it stays null and a later call
  // tries again.
  if (fScroller) return;
  InterfacePtr<IPanelControlData> panel(this, IID_IPANELCONTROLDATA);
  if (!panel) return;
  fScroller.reset(CreateScroller());
  if (!fScroller) {
    ZmAssertFail("LMTreeWidgetControlView: the scroller could not be made");
    return;
  }
  fScroller->Init(kTreeScrollerWidgetID, ZmRect(), 0);
  fScroller->SetFrameBinding(kBindAll);
  panel->AddWidget(fScroller.get(), false);
  fScrollBar.reset(CreateObject2<IControlView>(kScrollBarWidgetBoss));
  if (fScrollBar) {
    fScrollBar->Init(kTreeScrollBarWidgetID, ZmRect(), 0);
    panel->AddWidget(fScrollBar.get(), false);
    InterfacePtr<ISubject> subject(fScrollBar, IID_ISUBJECT);
    InterfacePtr<IObserver> observer(this, IID_ITREESCROLLOBSERVER);
    // Without this link the tree would not hear when the user moves the bar.
    if (subject && observer) subject->AttachObserver(observer.get(), IID_ISCROLLBARDATA, IID_ITREESCROLLOBSERVER);
  }
  // Both parts must exist by now, since the scroller's width depends on whether there is a bar.
  LayoutParts();
  SyncScrollBar();
}

void LMTreeWidgetControlView::LayoutParts() {
  const ZmRect r = GetLocalFrame();
  const ZmReal b = kBorderWidth;
  const ZmReal bar = ScrollBarUtils::kDefaultScrollBarSize;
  const bool rtl = LocaleSetting::IsRightToLeft();
  // The far edges never come before the near ones, so a view smaller than its borders gives empty
  // parts rather than inverted ones.
  const ZmReal right = std::max(b, r.Width() - b);
  const ZmReal bottom = std::max(b, r.Height() - b);
  if (fScrollBar) {
    fScrollBar->SetFrameBinding(kBindTop | kBindBottom | (rtl ? kBindLeft : kBindRight));
    // The bar lies on the right, or on the left in a right-to-left interface. With a width of 200,
    // a border of 1 and a bar of 15, it spans 184 to 199 and the scroller 1 to 184.
    fScrollBar->SetFrame(rtl ? ZmRect(b, b, b + bar, bottom) : ZmRect(std::max(b, right - bar), b, right, bottom), false);
  }
  if (fScroller) {
    const ZmRect scroller = rtl ? ZmRect(std::min(right, b + bar), b, right, bottom)
                                : ZmRect(b, b, std::max(b, right - (fScrollBar ? bar : 0.0)), bottom);
    fScroller->SetFrame(scroller, false);
  }
}

void LMTreeWidgetControlView::FrameSizeChanged(ZmReal oldWidth, ZmReal oldHeight) {
  LMPanelView::FrameSizeChanged(oldWidth, oldHeight);
  LayoutParts();
  SyncScrollBar();
}

void LMTreeWidgetControlView::SyncScrollBar() {
  IPanorama* panorama = GetPanorama();
  InterfacePtr<IScrollBarData> bar(fScrollBar, IID_ISCROLLBARDATA);
  // The flag stops a nested call, should setting the bar's values lead back here.
  if (!panorama || !bar || fSyncing) return;
  fSyncing = true;
  const ZmRect bounds = panorama->GetBounds();
  const ZmPoint view = panorama->GetViewSize();
  // Content is rounded up and the visible height down, so a partly hidden last unit can still be
  // scrolled to. The small tolerance keeps rounding noise from adding a unit: 300.000000001 stays
  // 300.
  const int32 content = static_cast<int32>(std::ceil(bounds.Height() - 1e-8));
  const int32 visible = std::max(0, static_cast<int32>(std::floor(view.Y() + 1e-8)));
  // The panorama's offset is negated, so -50 with bounds starting at 0 becomes position 50.
  const int32 position = static_cast<int32>(std::lround(-panorama->GetScrollOffset_neg().Y() - bounds.Top()));
  bar->SetMinimum(0, false);
  // When the content is shorter than the view, the maximum is the visible height, so the range is
  // never smaller than the thumb.
  bar->SetMaximum(std::max(content, visible), false);
  bar->SetThumbSize(visible, false);
  // The value is set after the range and thumb size, so that it is placed within the new limits.
  bar->SetValue(position, false, false);
  const int32 step = std::max(1, static_cast<int32>(std::lround(panorama->GetStepDelta().Y())));
  bar->SetArrowStep(step);
  // A page moves one step less than the panorama's page, leaving some context in view: a page of
  // 100 with steps of 20 gives 80. It never falls below one step.
  bar->SetPageStep(std::max(step, static_cast<int32>(std::lround(panorama->GetPageDelta().Y())) - step));
  fScrollBar->Enable(content > visible, false);
  fScrollBar->Invalidate();
  fSyncing = false;
}

void LMTreeWidgetControlView::LM_Draw(IGraphicsContext* context) {
  IGraphicsPort* port = context->GetPort();
  if (!port) return;
  InterfacePtr<IListBoxController> list(this, IID_ILISTBOXCONTROLLER);
  // The refresh comes before any painting, so that this draw already uses the current rows.
  if (list) list->Refresh(false);  // strings changed since the rows were built
  const ZmRect r = GetLocalFrame();
  WidgetDrawing::FillRect(port, r, WidgetDrawing::Color(kInterfacePaletteBackground));
  InterfacePtr<IEventHandler> handler(this, IID_IEVENTHANDLER);
  const bool focused = handler && EventUtils::HasKeyFocus(handler.get());
  // The frame is painted after the background, which covers the whole view, and its colour shows
  // whether the tree has the key focus.
  WidgetDrawing::FrameRect(port, r, WidgetDrawing::Color(focused ? kInterfaceFocusRing : kInterfaceFrame));
}
