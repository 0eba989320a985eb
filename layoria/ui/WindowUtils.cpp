/*
 * Creates windows around a view and answers questions about the open ones. Lookup by index and the
 * closing loop read WindowList, where index 0 is the front; finding a widget's window instead
 * climbs the widget tree.
 */
#include "host/ui/WindowUtils.h"

#include "host/core/DebugAssert.h"
#include "host/core/IObjectModel.h"
#include "host/ui/IControlView.h"
#include "host/ui/IPanelControlData.h"
#include "host/ui/IWidgetParent.h"
#include "host/ui/IWindow.h"
#include "layoria/ui/WindowList.h"

using namespace layoria;

IWindow* WindowUtils::CreateWindowForView(IControlView* content, const ZmString& title, ClassID windowClass) {
  InterfacePtr<IWindow> window(static_cast<IWindow*>(::CreateObject(windowClass ? windowClass : kWindowBoss, IID_IWINDOW)));
  if (!window) return nullptr;
  window->SetTitle(title);
  if (content) {
    InterfacePtr<IPanelControlData> panel(window, IID_IPANELCONTROLDATA);
    if (!panel) {
      ZmAssertFail("CreateWindowForView: the window class is not a panel");
      return nullptr;
    }
    // The frame is read before the view is moved, and the window is sized to it before the view
    // becomes its child, so the sizing cannot reach the view through the panel.
    const ZmRect frame = content->GetFrame();
    content->MoveTo(ZmPoint(0.0, 0.0), false);
    content->SetFrameBinding(kBindAll);
    window->SetContentSize(frame.Width(), frame.Height());
    panel->AddWidget(content, false);
  }
  window->InvalidateAll();
  return window.forget();
}

IWindow* WindowUtils::QueryWindowOf(const IZmUnknown* widget) {
  for (const IZmUnknown* at = widget; at;) {
    // The starting object is asked first, so passing a window's own interface finds that window
    // without a climb.
    if (IZmUnknown* window = at->QueryInterface(IID_IWINDOW)) return static_cast<IWindow*>(window);
    InterfacePtr<IWidgetParent> up(at, IID_IWIDGETPARENT);
    at = up ? up->GetParent() : nullptr;
  }
  return nullptr;
}

int32 WindowUtils::CountOpenWindows() { return static_cast<int32>(WindowList::All().size()); }

IWindow* WindowUtils::QueryNthOpenWindow(int32 index) {
  const auto& all = WindowList::All();
  if (index < 0 || index >= static_cast<int32>(all.size())) return nullptr;
  InterfacePtr<IWindow> window = all[index];
  return window.forget();
}

IWindow* WindowUtils::QueryFrontWindow() { return QueryNthOpenWindow(0); }

void WindowUtils::CloseAllWindows() {
  while (!WindowList::All().empty()) {
    InterfacePtr<IWindow> window = WindowList::All().front();
    window->Close();
    // A window still in front after Close is taken off the list here; otherwise the loop would
    // never end.
    if (!WindowList::All().empty() && WindowList::All().front() == window) WindowList::Remove(window.get());
  }
}
