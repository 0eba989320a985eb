// LMControlEventHandler: the base of widget event handlers. It handles
// nothing itself, so every event falls back on the host's default handling
// (the parent widget's handler, then the window); a double-click is handled
// as a second button down. Derived handlers override the events they care
// about and call the base for the rest.
//
//   class MyHeaderEH : public LMControlEventHandler {
//   public:
//     using LMControlEventHandler::LMControlEventHandler;
//     bool LButtonDn(IEvent* e) override {
//       if (StartsDrag(ViewPoint(e))) EventUtils::BeginMouseTracking(this);
//       return LMControlEventHandler::LButtonDn(e);
//     }
//   };
#pragma once

#include "host/core/CZmUnknown.h"
#include "host/core/HostAPI.h"
#include "host/core/InterfacePtr.h"
#include "host/core/WideString.h"
#include "host/ui/IEventHandler.h"

class IControlView;

class HOST_API LMControlEventHandler : public CZmUnknown<IEventHandler> {
public:
  explicit LMControlEventHandler(IZmUnknown* boss);
  ~LMControlEventHandler() override;

  bool LButtonDn(IEvent* e) override;
  bool LButtonUp(IEvent* e) override;
  bool LButtonDblClk(IEvent* e) override;
  bool MouseMove(IEvent* e) override;
  bool MouseDrag(IEvent* e) override;
  bool MouseWheel(IEvent* e) override;
  bool KeyDown(IEvent* e) override;
  bool KeyUp(IEvent* e) override;
  bool CanHaveKeyFocus() const override;
  bool WillingToGiveUpKeyFocus() override;
  void BecomeKeyFocus() override;
  void GiveUpKeyFocus() override;

protected:
  // The widget this handler belongs to (not counted; null for a boss
  // without IControlView).
  IControlView* GetView() const;
  // The event's position in the widget's own coordinates.
  ZmPoint ViewPoint(const IEvent* e) const;
  // Whether the widget is enabled and shown (a handler of a disabled widget
  // leaves events alone).
  bool IsViewActive() const;
};
