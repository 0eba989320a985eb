#include "layoria/app/gui/SdlFrontEnd.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

#include "host/core/InterfacePtr.h"
#include "host/core/Utils.h"
#include "host/doc/IDocumentPresentation.h"
#include "host/doc/ILayoutUIUtils.h"
#include "host/core/Utf8.h"
#include "host/core/ZmString.h"
#include "host/ui/IControlView.h"
#include "host/ui/IEventHandler.h"
#include "host/ui/IPanelControlData.h"
#include "host/ui/IWindow.h"
#include "host/ui/panel/IPanelMgr.h"
#include "host/ui/IdleTask.h"
#include "layoria/app/HostRun.h"
#include "layoria/ui/TextComposition.h"
#include "layoria/ui/Window.h"
#include "layoria/ui/WindowList.h"
#include "layoria/ui/action/ApplicationMenus.h"
#include "layoria/ui/action/PopupMenu.h"
#include "layoria/ui/dialog/DialogMgr.h"
#include "layoria/ui/graphics/CairoGraphicsPort.h"

namespace layoria::app {

namespace {
// How long a turn of the loop waits for native input before it gives the
// host idle time (the live preflight works then).
constexpr int kWaitMilliseconds = 15;

EventModifiers ModifiersOf(Uint16 keyMod) {
  EventModifiers modifiers = kNoModifiers;
  if (keyMod & KMOD_SHIFT) modifiers |= kShiftModifier;
  if (keyMod & (KMOD_CTRL | KMOD_GUI)) modifiers |= kControlModifier;
  if (keyMod & KMOD_ALT) modifiers |= kAltModifier;
  return modifiers;
}

// The host's key for a native key that is not text; kVirtualNullKey for text.
VirtualKey KeyOf(SDL_Keycode key) {
  switch (key) {
    case SDLK_UP: return kVirtualUpArrowKey;
    case SDLK_DOWN: return kVirtualDownArrowKey;
    case SDLK_LEFT: return kVirtualLeftArrowKey;
    case SDLK_RIGHT: return kVirtualRightArrowKey;
    case SDLK_PAGEUP: return kVirtualPageUpKey;
    case SDLK_PAGEDOWN: return kVirtualPageDownKey;
    case SDLK_HOME: return kVirtualHomeKey;
    case SDLK_END: return kVirtualEndKey;
    case SDLK_RETURN: return kVirtualReturnKey;
    case SDLK_KP_ENTER: return kVirtualEnterKey;
    case SDLK_TAB: return kVirtualTabKey;
    case SDLK_ESCAPE: return kVirtualEscapeKey;
    case SDLK_BACKSPACE: return kVirtualBackspaceKey;
    case SDLK_DELETE: return kVirtualDeleteKey;
    default: return kVirtualNullKey;
  }
}

std::string TitleOf(IWindow* window) {
  ZmString title = window->GetTitle();
  title.Translate();
  return title.GetUTF8String();
}

// Window units per point for a window on |native|'s display, where the
// desktop counts in pixels and leaves the scaling to the application.
ZmReal DisplayScaleOf(SDL_Window* native) {
  float dpi = 0.0f;
  const int display = SDL_GetWindowDisplayIndex(native);
  if (display < 0 || SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) != 0) dpi = 0.0f;
  return NativeScale::ForDisplay(dpi, std::getenv("GDK_SCALE"));
}
}  // namespace

std::unique_ptr<SdlFrontEnd> SdlFrontEnd::Start(std::string* error) {
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // The focused edit box draws what the input method composes at its caret;
  // the input method's own windows (its candidates) open beside the box.
  SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    if (error) *error = std::string("no display can be used: ") + SDL_GetError();
    return nullptr;
  }
  std::unique_ptr<SdlFrontEnd> frontEnd(new SdlFrontEnd());
  SDL_StartTextInput();
  InterfacePtr<IUIDriver> driver(QueryUIDriver());
  if (driver) {
    frontEnd->fPreviousSource = driver->GetInputSource();
    driver->SetInputSource(frontEnd.get());
  }
  return frontEnd;
}

SdlFrontEnd::~SdlFrontEnd() {
  TextComposition::End();
  InterfacePtr<IUIDriver> driver(QueryUIDriver());
  if (driver && driver->GetInputSource() == this) driver->SetInputSource(fPreviousSource);
  while (!fWindows.empty()) DropWindow(fWindows.begin()->first);
  SDL_StopTextInput();
  SDL_Quit();
}

void SdlFrontEnd::Run() {
  while (RunNextStep()) {
  }
}

