// IWindow: a top-level window. The window boss is also the root panel of its
// widget tree (IControlView, IPanelControlData), so that every widget finds
// its window through its parents. The content is laid out in content
// coordinates; the window draws a title bar and a border around it.
//
// A window keeps a raster picture of itself, brought up to date by Update
// (the host updates every open window after each event), from which PNG
// pictures are taken. The keyboard focus and the mouse capture are the
// window's.
//
// Open windows are kept front to back by the host (WindowUtils); opening a
// window brings it to the front (a document window, IDocumentWindow, only
// to the front of the document windows: every other window stays above). Dialogs and panels are windows with more
// parts on the same boss (kWindowBoss is their parent class).
#pragma once

#include <string>

#include "host/core/HostAPI.h"
#include "host/core/IZmUnknown.h"
#include "host/core/ZmRect.h"
#include "host/core/ZmString.h"
#include "host/ui/UIIDs.h"

class IControlView;
class IEventHandler;
class IGraphicsPort;

// Something drawn above the widgets of a window, such as the open list of a
// drop-down or a menu. Its owner keeps it alive while it is set.
class HOST_API WindowOverlay {
public:
  virtual ~WindowOverlay() = default;
  // Its bounds in window content coordinates.
  virtual ZmRect GetOverlayBounds() const = 0;
  // Draws it; the port's origin is the window content's top-left corner.
  virtual void DrawOverlay(IGraphicsPort* port) = 0;
  // The window let it go: the window closed, or its owner left the window.
  virtual void OverlayDismissed() {}
};

class IWindow : public IZmUnknown {
public:
  enum : InterfaceID { kDefaultIID = IID_IWINDOW };

  virtual void SetTitle(const ZmString& title) = 0;
  virtual const ZmString& GetTitle() const = 0;

  // Opening puts the window in front of the others and announces
  // kWindowOpenedMessage on its subject (protocol IID_IWINDOW); closing
  // takes it away and announces kWindowClosedMessage. The list of open
  // windows holds a reference to each.
  virtual void Open() = 0;
  virtual void Close() = 0;
  virtual bool IsOpen() const = 0;
  virtual void BringToFront() = 0;

  // The content area: (0, 0, width, height).
  virtual ZmRect GetContentBounds() const = 0;
  virtual void SetContentSize(ZmReal width, ZmReal height) = 0;
  // The window's whole size with its title bar and border.
  virtual ZmReal GetTitleBarHeight() const = 0;
  virtual ZmReal GetBorderWidth() const = 0;

  // Keyboard focus (see EventUtils).
  virtual bool SetKeyFocus(IEventHandler* handler) = 0;
  virtual IEventHandler* GetKeyFocus() const = 0;  // not counted

  // Drawing. Invalidate marks part of the content (content coordinates) to
  // be drawn again; Update draws what was marked into the window's picture.
  virtual void Invalidate(const ZmRect& contentRect) = 0;
  virtual void InvalidateAll() = 0;
  virtual bool NeedsUpdate() const = 0;
  virtual void Update() = 0;
  // Draws the whole window (title bar, border, content, overlay) on |port|
  // with its top-left corner at the port's origin.
  virtual void DrawWindow(IGraphicsPort* port) = 0;
  // The window's picture as PNG bytes, brought up to date first.
  virtual std::string EncodePNG() = 0;
  // Writes it to |path| atomically; false with |error| naming the file.
  virtual bool WritePNG(const std::string& path, std::string* error) = 0;

  // The overlay and the widget it belongs to (null for none); setting one
  // dismisses the one before.
  virtual void SetOverlay(WindowOverlay* overlay, IControlView* owner) = 0;
  virtual WindowOverlay* GetOverlay() const = 0;

protected:
  ~IWindow() override = default;
};
