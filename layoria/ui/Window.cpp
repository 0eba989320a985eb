#include "layoria/ui/Window.h"

#include <algorithm>
#include <cmath>

#include "host/core/ISubject.h"
#include "host/ui/DrawStringUtils.h"
#include "host/ui/GraphicsContext.h"
#include "host/ui/IGraphicsPort.h"
#include "host/ui/IWidgetParent.h"
#include "host/ui/InLineEditController.h"
#include "host/ui/WidgetUtils.h"
#include "host/ui/WindowUtils.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/ui/WidgetDrawing.h"
#include "layoria/ui/WindowList.h"
#include "layoria/ui/graphics/CairoGraphicsPort.h"

namespace layoria {

LAYORIA_REGISTER_IMPL(Window, kWindowImpl);

namespace {
// The boss of an implementation or boss pointer, for identity.
const IZmUnknown* BossOf(const IZmUnknown* part) {
  if (!part) return nullptr;
  // One object can be reached through several interface pointers, so comparisons go through
  // IID_IUNKNOWN. The result carries no reference of its own; the caller needs the object kept
  // alive by others.
  InterfacePtr<IZmUnknown> boss(part, IID_IUNKNOWN);
  return boss.get();
}

// Whether |candidate| is |ancestor| or lies inside it.
bool IsInside(const IZmUnknown* candidate, const IZmUnknown* ancestor) {
  const IZmUnknown* target = BossOf(ancestor);
  for (const IZmUnknown* at = BossOf(candidate); at;) {
    // A null |ancestor| matches nothing, because the loop ends before |at| could be null here.
    if (at == target) return true;
    InterfacePtr<IWidgetParent> up(at, IID_IWIDGETPARENT);
    at = up ? BossOf(up->GetParent()) : nullptr;
  }
  return false;
}

IZmUnknown* ParentOf(const IZmUnknown* widget) {
  InterfacePtr<IWidgetParent> up(widget, IID_IWIDGETPARENT);
  return up ? up->GetParent() : nullptr;
}
}  // namespace

Window::Window(IZmUnknown* boss) : CZmUnknown<IWindow>(boss) {}

Window::~Window() { DismissOverlay(); }

// Focus, capture and event routing are the host window's own bookkeeping,
// kept by the IWindow of kWindowBoss, which every window class inherits.
Window* Window::From(const IZmUnknown* window) {
  InterfacePtr<IWindow> w(window, IID_IWINDOW);
  return dynamic_cast<Window*>(w.get());
}

IControlView* Window::GetRootView() const {
  InterfacePtr<IControlView> view(this, IID_ICONTROLVIEW);
  return view.get();  // the window's own part: alive as long as the window
}

void Window::SetTitle(const ZmString& title) {
  fTitle = title;
  // The title is part of the chrome, which a partial update does not redraw, so the whole window
  // is marked.
  fDirtyAll = true;
}

void Window::Open() {
  // Opening an open window only raises it; it is not listed again and no second message goes out.
  if (fOpen) {
    BringToFront();
    return;
  }
  fOpen = true;
  fDirtyAll = true;
  WindowList::Add(this);
  InterfacePtr<ISubject> subject(this, IID_ISUBJECT);
  if (subject) subject->Change(kWindowOpenedMessage, IID_IWINDOW, this);
}

void Window::Close() {
  if (!fOpen) return;
  InterfacePtr<IWindow> keep(this, IID_IWINDOW);  // the list's reference goes below
  DismissOverlay();
  // The field is emptied before the call, so a handler that asks the window for its focus during
  // GiveUpKeyFocus finds none. Unlike SetKeyFocus, closing does not ask whether the handler is
  // willing.
  if (fFocus) std::exchange(fFocus, nullptr)->GiveUpKeyFocus();
  fCapture.reset();
  fExplicitTracking = false;
  fOpen = false;
  WindowList::Remove(this);
  InterfacePtr<ISubject> subject(this, IID_ISUBJECT);
  // Sent last, when the window is already marked closed and off the list, so that is the state
  // observers see.
  if (subject) subject->Change(kWindowClosedMessage, IID_IWINDOW, this);
}

void Window::BringToFront() {
  if (fOpen) WindowList::MoveToFront(this);
}

ZmRect Window::GetContentBounds() const {
  IControlView* root = GetRootView();
  return root ? root->GetLocalFrame() : ZmRect();
}

void Window::SetContentSize(ZmReal width, ZmReal height) {
  // The content never goes below what its view allows (a panel's minimum).
  if (IControlView* root = GetRootView()) {
    const ZmPoint size = root->ConstrainDimensions(ZmPoint(width, height));
    root->Resize(size.X(), size.Y(), false);
  }
  fPicture.reset();
  fDirtyAll = true;
}

bool Window::SetKeyFocus(IEventHandler* handler) {
  if (handler == fFocus.get()) return true;
  if (handler && !handler->CanHaveKeyFocus()) return false;
  if (fFocus && !fFocus->WillingToGiveUpKeyFocus()) return false;
  InterfacePtr<IEventHandler> old = std::move(fFocus);
  fFocus.reset(handler, true);
  if (old) old->GiveUpKeyFocus();
  if (fFocus) fFocus->BecomeKeyFocus();
  // An in-line edit whose editor lost the focus ends, keeping its text.
  if (IInLineEditController* field = old ? InLineEditController::FieldOfEditor(old.get()) : nullptr)
    field->StopEditing(true);
  return true;
}

void Window::Invalidate(const ZmRect& contentRect) {
  ZmRect r = ZmRect::Intersection(contentRect, GetContentBounds());
  if (r.IsEmpty()) return;
  // Whole pixels: a clip that ends inside a pixel would blend what is drawn
  // again with what was there, and leave a faint edge of it behind.
  const ZmReal scale = fDeviceScale;
  r = ZmRect(std::floor(r.Left() * scale) / scale, std::floor(r.Top() * scale) / scale,
             std::ceil(r.Right() * scale) / scale, std::ceil(r.Bottom() * scale) / scale);
  fDirty.Union(ZmRect::Intersection(r, GetContentBounds()));
}

void Window::InvalidateAll() { fDirtyAll = true; }

void Window::DrawChrome(IGraphicsPort* port) {
  const ZmRect content = GetContentBounds();
  // Content of 200 by 100 gives a window of 202 by 128: a border of 1 on each side and 26 for the
  // title bar.
  const ZmReal width = content.Width() + 2 * kBorderWidth;
  const ZmReal height = content.Height() + 2 * kBorderWidth + kTitleBarHeight;
  // Fills everything first; the border is what the bar and the content leave uncovered.
  WidgetDrawing::FillRect(port, ZmRect(0, 0, width, height), WidgetDrawing::Color(kInterfaceFrame));
  const ZmRect bar(kBorderWidth, kBorderWidth, width - kBorderWidth, kBorderWidth + kTitleBarHeight);
  const RGBColor top = WidgetDrawing::Mix(WidgetDrawing::Color(kInterfaceButtonFace), WidgetDrawing::Color(kInterfaceWhite), 0.5);
  WidgetDrawing::FillRect(port, bar, top);
  WidgetDrawing::FillRect(port, ZmRect(bar.Left(), bar.CenterY(), bar.Right(), bar.Bottom()),
                          WidgetDrawing::Color(kInterfaceButtonFace));
  WidgetDrawing::Line(port, bar.Left(), bar.Bottom() - 0.5, bar.Right(), bar.Bottom() - 0.5,
                      WidgetDrawing::Color(kInterfaceShadow));
  // Translated on a copy, so fTitle keeps the string as it was set.
  ZmString title = fTitle;
  title.Translate();
  ZmRect titleRect = bar;
  titleRect.Inset(10.0, 0.0);
  WidgetDrawing::DrawText(port, title, titleRect, InterfaceFonts::GetFont(kDialogWindowBoldFont),
                          WidgetDrawing::Color(kInterfaceText), kJustifyCenter);
}

void Window::DrawContent(IGraphicsPort* port, const ZmRect& update) {
  IControlView* root = GetRootView();
  if (!root) return;
  port->gsave();
  // Moves the origin to the content's top left corner, so |update|, the widgets and the overlay
  // share content coordinates.
  port->translate(kBorderWidth, kBorderWidth + kTitleBarHeight);
  port->rectclip(update);
  {
    GraphicsContext context(port, root->GetLocalFrame(), update);
    root->Draw(&context);
  }
  // Drawn after the widgets to lie on top of them, but still inside the clip to |update|.
  if (fOverlay) fOverlay->DrawOverlay(port);
  port->grestore();
}

void Window::DrawWindow(IGraphicsPort* port) {
  if (!port) return;
  DrawChrome(port);
  DrawContent(port, GetContentBounds());
}

void Window::Update() {
  const ZmRect content = GetContentBounds();
  const auto width = std::max(1, static_cast<int32>(std::ceil(content.Width() + 2 * kBorderWidth)));
  const auto height = std::max(1, static_cast<int32>(std::ceil(content.Height() + 2 * kBorderWidth + kTitleBarHeight)));
  if (!fPicture || fPicture->GetPixelWidth() != ToInt32Rounded(width * fDeviceScale) ||
      fPicture->GetPixelHeight() != ToInt32Rounded(height * fDeviceScale)) {
    fPicture = std::make_unique<CairoGraphicsPort>(width, height, fDeviceScale);
    fDirtyAll = true;
  }
  if (fDirtyAll) {
    DrawWindow(fPicture.get());
  } else if (!fDirty.IsEmpty()) {
    // Only the marked part; the overlay may lie over it and is drawn again.
    ZmRect update = fDirty;
    if (fOverlay) update.Union(fOverlay->GetOverlayBounds());
    update = ZmRect::Intersection(update, content);
    DrawContent(fPicture.get(), update);
  }
  fDirtyAll = false;
  fDirty = ZmRect();
}

void Window::SetDeviceScale(ZmReal scale) {
  if (!(scale > 0.0) || scale == fDeviceScale) return;
  fDeviceScale = scale;
  fPicture.reset();
  fDirtyAll = true;
}

ZmPoint Window::GetMinimumContentSize() const {
  IControlView* root = GetRootView();
  return root ? root->ConstrainDimensions(ZmPoint(1.0, 1.0)) : ZmPoint(1.0, 1.0);
}

const CairoGraphicsPort& Window::UpdatedPicture() {
  Update();
  return *fPicture;
}

std::string Window::EncodePNG() {
  // Update also creates the picture when there is none yet, so fPicture is set when it is used
  // below.
  Update();
  return fPicture->EncodePNG();
}

bool Window::WritePNG(const std::string& path, std::string* error) {
  Update();
  return fPicture->WritePNG(path, error);
}

void Window::SetOverlay(WindowOverlay* overlay, IControlView* owner) {
  // Setting the current overlay again changes nothing, its owner included.
  if (overlay == fOverlay) return;
  DismissOverlay();
  fOverlay = overlay;
  fOverlayOwner = overlay ? owner : nullptr;
  if (fOverlay) Invalidate(fOverlay->GetOverlayBounds());
}

void Window::DismissOverlay() {
  if (!fOverlay) return;
  WindowOverlay* overlay = std::exchange(fOverlay, nullptr);
  fOverlayOwner = nullptr;
  // The overlay's frame and shadow are stroked on its edge: a point around it goes too.
  ZmRect drawn = overlay->GetOverlayBounds();
  drawn.Inset(-2, -2);
  Invalidate(drawn);
  overlay->OverlayDismissed();
}

void Window::LetGoOf(const IZmUnknown* widget) {
  if (fFocus && IsInside(fFocus.get(), widget)) std::exchange(fFocus, nullptr)->GiveUpKeyFocus();
  if (fCapture && IsInside(fCapture.get(), widget)) {
    fCapture.reset();
    fExplicitTracking = false;
  }
  // An overlay set without an owner is not tied to a widget and stays.
  if (fOverlay && fOverlayOwner && IsInside(fOverlayOwner, widget)) DismissOverlay();
}

void Window::WidgetLeaving(const IZmUnknown* widget) {
  // The window is found from the widget and the inside tests climb the parent chain, so this has
  // to run while |widget| is still attached.
  InterfacePtr<IWindow> window(WindowUtils::QueryWindowOf(widget));
  if (Window* w = From(window.get())) w->LetGoOf(widget);
}

void Window::BeginMouseTracking(IEventHandler* handler) {
  fCapture.reset(handler, true);
  // A null handler drops the capture and ends explicit tracking.
  fExplicitTracking = handler != nullptr;
}

void Window::EndMouseTracking(IEventHandler* handler) {
  // Ignored unless |handler| holds the capture, so a late call cannot end the tracking of another
  // handler.
  if (fCapture.get() != handler) return;
  fCapture.reset();
  fExplicitTracking = false;
}

bool Window::IsMouseTracking(const IEventHandler* handler) const {
  // The capture that a button press sets up by itself does not count as tracking.
  return fExplicitTracking && fCapture.get() == handler;
}

bool Window::Deliver(IEventHandler* handler, IEvent& e) const {
  switch (e.GetType()) {
    case IEvent::kLButtonDn: return handler->LButtonDn(&e);
    case IEvent::kLButtonUp: return handler->LButtonUp(&e);
    case IEvent::kLButtonDblClk: return handler->LButtonDblClk(&e);
    case IEvent::kMouseMove: return handler->MouseMove(&e);
    case IEvent::kMouseDrag: return handler->MouseDrag(&e);
    case IEvent::kMouseWheel: return handler->MouseWheel(&e);
    case IEvent::kKeyDown: return handler->KeyDown(&e);
    case IEvent::kKeyUp: return handler->KeyUp(&e);
  }
  return false;
}

// From |from| up through its parents: the first handler that takes it.
bool Window::Bubble(const IZmUnknown* from, IEvent& e) const {
  for (const IZmUnknown* at = from; at; at = ParentOf(at)) {
    InterfacePtr<IEventHandler> handler(at, IID_IEVENTHANDLER);
    if (!handler) continue;
    if (Deliver(handler.get(), e)) {
      if (e.GetType() == IEvent::kLButtonDn || e.GetType() == IEvent::kLButtonDblClk) {
        // The handler that took the button keeps the mouse until it comes up.
        auto* self = const_cast<Window*>(this);
        // A handler that called BeginMouseTracking while handling the press has chosen the capture
        // itself, and that choice is kept.
        if (!self->fExplicitTracking) self->fCapture = handler;
      }
      return true;
    }
  }
  return false;
}

namespace {
// The modifiers of the event in dispatch; events nest (a modal loop in a
// handler), so each dispatch puts back what it found.
EventModifiers gDispatchingModifiers = kNoModifiers;
struct DispatchingModifiers {
  explicit DispatchingModifiers(EventModifiers now) : fBefore(gDispatchingModifiers) { gDispatchingModifiers = now; }
  ~DispatchingModifiers() { gDispatchingModifiers = fBefore; }
  DispatchingModifiers(const DispatchingModifiers&) = delete;
  DispatchingModifiers& operator=(const DispatchingModifiers&) = delete;
  EventModifiers fBefore;
};
}  // namespace

EventModifiers Window::GetDispatchingModifiers() { return gDispatchingModifiers; }

bool Window::DispatchEvent(IEvent& e) {
  InterfacePtr<IWindow> keep(this, IID_IWINDOW);  // a handler may close the window
  const DispatchingModifiers modifiers(e.GetModifiers());
  switch (e.GetType()) {
    case IEvent::kKeyDown:
    case IEvent::kKeyUp: {
      if (fFocus) {
        InterfacePtr<IEventHandler> focus = fFocus;
        if (Deliver(focus.get(), e)) return true;
        // Then the focused widget's parents.
        return Bubble(ParentOf(focus.get()), e);
      }
      return Bubble(GetBoss(), e);
    }
    default:
      break;
  }
  fMouse = e.GetWindowPosition();
  if (fCapture) {
    InterfacePtr<IEventHandler> capture = fCapture;
    // The button's capture ends before its handler hears the button up: the
    // handler may start a modal loop that takes clicks of its own.
    if (e.GetType() == IEvent::kLButtonUp && !fExplicitTracking) fCapture.reset();
    return Deliver(capture.get(), e);
  }
  IControlView* target = WidgetUtils::FindWidgetAt(GetBoss(), e.GetWindowPosition());
  return Bubble(target ? static_cast<const IZmUnknown*>(target) : GetBoss(), e);
}

}  // namespace layoria
