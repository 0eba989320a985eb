/*
 * Makes a tree's scroller and scroll bar as children of the tree's panel and draws the frame
 * around them. Where the parts lie and what the bar shows is left to ITreeViewParts on the same
 * boss, which this view calls after making the parts and after each change of its size. The bar
 * reports to the scroll observer on the tree's boss, which is attached here. Layout runs before
 * the bar is synchronized.
 */
#include "host/ui/tree/LMTreeWidgetControlView.h"

#include "host/core/DebugAssert.h"
#include "host/core/IObjectModel.h"
#include "host/core/IObserver.h"
#include "host/core/ISubject.h"
#include "host/ui/EventUtils.h"
#include "host/ui/IEventHandler.h"
#include "host/ui/IGraphicsContext.h"
#include "host/ui/IPanelControlData.h"
#include "host/ui/tree/IListBoxController.h"
#include "host/ui/tree/IPanorama.h"
#include "host/ui/tree/IScrollBarData.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/ui/WidgetDrawing.h"
#include "layoria/ui/tree/ITreeViewParts.h"

using namespace layoria;

LAYORIA_REGISTER_PERSIST_IMPL(LMTreeWidgetControlView, kTreeWidgetViewImpl);

LMTreeWidgetControlView::LMTreeWidgetControlView(IZmUnknown* boss) : LMPanelView(boss) {}
LMTreeWidgetControlView::~LMTreeWidgetControlView() = default;

void LMTreeWidgetControlView::Init(WidgetID widgetID, const ZmRect& frame, RsrcID rsrcID) {
  LMPanelView::Init(widgetID, frame, rsrcID);
  MakeParts();
}

// The list is refreshed only after MakeParts, because its rows are placed in the scroller.
void LMTreeWidgetControlView::DoPostCreate() {
  LMPanelView::DoPostCreate();
  MakeParts();
  InterfacePtr<IListBoxController> list(this, IID_ILISTBOXCONTROLLER);
  if (list) list->Refresh(true);
}

ClassID LMTreeWidgetControlView::GetScrollerClass() const { return kTreeScrollerWidgetBoss; }

IControlView* LMTreeWidgetControlView::CreateScroller() const { return CreateObject2<IControlView>(GetScrollerClass()); }

IControlView* LMTreeWidgetControlView::GetScroller() const { return fScroller.get(); }
IControlView* LMTreeWidgetControlView::GetScrollBar() const { return fScrollBar.get(); }

// Null when the boss has no ITreeViewParts, as well as when the parts have no panorama.
IPanorama* LMTreeWidgetControlView::GetPanorama() const {
  InterfacePtr<ITreeViewParts> parts(this, IID_ITREEVIEWPARTS);
  return parts ? parts->GetPanorama() : nullptr;
}

// Both Init and DoPostCreate call this, and fScroller marks the work as done, so a second call
// adds no second pair. If the panel is missing or the scroller cannot be made, fScroller stays
// null and a later call tries again.
void LMTreeWidgetControlView::MakeParts() {
  if (fScroller) return;
  InterfacePtr<IPanelControlData> panel(this, IID_IPANELCONTROLDATA);
  if (!panel) return;
  fScroller.reset(CreateScroller());
  if (!fScroller) {
    ZmAssertFail("LMTreeWidgetControlView: the scroller could not be made");
    return;
  }
  // The empty frame is a placeholder; LayoutParts at the end gives both parts their place.
  fScroller->Init(kTreeScrollerWidgetID, ZmRect(), 0);
  fScroller->SetFrameBinding(kBindAll);
  panel->AddWidget(fScroller.get(), false);
  fScrollBar.reset(CreateObject2<IControlView>(kScrollBarWidgetBoss));
  if (fScrollBar) {
    fScrollBar->Init(kTreeScrollBarWidgetID, ZmRect(), 0);
    panel->AddWidget(fScrollBar.get(), false);
    InterfacePtr<ISubject> subject(fScrollBar, IID_ISUBJECT);
    InterfacePtr<IObserver> observer(this, IID_ITREESCROLLOBSERVER);
    // The observer is filed under the bar's IID_ISCROLLBARDATA protocol, the one ScrollBarData
    // sends its value changes with.
    if (subject && observer) subject->AttachObserver(observer.get(), IID_ISCROLLBARDATA, IID_ITREESCROLLOBSERVER);
  }
  // Layout first: a new scroller size reaches the panorama through the scroller's
  // FrameSizeChanged, and the bar is then set from the panorama.
  LayoutParts();
  SyncScrollBar();
}

void LMTreeWidgetControlView::LayoutParts() {
  InterfacePtr<ITreeViewParts> parts(this, IID_ITREEVIEWPARTS);
  if (parts) parts->LayoutParts();
}

void LMTreeWidgetControlView::FrameSizeChanged(ZmReal oldWidth, ZmReal oldHeight) {
  LMPanelView::FrameSizeChanged(oldWidth, oldHeight);
  LayoutParts();
  SyncScrollBar();
}

void LMTreeWidgetControlView::SyncScrollBar() {
  InterfacePtr<ITreeViewParts> parts(this, IID_ITREEVIEWPARTS);
  if (parts) parts->SyncScrollBar();
}

void LMTreeWidgetControlView::LM_Draw(IGraphicsContext* context) {
  IGraphicsPort* port = context->GetPort();
  if (!port) return;
  InterfacePtr<IListBoxController> list(this, IID_ILISTBOXCONTROLLER);
  if (list) list->Refresh(false);  // strings changed since the rows were built
  const ZmRect r = GetLocalFrame();
  WidgetDrawing::FillRect(port, r, WidgetDrawing::Color(kInterfacePaletteBackground));
  InterfacePtr<IEventHandler> handler(this, IID_IEVENTHANDLER);
  const bool focused = handler && EventUtils::HasKeyFocus(handler.get());
  // The frame is drawn last so that the fill does not cover it, and its colour shows whether the
  // tree has the key focus.
  WidgetDrawing::FrameRect(port, r, WidgetDrawing::Color(focused ? kInterfaceFocusRing : kInterfaceFrame));
}
