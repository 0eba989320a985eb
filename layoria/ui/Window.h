// The host's window (kWindowImpl, the IWindow of kWindowBoss): its title,
// its place in the list of open windows, its keyboard focus and mouse
// capture, the routing of events to its widgets' handlers, and its picture.
#pragma once

#include "layoria/core/LayoriaAPI.h"

#include <memory>

#include "host/core/CZmUnknown.h"
#include "host/core/InterfacePtr.h"
#include "host/ui/IControlView.h"
#include "host/ui/IEvent.h"
#include "host/ui/IEventHandler.h"
#include "host/ui/IWindow.h"

namespace layoria {

class CairoGraphicsPort;

class LAYORIA_API Window final : public CZmUnknown<IWindow> {
public:
  explicit Window(IZmUnknown* boss);
  ~Window() override;

  void SetTitle(const ZmString& title) override;
  const ZmString& GetTitle() const override { return fTitle; }
  void Open() override;
  void Close() override;
  bool IsOpen() const override { return fOpen; }
  void BringToFront() override;
  ZmRect GetContentBounds() const override;
  void SetContentSize(ZmReal width, ZmReal height) override;
  ZmReal GetTitleBarHeight() const override { return kTitleBarHeight; }
  ZmReal GetBorderWidth() const override { return kBorderWidth; }
  bool SetKeyFocus(IEventHandler* handler) override;
  IEventHandler* GetKeyFocus() const override { return fFocus.get(); }
  void Invalidate(const ZmRect& contentRect) override;
  void InvalidateAll() override;
  bool NeedsUpdate() const override { return fDirtyAll || !fDirty.IsEmpty(); }
  void Update() override;
  void DrawWindow(IGraphicsPort* port) override;
  std::string EncodePNG() override;
  bool WritePNG(const std::string& path, std::string* error) override;
  void SetOverlay(WindowOverlay* overlay, IControlView* owner) override;
  WindowOverlay* GetOverlay() const override { return fOverlay; }

  // Routes |e| to the handlers (see IEventHandler); whether one handled it.
  bool DispatchEvent(IEvent& e);
  // Mouse capture (EventUtils).
  void BeginMouseTracking(IEventHandler* handler);
  void EndMouseTracking(IEventHandler* handler);
  bool IsMouseTracking(const IEventHandler* handler) const;
  IEventHandler* GetMouseCapture() const { return fCapture.get(); }
  // The window's picture brought up to date (chrome included: the content
  // lies at kBorderWidth, kBorderWidth + kTitleBarHeight), for a front end
  // that shows it in a native window.
  const CairoGraphicsPort& UpdatedPicture();
  // Pixels per point of the window's picture (the display's scale: 2 on a
  // screen at 200 %); the picture is drawn again at the new scale.
  void SetDeviceScale(ZmReal scale);
  ZmReal GetDeviceScale() const { return fDeviceScale; }
  // The smallest content the root view allows.
  ZmPoint GetMinimumContentSize() const;
  // The widget under the mouse when it last moved (for tips and cursors).
  ZmPoint GetMousePosition() const { return fMouse; }

  // The host implementation behind |window| (null for another one).
  static Window* From(const IZmUnknown* window);
  // The modifiers of the event being dispatched (kNoModifiers outside one).
  static EventModifiers GetDispatchingModifiers();
  // Called before |widget| leaves its window or stops being shown: the
  // focus, the capture and the overlay that belong to it (or to a widget
  // inside it) are let go.
  static void WidgetLeaving(const IZmUnknown* widget);

  static constexpr ZmReal kTitleBarHeight = 26.0;
  static constexpr ZmReal kBorderWidth = 1.0;

private:
  IControlView* GetRootView() const;
  void DrawContent(IGraphicsPort* port, const ZmRect& update);
  void DrawChrome(IGraphicsPort* port);
  void LetGoOf(const IZmUnknown* widget);
  void DismissOverlay();
  bool Deliver(IEventHandler* handler, IEvent& e) const;
  bool Bubble(const IZmUnknown* from, IEvent& e) const;

  ZmString fTitle;
  bool fOpen = false;
  InterfacePtr<IEventHandler> fFocus;
  InterfacePtr<IEventHandler> fCapture;
  bool fExplicitTracking = false;
  WindowOverlay* fOverlay = nullptr;
  IControlView* fOverlayOwner = nullptr;
  std::unique_ptr<CairoGraphicsPort> fPicture;
  ZmRect fDirty;
  bool fDirtyAll = true;
  ZmPoint fMouse;
  ZmReal fDeviceScale = 1.0;
};

}  // namespace layoria
