/*
 * Runs a menu strip while one of its menus is open: the popup appears below a title, the strip
 * takes the mouse and the key focus, and both go back at the end. OpenMenu begins this or moves it
 * to another title, and Finish ends it. fOpen is the strip's own record, while GetOpenTitle also
 * checks it against PopupMenu, whose one open menu other code can close or replace. When the two
 * disagree the menu has gone by itself, and the next click, button release or key press calls
 * Finish to tidy up.
 */
#include "layoria/ui/action/MenuBarEventHandler.h"

#include <utility>

#include "host/core/LocaleSetting.h"
#include "host/ui/EventUtils.h"
#include "host/ui/IControlView.h"
#include "host/ui/IEvent.h"
#include "host/ui/IWindow.h"
#include "host/ui/WindowUtils.h"
#include "layoria/core/HostImplementations.h"
#include "layoria/ui/Window.h"
#include "layoria/ui/action/ApplicationMenuIDs.h"
#include "layoria/ui/action/PopupMenu.h"

namespace layoria {

LAYORIA_REGISTER_IMPL(MenuBarEventHandler, kMenuBarEventHandlerImpl);

MenuBarEventHandler* MenuBarEventHandler::Of(const IZmUnknown* strip) {
  InterfacePtr<IEventHandler> handler(strip, IID_IEVENTHANDLER);
  // Null when the strip has a handler of another class. The pointer is not counted, so it must not
  // outlive the strip.
  return dynamic_cast<MenuBarEventHandler*>(handler.get());
}

int32 MenuBarEventHandler::GetOpenTitle() const {
  // The names are compared because the open popup may belong to someone else, such as a menu
  // button.
  const bool open = fOpen >= 0 && fOpen < static_cast<int32>(fTitles.size()) && PopupMenu::IsOpen() &&
                    PopupMenu::GetOpenMenuName() == fTitles[fOpen].fMenu;
  return open ? fOpen : -1;
}

int32 MenuBarEventHandler::TitleAt(const ZmPoint& windowPoint) const {
  for (std::size_t i = 0; i < fTitles.size(); ++i)
    if (fTitles[i].fRect.Contains(windowPoint)) return static_cast<int32>(i);
  return -1;
}

// Also switches titles while a menu is open: PopupMenu::Open closes the old menu, and the focus
// remembered at the first opening is kept.
bool MenuBarEventHandler::OpenMenu(int32 index, bool fromKeyboard) {
  IControlView* view = GetView();
  InterfacePtr<IWindow> window(WindowUtils::QueryWindowOf(this));
  if (!view || !window) return false;
  // Laid out anew, as menus may have come or gone; the index is therefore checked against the new
  // titles.
  fTitles = ApplicationMenus::Titles(view->GetBBox());
  if (index < 0 || index >= static_cast<int32>(fTitles.size())) return false;
  const ZmRect title = fTitles[index].fRect;
  if (!PopupMenu::Open(fTitles[index].fMenu, nullptr, window.get(), ZmPoint(title.Left(), title.Bottom()), nullptr))
    return false;
  // Set before the focus is asked for, because CanHaveKeyFocus answers by GetOpenTitle.
  fOpen = index;
  fHovered = false;
  EventUtils::BeginMouseTracking(this);
  // When switching titles the strip already has the focus; recording it again would make the strip
  // its own previous focus and lose the real one.
  if (window->GetKeyFocus() != this) {
    InterfacePtr<IEventHandler> previous(window->GetKeyFocus(), IID_IEVENTHANDLER);
    if (window->SetKeyFocus(this)) fPreviousFocus = previous;
  }
  if (fromKeyboard) PopupMenu::MoveHighlight(1);
  view->Invalidate();
  return true;
}

void MenuBarEventHandler::Finish() {
  if (fFinishing) return;
  // Moving the focus away can come back through GiveUpKeyFocus, which does nothing while this is
  // set.
  fFinishing = true;
  fOpen = -1;
  EventUtils::EndMouseTracking(this);
  InterfacePtr<IWindow> window(WindowUtils::QueryWindowOf(this));
  InterfacePtr<IEventHandler> previous = std::move(fPreviousFocus);
  fPreviousFocus.reset();
  // If another widget has taken the focus in the meantime, it keeps it.
  if (window && window->GetKeyFocus() == this) window->SetKeyFocus(previous.get());
  if (IControlView* view = GetView()) view->Invalidate();
  fFinishing = false;
}

bool MenuBarEventHandler::LButtonDn(IEvent* e) {
  if (fOpen >= 0 && GetOpenTitle() < 0) {
    // The menu went without us (a script chose from it): this click is
    // another widget's.
    Finish();
    InterfacePtr<IWindow> window(WindowUtils::QueryWindowOf(this));
    Window* host = Window::From(window.get());
    // Finish has ended the tracking and reset fOpen, so the click is dispatched afresh and does
    // not enter this branch again.
    return host ? host->DispatchEvent(*e) : false;
  }
  const int32 title = TitleAt(e->GetWindowPosition());
  // With File opened by a click, moving to Window switches and sets fHovered. The first click on
  // Window then clears fHovered and keeps the menu, and a second click closes it.
  if (GetOpenTitle() >= 0) {
    if (title >= 0 && title != fOpen) {
      OpenMenu(title, false);
      return true;
    }
    // A click on the title the mouse went to keeps its menu; on the title
    // that was clicked, it closes the menu.
    if (title == fOpen && std::exchange(fHovered, false)) return true;
    const int32 item = title >= 0 ? -1 : PopupMenu::ItemAt(e->GetWindowPosition());
    // The mouse and the focus go back before the action runs: it may open
    // a dialog that waits for clicks of its own.
    Finish();
    // A click on a separator gets here too: Choose closes the menu and performs nothing.
    if (item >= 0) PopupMenu::Choose(item, nullptr);
    else PopupMenu::Close();
    return true;
  }
  if (!IsViewActive()) return LMControlEventHandler::LButtonDn(e);
  fTitles = ApplicationMenus::Titles(GetView()->GetBBox());
  const int32 clicked = TitleAt(e->GetWindowPosition());
  if (clicked >= 0) OpenMenu(clicked, false);
  return true;
}

// Releasing the button chooses nothing, so the menu stays open after the click that opened it.
bool MenuBarEventHandler::LButtonUp(IEvent*) {
  if (fOpen >= 0 && GetOpenTitle() < 0) Finish();
  return true;
}

bool MenuBarEventHandler::MouseMove(IEvent* e) {
  if (GetOpenTitle() < 0) return LMControlEventHandler::MouseMove(e);
  const int32 title = TitleAt(e->GetWindowPosition());
  if (title >= 0 && title != fOpen) {
    OpenMenu(title, false);
    // Set after OpenMenu, which clears it.
    fHovered = true;
    return true;
  }
  PopupMenu::SetHighlight(PopupMenu::ItemAt(e->GetWindowPosition()));
  return true;
}

bool MenuBarEventHandler::KeyDown(IEvent* e) {
  if (GetOpenTitle() < 0) {
    if (fOpen >= 0) Finish();
    // The key is left to others when no menu of the strip is open.
    return false;
  }
  const int32 count = static_cast<int32>(fTitles.size());
  // Left and right go by what is seen: a right-to-left strip runs the other way.
  const int32 forward = LocaleSetting::IsRightToLeft() ? -1 : 1;
  if (e->IsKey(kVirtualEscapeKey)) {
    Finish();
    PopupMenu::Close();
  } else if (e->IsKey(kVirtualDownArrowKey)) {
    PopupMenu::MoveHighlight(1);
  } else if (e->IsKey(kVirtualUpArrowKey)) {
    PopupMenu::MoveHighlight(-1);
  } else if (e->IsKey(kVirtualRightArrowKey) || e->IsKey(kVirtualLeftArrowKey)) {
    const int32 step = e->IsKey(kVirtualRightArrowKey) ? forward : -forward;
    // Adding count keeps the sum from going negative: with three titles, a step of -1 from title 0
    // gives (0 - 1 + 3) % 3 = 2, the last. count is at least 1 here, since a title is open.
    OpenMenu((fOpen + step + count) % count, true);
  } else if (e->IsKey(kVirtualReturnKey)) {
    const int32 item = PopupMenu::GetHighlight();
    Finish();
    if (item >= 0) PopupMenu::Choose(item, nullptr);
    else PopupMenu::Close();
  }
  // The other keys do nothing while a menu is open.
  return true;
}

bool MenuBarEventHandler::KeyUp(IEvent*) { return GetOpenTitle() >= 0; }

void MenuBarEventHandler::GiveUpKeyFocus() {
  LMControlEventHandler::GiveUpKeyFocus();
  // Someone else took the focus (a click elsewhere): the menu goes.
  if (fFinishing || fOpen < 0) return;
  // Forgotten first, so that Finish cannot return the focus to the old widget when a new one is
  // taking it.
  fPreviousFocus.reset();
  // Asked before Finish, which resets fOpen and would make the answer -1.
  const bool open = GetOpenTitle() >= 0;
  Finish();
  if (open) PopupMenu::Close();
}

}  // namespace layoria