bool SdlFrontEnd::RunNextStep() {
  if (fQuit) return false;
  Sync();
  SDL_Event event;
  bool active = false;
  if (SDL_WaitEventTimeout(&event, kWaitMilliseconds)) {
    Handle(event);
    while (!fQuit && SDL_PollEvent(&event)) Handle(event);
    active = true;
  }
  // The host's pictures may have been brought up to date by whoever drew
  // them last, so anything that may have changed is shown again.
  active = IdleTasks::RunOnce() || active;
  Sync();
  const Uint32 now = SDL_GetTicks();
  if (now - fLastFullDraw > 250) {
    active = true;
    fLastFullDraw = now;
  }
  KeepComposition();
  for (auto& [window, native] : fWindows) Draw(window, native, active);
  PlaceTextInput();
  if (fWindows.empty()) fQuit = true;
  return !fQuit;
}

void SdlFrontEnd::Sync() {
  const std::vector<InterfacePtr<IWindow>>& open = WindowList::All();
  std::vector<IWindow*> gone;
  for (const auto& shown : fWindows) {
    IWindow* window = shown.first;
    if (std::none_of(open.begin(), open.end(), [window](const InterfacePtr<IWindow>& w) { return w.get() == window; }))
      gone.push_back(window);
  }
  for (IWindow* window : gone) DropWindow(window);

  // Back to front, so that the host's front window is created last, on top.
  for (auto it = open.rbegin(); it != open.rend(); ++it) {
    IWindow* window = it->get();
    if (!window || !window->IsOpen()) continue;
    const ZmRect content = window->GetContentBounds();
    auto found = fWindows.find(window);
    if (found == fWindows.end()) {
      NativeWindow native;
      native.fTitle = TitleOf(window);
      // New windows side by side from the left, the panel beside its document.
      SDL_Rect screen{0, 0, 1280, 1024};
      SDL_GetDisplayUsableBounds(0, &screen);
      const int width = native.fScale.ToUnits(content.Width()), height = native.fScale.ToUnits(content.Height());
      if (fNextX + width > screen.x + screen.w) fNextX = screen.x + 24;
      native.fWindow = SDL_CreateWindow(native.fTitle.c_str(), fNextX, screen.y + 48, width, height,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
      if (!native.fWindow) continue;
      native.fRenderer = SDL_CreateRenderer(native.fWindow, -1, 0);
      if (!native.fRenderer) native.fRenderer = SDL_CreateRenderer(native.fWindow, -1, SDL_RENDERER_SOFTWARE);
      native.fWidth = width;
      native.fHeight = height;
      // A desktop that scales for us gives a drawable larger than the
      // window; one that counts pixels leaves it to us, and the window
      // grows by the display's scale.
      int pixelWidth = width, pixelHeight = height;
      if (native.fRenderer) SDL_GetRendererOutputSize(native.fRenderer, &pixelWidth, &pixelHeight);
      if (pixelWidth <= width) {
        native.fScale = NativeScale(DisplayScaleOf(native.fWindow), width, pixelWidth);
        native.fWidth = native.fScale.ToUnits(content.Width());
        native.fHeight = native.fScale.ToUnits(content.Height());
        if (native.fWidth != width || native.fHeight != height)
          SDL_SetWindowSize(native.fWindow, native.fWidth, native.fHeight);
      }
      fNextX += native.fWidth + 16;
      if (Window* host = Window::From(window)) {
        const ZmPoint minimum = host->GetMinimumContentSize();
        SDL_SetWindowMinimumSize(native.fWindow, native.fScale.ToUnits(minimum.X()), native.fScale.ToUnits(minimum.Y()));
      }
      window->AddRef();  // held while it is shown
      auto [added, inserted] = fWindows.emplace(window, native);
      Rescale(window, added->second);
      window->InvalidateAll();
      continue;
    }
    NativeWindow& native = found->second;
    const int width = native.fScale.ToUnits(content.Width()), height = native.fScale.ToUnits(content.Height());
    if (native.fWidth != width || native.fHeight != height) {
      SDL_SetWindowSize(native.fWindow, width, height);
      native.fWidth = width;
      native.fHeight = height;
    }
    if (const std::string title = TitleOf(window); title != native.fTitle) {
      native.fTitle = title;
      SDL_SetWindowTitle(native.fWindow, title.c_str());
    }
  }
}

void SdlFrontEnd::DropWindow(IWindow* window) {
  auto found = fWindows.find(window);
  if (found == fWindows.end()) return;
  NativeWindow& native = found->second;
  if (native.fTexture) SDL_DestroyTexture(native.fTexture);
  if (native.fRenderer) SDL_DestroyRenderer(native.fRenderer);
  if (native.fWindow) SDL_DestroyWindow(native.fWindow);
  if (native.fWindow == fTextInputWindow) fTextInputWindow = nullptr;
  fWindows.erase(found);
  window->Release();
}

void SdlFrontEnd::Rescale(IWindow* window, NativeWindow& native) {
  int width = native.fWidth, height = native.fHeight;
  SDL_GetWindowSize(native.fWindow, &width, &height);
  int pixelWidth = width, pixelHeight = height;
  if (native.fRenderer) SDL_GetRendererOutputSize(native.fRenderer, &pixelWidth, &pixelHeight);
  native.fScale = NativeScale(native.fScale.UnitsPerPoint(), width, pixelWidth);
  if (Window* host = Window::From(window)) host->SetDeviceScale(native.fScale.PixelsPerPoint());
}

ZmPoint SdlFrontEnd::ContentPoint(IWindow* window, int x, int y) const {
  auto found = fWindows.find(window);
  return found != fWindows.end() ? found->second.fScale.ToContent(x, y) : NativeScale().ToContent(x, y);
}

void SdlFrontEnd::Draw(IWindow* window, NativeWindow& native, bool always) {
  Window* host = Window::From(window);
  if (!host || !native.fRenderer) return;
  const bool changed = always || host->NeedsUpdate() || !native.fTexture;
  if (!changed) return;
  const CairoGraphicsPort& picture = host->UpdatedPicture();
  // The content without the host's own title bar and border: the native
  // window has its own.
  const ZmReal scale = host->GetDeviceScale();
  const int left = ToInt32Rounded(Window::kBorderWidth * scale);
  const int top = ToInt32Rounded((Window::kBorderWidth + Window::kTitleBarHeight) * scale);
  int outputWidth = native.fWidth, outputHeight = native.fHeight;
  SDL_GetRendererOutputSize(native.fRenderer, &outputWidth, &outputHeight);
  const int width = std::min(outputWidth, picture.GetPixelWidth() - left);
  const int height = std::min(outputHeight, picture.GetPixelHeight() - top);
  if (width <= 0 || height <= 0) return;
  int textureWidth = 0, textureHeight = 0;
  if (native.fTexture) SDL_QueryTexture(native.fTexture, nullptr, nullptr, &textureWidth, &textureHeight);
  if (!native.fTexture || textureWidth != width || textureHeight != height) {
    if (native.fTexture) SDL_DestroyTexture(native.fTexture);
    // cairo's ARGB32 is premultiplied 32-bit native-endian ARGB: SDL's ARGB8888.
    native.fTexture =
        SDL_CreateTexture(native.fRenderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
    if (!native.fTexture) return;
  }
  const uchar* data = picture.GetData() + static_cast<std::ptrdiff_t>(top) * picture.GetStride() + left * 4;
  SDL_UpdateTexture(native.fTexture, nullptr, data, picture.GetStride());
  SDL_RenderClear(native.fRenderer);
  SDL_RenderCopy(native.fRenderer, native.fTexture, nullptr, nullptr);
  SDL_RenderPresent(native.fRenderer);
}

bool SdlFrontEnd::ResizePanel(IWindow* window, ZmReal width, ZmReal height) {
  InterfacePtr<IPanelMgr> panels(HostRun::QueryOnApplication<IPanelMgr>(IID_IPANELMGR));
  if (!panels) return false;
  // A panel window holds its menu strip and the panel, whose view knows its
  // smallest size; the panel manager sizes the window through it.
  std::vector<IControlView*> level;
  InterfacePtr<IPanelControlData> top(window, IID_IPANELCONTROLDATA);
  for (int32 i = 0; top && i < top->Length(); ++i) level.push_back(top->GetWidget(i));
  for (int depth = 0; depth < 2 && !level.empty(); ++depth) {
    std::vector<IControlView*> next;
    for (IControlView* view : level) {
      if (!view) continue;
      const WidgetID id = view->GetWidgetID();
      if (id != kInvalidWidgetID && panels->GetPanelWindow(id) == window) {
        const ZmReal strip = window->GetContentBounds().Height() - view->GetFrame().Height();
        panels->ResizePanel(id, ZmPoint(width, height - strip));
        return true;
      }
      InterfacePtr<IPanelControlData> children(view, IID_IPANELCONTROLDATA);
      for (int32 i = 0; children && i < children->Length(); ++i) next.push_back(children->GetWidget(i));
    }
    level = std::move(next);
  }
  return false;
}

void SdlFrontEnd::Close(IWindow* window) {
  // A dialog's close box acts as its Cancel button does.
  if (OpenDialogs::CloseBox(window)) return;
  // A document's window closes with its document: with unsaved changes the
  // host asks first, and the user may cancel.
  Utils<ILayoutUIUtils> layout;
  for (int32 n = 0; layout && n < layout->CountPresentations(); ++n) {
    InterfacePtr<IDocumentPresentation> presentation(layout->QueryNthPresentation(n));
    if (presentation && presentation->GetWindow() == window) {
      presentation->Close();
      return;
    }
  }
  window->Close();
}

void SdlFrontEnd::ToggleMenus(IWindow* window) {
  // An open menu closes as Escape closes it: the focus goes back.
  if (!PopupMenu::IsOpen()) {
    ApplicationMenus::OpenFromKeyboard(window);
    return;
  }
  Send(window, IEvent::Key(IEvent::kKeyDown, kVirtualEscapeKey, 0, kNoModifiers));
  PopupMenu::Close();  // a menu of another window's
}

void SdlFrontEnd::EndComposition() {
  fComposition.clear();
  TextComposition::End();
}

void SdlFrontEnd::KeepComposition() {
  if (fComposition.empty()) return;
  IWindow* window = fWindows.count(fCompositionWindow) ? fCompositionWindow : nullptr;
  InterfacePtr<IControlView> box(window ? window->GetKeyFocus() : nullptr, IID_ICONTROLVIEW);
  if (!TextComposition::TextFor(box.get()).empty()) return;
  // The focus went elsewhere (a click): the composition is given up, and the
  // input method starts afresh rather than commit it to another box.
  EndComposition();
  SDL_StopTextInput();
  SDL_StartTextInput();
}

void SdlFrontEnd::PlaceTextInput() {
  SDL_Window* focused = SDL_GetKeyboardFocus();
  if (!focused) return;
  IWindow* window = HostWindowOf(SDL_GetWindowID(focused));
  if (!window) return;
  IEventHandler* focus = window->GetKeyFocus();
  InterfacePtr<IControlView> view(focus, IID_ICONTROLVIEW);
  if (!view) return;
  // The widget's place in the window's content, in the native window's units.
  const NativeScale& scale = fWindows[window].fScale;
  const ZmRect box = view->GetBBox();
  const int rect[4] = {static_cast<int>(std::floor(box.Left() * scale.UnitsPerPoint())),
                       static_cast<int>(std::floor(box.Top() * scale.UnitsPerPoint())), scale.ToUnits(box.Width()),
                       scale.ToUnits(box.Height())};
  if (focused == fTextInputWindow && std::equal(rect, rect + 4, fTextInputRect)) return;
  fTextInputWindow = focused;
  std::copy(rect, rect + 4, fTextInputRect);
  SDL_Rect native{rect[0], rect[1], rect[2], rect[3]};
  SDL_SetTextInputRect(&native);
}

IWindow* SdlFrontEnd::HostWindowOf(unsigned int windowID) const {
  SDL_Window* native = SDL_GetWindowFromID(windowID);
  for (const auto& [window, shown] : fWindows)
    if (shown.fWindow == native) return window;
  return nullptr;
}

void SdlFrontEnd::Send(IWindow* window, IEvent event) {
  Window* host = Window::From(window);
  if (!host || !host->IsOpen()) return;
  host->DispatchEvent(event);
}

void SdlFrontEnd::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: fQuit = true; return;
    case SDL_WINDOWEVENT: {
      IWindow* window = HostWindowOf(event.window.windowID);
      if (!window) return;
      switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE: Close(window); return;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          fAltAlone = false;  // the Alt of Alt+Tab that brought us here
          EndComposition();
          window->BringToFront();
          return;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          // A composition does not outlive the focus: the keys are given
          // back to the widgets.
          fAltAlone = false;
          EndComposition();
          return;
        case SDL_WINDOWEVENT_SIZE_CHANGED: {
          // The host may keep a minimum size; the native window follows it.
          NativeWindow& native = fWindows[window];
          const ZmReal width = native.fScale.ToPoints(event.window.data1);
          const ZmReal height = native.fScale.ToPoints(event.window.data2);
          if (!ResizePanel(window, width, height)) window->SetContentSize(width, height);
          native.fWidth = event.window.data1;
          native.fHeight = event.window.data2;
          Rescale(window, native);
          window->InvalidateAll();
          return;
        }
        case SDL_WINDOWEVENT_DISPLAY_CHANGED: {
          // Another display may have another scale.
          Rescale(window, fWindows[window]);
          window->InvalidateAll();
          return;
        }
        case SDL_WINDOWEVENT_EXPOSED: {
          auto found = fWindows.find(window);
          if (found != fWindows.end() && found->second.fTexture) {
            SDL_RenderCopy(found->second.fRenderer, found->second.fTexture, nullptr, nullptr);
            SDL_RenderPresent(found->second.fRenderer);
          }
          return;
        }
        default: return;
      }
    }
    case SDL_MOUSEMOTION: {
      IWindow* window = HostWindowOf(event.motion.windowID);
      if (!window) return;
      const bool held = (event.motion.state & SDL_BUTTON_LMASK) != 0;
      Send(window, IEvent(held ? IEvent::kMouseDrag : IEvent::kMouseMove, ContentPoint(window, event.motion.x, event.motion.y),
                          ModifiersOf(SDL_GetModState())));
      return;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      fAltAlone = false;
      if (event.button.button != SDL_BUTTON_LEFT) return;
      IWindow* window = HostWindowOf(event.button.windowID);
      if (!window) return;
      const bool down = event.type == SDL_MOUSEBUTTONDOWN;
      if (down) window->BringToFront();
      const ZmPoint point = ContentPoint(window, event.button.x, event.button.y);
      IEvent e(down ? (event.button.clicks >= 2 ? IEvent::kLButtonDblClk : IEvent::kLButtonDn) : IEvent::kLButtonUp,
               point, ModifiersOf(SDL_GetModState()));
      e.SetClickCount(std::max<int>(1, event.button.clicks));
      Send(window, e);
      return;
    }
    case SDL_MOUSEWHEEL: {
      IWindow* window = HostWindowOf(event.wheel.windowID);
      if (!window || event.wheel.y == 0) return;
      int x = 0, y = 0;
      SDL_GetMouseState(&x, &y);
      Send(window, IEvent::Wheel(ContentPoint(window, x, y), event.wheel.y, ModifiersOf(SDL_GetModState())));
      return;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      IWindow* window = HostWindowOf(event.key.windowID);
      if (!window) return;
      // While the input method composes, its keys (Return to commit,
      // Backspace, the arrows) edit the composition and reach no widget.
      if (!fComposition.empty()) return;
      const EventModifiers modifiers = ModifiersOf(event.key.keysym.mod);
      const IEvent::EventType type = event.type == SDL_KEYDOWN ? IEvent::kKeyDown : IEvent::kKeyUp;
      // F10, or Alt pressed and let go alone, opens the window's menus (and
      // closes them again).
      const bool alt = event.key.keysym.sym == SDLK_LALT || event.key.keysym.sym == SDLK_RALT;
      if (event.type == SDL_KEYDOWN) fAltAlone = alt && !event.key.repeat;
      if (event.key.keysym.sym == SDLK_F10 || (alt && event.type == SDL_KEYUP && std::exchange(fAltAlone, false))) {
        if (event.type == SDL_KEYDOWN || alt) ToggleMenus(window);
        return;
      }
      if (const VirtualKey key = KeyOf(event.key.keysym.sym); key != kVirtualNullKey) {
        Send(window, IEvent::Key(type, key, 0, modifiers));
      } else if ((modifiers & kControlModifier) && event.key.keysym.sym >= 0x20 && event.key.keysym.sym < 0x7F) {
        // Shortcuts (Ctrl+A): text input gives no characters for them.
        Send(window, IEvent::Key(type, kVirtualCharKey, static_cast<UTF32TextChar>(event.key.keysym.sym), modifiers));
      }
      return;
    }
    case SDL_TEXTEDITING: {
      // Composition in progress: the focused box shows it, and nothing
      // reaches the host's widgets until the input method commits it. An
      // empty composition means it was cancelled.
      fComposition = event.edit.text;
      IWindow* window = HostWindowOf(event.edit.windowID);
      fCompositionWindow = window;
      InterfacePtr<IControlView> box(window ? window->GetKeyFocus() : nullptr, IID_ICONTROLVIEW);
      if (fComposition.empty() || !box) TextComposition::End();
      else TextComposition::Set(box.get(), WideString(fComposition), event.edit.start);
      return;
    }
    case SDL_TEXTINPUT: {
      EndComposition();
      IWindow* window = HostWindowOf(event.text.windowID);
      if (!window) return;
      const EventModifiers modifiers = ModifiersOf(SDL_GetModState()) & kShiftModifier;
      for (UTF32TextChar c : Utf8::Decode(event.text.text, Utf8::Replacement::kPerSequence)) {
        Send(window, IEvent::Key(IEvent::kKeyDown, kVirtualCharKey, c, modifiers));
        Send(window, IEvent::Key(IEvent::kKeyUp, kVirtualCharKey, c, modifiers));
      }
      return;
    }
    default: return;
  }
}

}  // namespace layoria::app
