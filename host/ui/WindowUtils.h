// Making windows and finding them.
//
//   InterfacePtr<IControlView> view(CreateObject2<IControlView>(RsrcSpec::View(kMyPluginID, 5000)));
//   InterfacePtr<IWindow> window(WindowUtils::CreateWindowForView(view.get(), ZmString("kMyDialogTitle")));
//   window->Open();
#pragma once

#include "host/core/HostAPI.h"
#include "host/core/ZmString.h"
#include "host/core/ZmTypes.h"

class IControlView;
class IWindow;
class IZmUnknown;

namespace WindowUtils {
// A new window (of |windowClass|, kWindowBoss or a class derived from it)
// whose content is |content|, placed at the content's top-left corner and
// sized to the content's frame. One reference; not open yet. Null when the
// class cannot be made.
HOST_API IWindow* CreateWindowForView(IControlView* content, const ZmString& title, ClassID windowClass = 0);
// The window that holds |widget| (with a new reference), or null.
HOST_API IWindow* QueryWindowOf(const IZmUnknown* widget);

// The open windows, front to back (with a new reference; null out of range).
HOST_API int32 CountOpenWindows();
HOST_API IWindow* QueryNthOpenWindow(int32 index);
HOST_API IWindow* QueryFrontWindow();
// Closes every open window (the host does this when the session ends).
HOST_API void CloseAllWindows();
}  // namespace WindowUtils
