// An observer: told of the changes of the subjects it is attached to.
#pragma once

#include "host/core/CoreIDs.h"
#include "host/core/IZmUnknown.h"

class ISubject;
class LazyNotificationData;

class IObserver : public IZmUnknown {
public:
  enum : InterfaceID { kDefaultIID = IID_IOBSERVER };

  // Attaches to (or detaches from) whatever the observer follows; called by
  // the observer's owner (a widget when it is shown and hidden, a dialog
  // when it opens and closes).
  virtual void AutoAttach() = 0;
  virtual void AutoDetach() = 0;
  // A regular attachment: called synchronously by Change. |changedBy| is the
  // broadcaster's data (may be null).
  virtual void Update(ChangeID theChange, ISubject* theSubject, ProtocolID protocol, void* changedBy) = 0;
  // A lazy attachment: called once after the changes on |protocol| are over
  // (the outermost broadcast or command has finished, or idle time).
  virtual void LazyUpdate(ISubject* theSubject, ProtocolID protocol, const LazyNotificationData* data) = 0;

protected:
  ~IObserver() override = default;
};
