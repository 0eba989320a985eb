// The desktop front end of `layoria gui`: every open host window shown in a
// native window of its own (SDL2, X11 or Wayland), drawn by the host's cairo
// renderer, and the native mouse, wheel and keyboard events fed into the
// host's windows as the UI driver feeds a script's. It is the driver's input
// source too, so a modal dialog's loop waits on the native events.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "host/ui/IEvent.h"
#include "host/ui/IUIDriver.h"
#include "layoria/app/gui/NativeScale.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;
class IWindow;

namespace layoria {
class Window;
}

namespace layoria::app {

class SdlFrontEnd final : public UIInputSource {
public:
  // Null (after saying why in |error|) when no native display can be used.
  static std::unique_ptr<SdlFrontEnd> Start(std::string* error);
  ~SdlFrontEnd() override;
  SdlFrontEnd(const SdlFrontEnd&) = delete;
  SdlFrontEnd& operator=(const SdlFrontEnd&) = delete;

  // Runs until the user closes the last window or quits.
  void Run();
  // One turn of the loop: waits briefly for native events and handles them,
  // gives the host idle time and draws what changed. False once the user
  // has quit.
  bool RunNextStep() override;

private:
  struct NativeWindow {
    SDL_Window* fWindow = nullptr;
    SDL_Renderer* fRenderer = nullptr;
    SDL_Texture* fTexture = nullptr;
    int fWidth = 0, fHeight = 0;  // the window's size in its desktop's units
    NativeScale fScale;
    std::string fTitle;
  };

  SdlFrontEnd() = default;
  // Native windows for the host's open windows, and none for closed ones.
  void Sync();
  // Shows the window's picture when it changed (or |always|).
  void Draw(IWindow* window, NativeWindow& native, bool always);
  void Handle(const SDL_Event& event);
  // The host window that native window |id| shows (not counted), or null.
  IWindow* HostWindowOf(unsigned int windowID) const;
  void Send(IWindow* window, IEvent event);
  // A mouse position in |window|'s native window as a point of its content.
  ZmPoint ContentPoint(IWindow* window, int x, int y) const;
  // Takes the window's scale from what the desktop gives it now, and draws
  // the host's picture at it.
  void Rescale(IWindow* window, NativeWindow& native);
  // Sizes a panel's window through the panel manager, which keeps the
  // panel's minimum size; false when |window| is not a panel's.
  bool ResizePanel(IWindow* window, ZmReal width, ZmReal height);
  // The user closed |window|'s native window.
  void Close(IWindow* window);
  void DropWindow(IWindow* window);
  // Tells the input method where the focused text widget of the native
  // window with the keyboard focus is, so that its candidate and pre-edit
  // windows open beside it.
  void PlaceTextInput();
  // Opens |window|'s menus from the keyboard, or closes the open menu.
  void ToggleMenus(IWindow* window);
  // The input method's composition is over (committed, cancelled or left).
  void EndComposition();
  // Gives the composition up when its box no longer has the focus.
  void KeepComposition();

  std::map<IWindow*, NativeWindow> fWindows;
  bool fQuit = false;
  unsigned int fLastFullDraw = 0;  // SDL ticks
  int fNextX = 24;                  // where the next new window goes
  EventModifiers fModifiers = kNoModifiers;
  bool fAltAlone = false;  // Alt is down and nothing else happened since
  UIInputSource* fPreviousSource = nullptr;
  // The text the input method is composing and has not committed yet (the
  // focused edit box draws it); the committed text arrives once, as text
  // input, and ends it.
  std::string fComposition;
  IWindow* fCompositionWindow = nullptr;  // where it is composed (not counted)
  SDL_Window* fTextInputWindow = nullptr;  // where the input rectangle was last put
  int fTextInputRect[4] = {0, 0, 0, 0};
};

}  // namespace layoria::app
