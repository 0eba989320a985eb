/*
 * Routes changes between the scroll bars and the panorama to the synchroniser on the same widget,
 * and holds no state of its own. A bar's value change becomes a ScrollFromBar call; a panorama
 * change makes the bars follow. Which subjects it listens to comes from the synchroniser, so
 * attaching before the bars are connected finds none of them.
 */
#include "preflightui/legacy/workflow/SimpleScrollBarPanoramaSyncObserver.h"

#include "host/ui/tree/IPanorama.h"
#include "host/ui/tree/IScrollBarData.h"
#include "host/ui/tree/IScrollBarPanoramaSync.h"
#include "plugin/ImplementationRegistry.h"
#include "plugin/PrelumenImplIDs.h"

CREATE_ZMINTERFACE(SimpleScrollBarPanoramaSyncObserver, kSimpleScrollBarPanoramaSyncObserverImpl)

SimpleScrollBarPanoramaSyncObserver::SimpleScrollBarPanoramaSyncObserver(IZmUnknown* boss) : CObserver(boss) {}
SimpleScrollBarPanoramaSyncObserver::~SimpleScrollBarPanoramaSyncObserver() = default;

// Without a synchroniser, or for a bar it does not have, nothing is attached.
void SimpleScrollBarPanoramaSyncObserver::AutoAttach() {
  InterfacePtr<IScrollBarPanoramaSync> sync(this, IID_ISCROLLBARPANORAMASYNC);
  if (!sync) return;
  if (sync->GetPanorama()) AttachTo(sync->GetPanorama(), IID_IPANORAMA);
  for (IScrollBarData* bar : {sync->GetHorizontalScrollBar(), sync->GetVerticalScrollBar()})
    if (bar) AttachTo(bar, IID_ISCROLLBARDATA);
}

// Asks the synchroniser for its current bars and panorama, so these must still be the ones that
// were attached.
void SimpleScrollBarPanoramaSyncObserver::AutoDetach() {
  InterfacePtr<IScrollBarPanoramaSync> sync(this, IID_ISCROLLBARPANORAMASYNC);
  if (!sync) return;
  if (sync->GetPanorama()) DetachFrom(sync->GetPanorama(), IID_IPANORAMA);
  for (IScrollBarData* bar : {sync->GetHorizontalScrollBar(), sync->GetVerticalScrollBar()})
    if (bar) DetachFrom(bar, IID_ISCROLLBARDATA);
}

void SimpleScrollBarPanoramaSyncObserver::Update(ChangeID theChange, ISubject*, ProtocolID protocol,
                                                 void* changedBy) {
  InterfacePtr<IScrollBarPanoramaSync> sync(this, IID_ISCROLLBARPANORAMASYNC);
  if (!sync) return;
  if (protocol == IID_ISCROLLBARDATA && theChange == kScrollBarValueChangedMessage) {
    const auto* data = static_cast<const ScrollBarChangeData*>(changedBy);
    // The synchroniser works with differences: from 200 to 500 it gets +300, and an unchanged
    // value is dropped here.
    if (data && data->fOldValue != data->fNewValue)
      sync->ScrollFromBar(data->fVertical, data->fNewValue - data->fOldValue);
    return;
  }
  if (protocol != IID_IPANORAMA) return;
  switch (theChange) {
    // Scrolling moves the position but not the sizes, so the arrow and page steps stay valid.
    case kPanoramaScrolledMessage:
      sync->SyncScrollBars();
      break;
    // A reset is what the panels do after refilling a list: its steps are
    // those of the new rows, not of the empty list the bars were tied to.
    case kPanoramaResetMessage:
    case kPanoramaBoundsChangedMessage:
    case kPanoramaViewChangedMessage:
      // The order matters: the steps are computed from the thumb sizes set here.
      sync->SyncScrollBars();
      sync->UpdateIncrements();
      break;
    default:
      break;
  }
}
