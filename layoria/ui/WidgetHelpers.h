// Small helpers the host's widget implementations share.
#pragma once

#include "host/core/ISubject.h"
#include "host/core/InterfacePtr.h"
#include "host/ui/IControlView.h"

namespace layoria {

namespace WidgetHelpers {
// Broadcasts |change| on |protocol| on the subject of |part|'s boss.
inline void Broadcast(const IZmUnknown* part, ChangeID change, ProtocolID protocol, void* changedBy = nullptr) {
  InterfacePtr<ISubject> subject(part, IID_ISUBJECT);
  if (subject) subject->Change(change, protocol, changedBy);
}
// Marks the widget of |part|'s boss to be drawn again.
inline void InvalidateWidget(const IZmUnknown* part) {
  InterfacePtr<IControlView> view(part, IID_ICONTROLVIEW);
  if (view) view->Invalidate();
}
}  // namespace WidgetHelpers

}  // namespace layoria
